/*
 * Converts bytes to and from a Base64-style text with its own alphabet order, and builds display
 * texts and names from format strings. Encoding and decoding share one alphabet, whose reverse
 * table is computed at compile time. Checked formatting falls back to the raw template on a
 * mismatch and reports it through a mutex-guarded set, while name formatting returns an empty
 * string when the result does not fit.
 */
#include "data/KTTools.h"

#include "engine/core/base/Clock.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace {

// Indexed by byte value; -1 marks bytes outside the alphabet. The unsigned cast keeps the index
// from going negative where char is signed.
constexpr std::array<int, 256> makeReverseAlphabet() {
    std::array<int, 256> reverse{};
    for (int& r : reverse) {
        r = -1;
    }
    for (std::size_t p = 0; p < KTTools::kCodecAlphabet.size(); ++p) {
        reverse[static_cast<unsigned char>(KTTools::kCodecAlphabet[p])] = static_cast<int>(p);
    }
    return reverse;
}

constexpr std::array<int, 256> kReverseAlphabet = makeReverseAlphabet();

// Equal length plus the presence of all 64 distinct characters means that each occurs exactly
// once, so every 6-bit value has its own character and decoding is unambiguous.
constexpr bool isBase64Permutation(std::string_view alphabet) {
    constexpr std::string_view base64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (alphabet.size() != base64.size()) {
        return false;
    }
    for (char c : base64) {
        if (alphabet.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}
static_assert(isBase64Permutation(KTTools::kCodecAlphabet),
              "the codec alphabet must be a permutation of Base64");

char codecChar(unsigned value) {
    return KTTools::kCodecAlphabet[value & 63u];
}

// Templates reported already, so that a label redrawn every second does not fill the log. The
// memory is bounded: past this many distinct bad templates (far more than the text tables hold)
// nothing more is remembered or logged, so formatting texts that are not from the tables cannot
// grow it without end.
constexpr std::size_t kMaxReportedTemplates = 256;
std::mutex gReportedMutex;
std::set<std::string> gReportedTemplates;

void reportBadTemplate(const char* format) {
    std::lock_guard<std::mutex> lock(gReportedMutex);
    if (gReportedTemplates.size() >= kMaxReportedTemplates) {
        return;
    }
    // A repeated template inserts nothing and stays silent. The size reaches the limit on just one
    // insertion, so the closing message appears once.
    if (gReportedTemplates.insert(format).second) {
        plume::log("text template \"%s\" does not match its arguments; shown unformatted", format);
        if (gReportedTemplates.size() == kMaxReportedTemplates) {
            plume::log("%zu bad text templates reported; further ones are not logged", kMaxReportedTemplates);
        }
    }
}

} // namespace

std::string KTTools::ktEncodeData(const char* data, int len) {
    std::string out;
    if (data == nullptr || len <= 0) {
        return out;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    const auto size = static_cast<std::size_t>(len);
    out.reserve((size + 2) / 3 * 4);
    std::size_t i = 0;
    // Three bytes make 24 bits, written as four 6-bit values, high bits first.
    for (; i + 3 <= size; i += 3) {
        const unsigned b0 = bytes[i], b1 = bytes[i + 1], b2 = bytes[i + 2];
        out += codecChar(b0 >> 2);
        out += codecChar(((b0 & 3u) << 4) | (b1 >> 4));
        out += codecChar(((b1 & 15u) << 2) | (b2 >> 6));
        out += codecChar(b2 & 63u);
    }
    const std::size_t left = size - i;
    // One leftover byte gives two characters and two paddings, two bytes give three and one. For
    // the single byte 77 the values are 19 and 16.
    if (left > 0) {
        const unsigned b0 = bytes[i];
        const unsigned b1 = left > 1 ? bytes[i + 1] : 0u;
        const char group[4] = {codecChar(b0 >> 2), codecChar(((b0 & 3u) << 4) | (b1 >> 4)),
                               codecChar((b1 & 15u) << 2), codecChar(0)};
        out.append(group, left + 1);
        out.append(3 - left, kCodecPadding);
    }
    return out;
}

// Inverts ktEncodeData but does not report bad input: decoding stops at the first character
// outside the alphabet and returns the bytes obtained so far.
std::string KTTools::ktDecodeData(const std::string& text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    int positions[4] = {0, 0, 0, 0};
    std::size_t filled = 0;
    // Repacks four 6-bit positions into three bytes and appends the first count of them: 19 and 16
    // give back 77.
    auto emit = [&](std::size_t count) {
        const unsigned p0 = static_cast<unsigned>(positions[0]), p1 = static_cast<unsigned>(positions[1]),
                       p2 = static_cast<unsigned>(positions[2]), p3 = static_cast<unsigned>(positions[3]);
        const char group[3] = {static_cast<char>((p0 << 2) | ((p1 >> 4) & 3u)),
                               static_cast<char>(((p1 & 15u) << 4) | ((p2 >> 2) & 15u)),
                               static_cast<char>(((p2 & 3u) << 6) | p3)};
        out.append(group, count);
    };
    for (char c : text) {
        const int p = kReverseAlphabet[static_cast<unsigned char>(c)];
        if (p < 0) {
            break; // "=" or a character the codec never writes
        }
        positions[filled++] = p;
        if (filled == 4) {
            emit(3);
            filled = 0;
        }
    }
    // Two leftover positions yield one byte and three yield two; a single one holds only six bits,
    // less than a byte, and is dropped.
    if (filled > 1) {
        for (std::size_t k = filled; k < 4; ++k) {
            positions[k] = 0;
        }
        emit(filled - 1);
    }
    return out;
}

// Checks form only. Empty text passes, and once a padding character is seen nothing but padding
// may follow, two at most.
bool KTTools::isCodecText(std::string_view text) {
    if (text.size() % 4 != 0) {
        return false;
    }
    std::size_t padding = 0;
    for (char c : text) {
        if (c == kCodecPadding) {
            ++padding;
        } else if (padding > 0 || kReverseAlphabet[static_cast<unsigned char>(c)] < 0) {
            return false;
        }
    }
    return padding <= 2;
}

std::string KTTools::ktIntToStr(int n) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d", n);
    return buffer;
}

std::int64_t KTTools::ktGetMillisecond() {
    return plume::Clock::nowMillis();
}

std::string KTTools::formatChecked(const char* format, std::span<const KTFormatArg> args) {
    if (format == nullptr) {
        return {};
    }
    std::string result;
    // A failed format leaves result empty, so the raw template replaces it whole; the length cut
    // below applies to either text.
    if (!KTFormatTemplate::format(format, args, result)) {
        reportBadTemplate(format);
        result = format;
    }
    KTFormatTemplate::cutUtf8(result, kFormattedMaxBytes);
    return result;
}

// The arguments are not checked against the format here, so the caller must make them match. A
// name that is too long is refused, not shortened.
std::string KTTools::ktFormatName(std::size_t capacity, const char* format, ...) {
    if (format == nullptr || capacity == 0) {
        return {};
    }
    char buffer[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // Room includes the terminating zero: a capacity of 8 accepts at most 7 bytes. vsnprintf
    // returns the length the full text needs, so n at or above room means it did not fit.
    const std::size_t room = capacity < sizeof buffer ? capacity : sizeof buffer;
    if (n < 0 || static_cast<std::size_t>(n) >= room) {
        plume::log("name \"%.48s...\" (from \"%s\") does not fit %zu bytes; refused", buffer, format,
                   capacity);
        return {};
    }
    return std::string(buffer, static_cast<std::size_t>(n));
}
