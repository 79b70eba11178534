/*
 * Builds damaged inputs for the reader tests, each with a name that identifies it in a failure
 * message. Two functions derive them from a valid file and the others make them from nothing. The
 * results are the same on every run, so a failure can be repeated.
 */
#include "Damage.h"

#include <random>

namespace plume::hardening {

// The stride must be above 0 or the loop never ends. Three bytes with stride 2 give lengths 0 and
// 2.
std::vector<Damaged> everyTruncation(std::string_view valid, std::size_t stride) {
    std::vector<Damaged> out;
    for (std::size_t length = 0; length < valid.size(); length += stride) {
        out.push_back({"truncated to " + std::to_string(length), std::string(valid.substr(0, length)), true});
    }
    return out;
}

std::vector<Damaged> byteFlips(std::string_view valid, std::size_t stride) {
    constexpr unsigned char kFlips[] = {0x01, 0x80, 0xFF, 0x20};
    std::vector<Damaged> out;
    for (std::size_t at = 0; at < valid.size(); at += stride) {
        std::string bytes(valid);
        // Dividing by the stride keeps all four changes in turn; with stride 4, the position alone
        // would always pick the first.
        const unsigned char flip = kFlips[(at / stride) % std::size(kFlips)];
        bytes[at] = static_cast<char>(static_cast<unsigned char>(bytes[at]) ^ flip);
        out.push_back({"byte " + std::to_string(at) + " ^ " + std::to_string(flip), std::move(bytes), false});
    }
    return out;
}

std::vector<Damaged> shapelessInputs() {
    // The fixed seed gives the same garbage every time.
    std::mt19937 random(7u);
    std::string garbage(4096, '\0');
    for (char& c : garbage) {
        c = static_cast<char>(random() & 0xFF);
    }
    return {
        {"empty", "", false},
        {"garbage", garbage, false},
        {"huge text", std::string(8u << 20, 'A'), false},
        {"invalid UTF-8", "\xC3\x28\xA0\xA1\xE2\x28\xA1\xF0\x28\x8C\xBC\xFF\xFE", false},
        {"binary property list", std::string("bplist00\xD1\x01\x02", 11), false},
        {"NUL bytes", std::string(64, '\0'), false},
    };
}

std::string nested(std::string_view open, std::string_view close, int depth, std::string_view inner) {
    std::string out;
    out.reserve((open.size() + close.size()) * static_cast<std::size_t>(depth) + inner.size());
    for (int i = 0; i < depth; ++i) {
        out += open;
    }
    out += inner;
    for (int i = 0; i < depth; ++i) {
        out += close;
    }
    return out;
}

} // namespace plume::hardening
