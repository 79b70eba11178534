/*
 * Reduces a picture's visible pixels to a box with four corner cuts and splices the result as text
 * into a finished PNG. visibleOutline computes the numbers, text puts them in the stored order,
 * and addVisibleOutline reads the whole file, inserts the chunk and rewrites the file in place.
 * The PNG must be written first, and each call inserts another chunk, so call it once per written
 * file.
 */
#include "tools/assetgen/core/VisibleOutline.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace assetgen {
namespace {

// Comes to 33 bytes, the offset where the chunk after IHDR starts.
constexpr std::size_t kHeaderEnd = 8 + 4 + 4 + 13 + 4; // signature, then IHDR with its CRC
constexpr std::string_view kKeyword = "Visible";

std::uint32_t crc32(const std::vector<std::uint8_t>& bytes, std::size_t from) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; ++k) {
            // The bracket is all ones when the low bit is set and 0 otherwise, which applies the
            // polynomial without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return crc ^ 0xFFFFFFFFu;
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

bool shows(const Picture& p, int x, int y) {
    // Alpha is the top byte of the pixel: 0x01000000 gives 1, which does not show.
    return (p.at(x, y) >> 24) >= kVisibleAlpha;
}

} // namespace

std::string VisibleOutline::text() const {
    std::string out =
        std::to_string(x0) + " " + std::to_string(y0) + " " + std::to_string(x1) + " " + std::to_string(y1);
    for (int cut : cuts) {
        out += " " + std::to_string(cut);
    }
    return out;
}

VisibleOutline visibleOutline(const Picture& p) {
    // Starts inside out, low edges at the far side and high edges at 0, so the first visible pixel
    // sets all four.
    VisibleOutline o{p.w, p.h, 0, 0, {}};
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            if (shows(p, x, y)) {
                o.x0 = std::min(o.x0, x);
                o.y0 = std::min(o.y0, y);
                o.x1 = std::max(o.x1, x + 1);
                o.y1 = std::max(o.y1, y + 1);
            }
        }
    }
    if (o.x1 <= o.x0 || o.y1 <= o.y0) {
        // Nothing shows: one pixel keeps the particle a place, as the sheets do for an empty frame.
        return {0, 0, std::min(1, p.w), std::min(1, p.h), {}};
    }
    const int w = o.x1 - o.x0;
    const int h = o.y1 - o.y0;
    // A corner's cut runs where a pixel's nearest corner to the box corner first reaches a visible
    // pixel, measured as the distance along both edges together: nothing visible lies before it.
    o.cuts.fill(w + h);
    for (int y = o.y0; y < o.y1; ++y) {
        for (int x = o.x0; x < o.x1; ++x) {
            if (!shows(p, x, y)) {
                continue;
            }
            const int left = x - o.x0;
            const int right = o.x1 - (x + 1);
            const int top = y - o.y0;
            const int bottom = o.y1 - (y + 1);
            // A visible pixel in the box's own corner gives 0 and forbids a cut there; one 3 to
            // the right and 2 down allows up to 5.
            o.cuts[0] = std::min(o.cuts[0], left + top);
            o.cuts[1] = std::min(o.cuts[1], right + top);
            o.cuts[2] = std::min(o.cuts[2], right + bottom);
            o.cuts[3] = std::min(o.cuts[3], left + bottom);
        }
    }
    // Two cuts on one edge never pass each other (each is at most half of the shorter side).
    for (int& cut : o.cuts) {
        // A box 10 by 7 caps each cut at 3, leaving 1 of the shorter side between two cuts.
        cut = std::min(cut, std::min(w, h) / 2);
    }
    return o;
}

void addVisibleOutline(const std::filesystem::path& png, const VisibleOutline& outline) {
    std::ifstream in(png, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size test comes first so that bytes 12 to 15 exist. A file that cannot be opened yields
    // no bytes and fails here too.
    if (bytes.size() < kHeaderEnd || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' ||
        bytes[15] != 'R') {
        throw std::runtime_error("cannot add the visible outline to " + png.string() + ": not a PNG");
    }
    const std::string value = outline.text();
    std::vector<std::uint8_t> chunk;
    // The length counts only the data: 7 for the keyword, 1 for the zero byte, then the value.
    putBigEndian(chunk, static_cast<std::uint32_t>(kKeyword.size() + 1 + value.size()));
    const std::size_t typeAt = chunk.size();
    for (char c : std::string_view("tEXt")) {
        chunk.push_back(static_cast<std::uint8_t>(c));
    }
    chunk.insert(chunk.end(), kKeyword.begin(), kKeyword.end());
    chunk.push_back(0);
    chunk.insert(chunk.end(), value.begin(), value.end());
    // The CRC covers type and data but not the length, hence typeAt, and is computed before its
    // own bytes are appended.
    putBigEndian(chunk, crc32(chunk, typeAt));
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(kHeaderEnd), chunk.begin(), chunk.end());
    // Opening empties the file, so its full content must already be in `bytes`.
    std::ofstream out(png, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + png.string());
    }
}

} // namespace assetgen
