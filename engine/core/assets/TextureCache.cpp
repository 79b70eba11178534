/*
 * Registers PNG files as textures by reading only the start of each file; no pixels are decoded
 * here. addImage resolves a name to a full path, returns the texture already held under that path
 * or else reads the file's head, takes the size from it and then looks for an optional outline of
 * the visible part. The size must be read first, because the outline is checked against it and
 * scaled by it. Both parsers work on the same small buffer and are told how many bytes really
 * arrived. Lookups and removals share the one map keyed by full path.
 */
#include "engine/core/assets/TextureCache.h"

#include "engine/core/assets/FileUtils.h"
#include "engine/core/base/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <string_view>

namespace plume {

namespace {

// Signature, then the IHDR chunk: length 13, type, width, height (big-endian), depth, colour type.
constexpr std::size_t kPngHeaderBytes = 8 + 4 + 4 + 13;
constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Larger than any texture a phone or desktop GPU accepts; a header claiming more is broken.
constexpr std::uint32_t kMaxSide = 16384;

std::uint32_t bigEndian32(const std::uint8_t* p) {
    // Each byte is widened to unsigned before its shift; as a plain int, a first byte of 0x80 or
    // more would be shifted into the sign bit. The bytes 0, 0, 4, 112 give 4 * 256 + 112 = 1136.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// After the signature and the IHDR chunk with its CRC.
constexpr std::size_t kFirstChunkAfterHeader = kPngHeaderBytes + 4;
// The length is given because the keyword includes its terminating zero byte: seven letters plus
// one. Built from the literal alone, the view would stop before the zero.
constexpr std::string_view kOutlineKeyword{"Visible\0", 8};

// Eight whole numbers separated by single spaces, and nothing else.
bool readEightNumbers(std::string_view text, std::array<int, 8>& out) {
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i > 0) {
            if (at == end || *at != ' ') {
                return false;
            }
            ++at;
        }
        // from_chars skips no blanks, so a doubled space fails here, as does a number too large
        // for int. A minus sign is accepted, so callers must check the range.
        const auto [next, ec] = std::from_chars(at, end, out[i]);
        if (ec != std::errc()) {
            return false;
        }
        at = next;
    }
    return at == end;
}

} // namespace

TextureCache& TextureCache::getInstance() {
    static TextureCache instance;
    return instance;
}

bool TextureCache::readPngSize(const std::uint8_t* data, std::size_t size, PngSize& out) {
    // This one length check covers every fixed offset read below, the furthest being chunk[17],
    // byte 25 of the file.
    if (!data || size < kPngHeaderBytes) {
        return false;
    }
    for (std::size_t i = 0; i < kPngSignature.size(); ++i) {
        if (data[i] != kPngSignature[i]) {
            return false;
        }
    }
    const std::uint8_t* chunk = data + 8;
    if (bigEndian32(chunk) != 13 || chunk[4] != 'I' || chunk[5] != 'H' || chunk[6] != 'D' ||
        chunk[7] != 'R') {
        return false;
    }
    const std::uint32_t width = bigEndian32(chunk + 8);
    const std::uint32_t height = bigEndian32(chunk + 12);
    const std::uint8_t depth = chunk[16];
    const std::uint8_t colourType = chunk[17];
    const bool depthOk = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    const bool colourOk =
        colourType == 0 || colourType == 2 || colourType == 3 || colourType == 4 || colourType == 6;
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || !depthOk || !colourOk) {
        return false;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    return true;
}

// False means an outline is present but unusable. A file without one gives true with an empty
// outline, and out is also left empty on false, since points are added only after the checks have
// passed.
bool TextureCache::readVisibleOutline(const std::uint8_t* data, std::size_t size, PngSize picture,
                                      Texture2D::VisibleOutline& out) {
    out = {};
    if (!data || size < kFirstChunkAfterHeader + 8) {
        return true;
    }
    const std::uint8_t* chunk = data + kFirstChunkAfterHeader;
    const std::uint32_t length = bigEndian32(chunk);
    const std::string_view type(reinterpret_cast<const char*>(chunk + 4), 4);
    // The subtraction cannot wrap, because the size check above guarantees those bytes. A chunk
    // that runs past the bytes read counts as no outline.
    if (type != "tEXt" || length < kOutlineKeyword.size() || length > size - kFirstChunkAfterHeader - 8) {
        return true;
    }
    const std::string_view body(reinterpret_cast<const char*>(chunk + 8), length);
    if (body.substr(0, kOutlineKeyword.size()) != kOutlineKeyword) {
        return true;
    }
    std::array<int, 8> n{};
    if (!readEightNumbers(body.substr(kOutlineKeyword.size()), n)) {
        return false;
    }
    const int x0 = n[0], y0 = n[1], x1 = n[2], y1 = n[3];
    if (x0 < 0 || y0 < 0 || x1 <= x0 || y1 <= y0 || x1 > picture.width || y1 > picture.height) {
        return false;
    }
    const int shorter = std::min(x1 - x0, y1 - y0);
    for (std::size_t i = 4; i < 8; ++i) {
        if (n[i] < 0 || 2 * n[i] > shorter) {
            return false;
        }
    }
    const int tl = n[4], tr = n[5], br = n[6], bl = n[7];
    // Around the box as the rows run: along the top, down the right, back along the bottom, up the
    // left; a corner that is not cut gives one point instead of two.
    const std::array<std::array<int, 4>, 4> corners = {{
        {x0 + tl, y0, x1 - tr, y0},
        {x1, y0 + tr, x1, y1 - br},
        {x1 - br, y1, x0 + bl, y1},
        {x0, y1 - bl, x0, y0 + tl},
    }};
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    // Scales a pixel corner to fractions of the picture and skips a repeat of the previous point.
    // In a 100x50 picture with a full-size box and only tl = 10, the eight edge ends shrink to
    // five points: (10,0), (100,0), (100,50), (0,50), (0,10).
    auto add = [&](int x, int y) {
        const Vec2 point{static_cast<float>(x) / w, static_cast<float>(y) / h};
        if (out.count > 0 && out.corners[out.count - 1] == point) {
            return;
        }
        out.corners[out.count++] = point;
    };
    for (const auto& edge : corners) {
        add(edge[0], edge[1]);
        add(edge[2], edge[3]);
    }
    // With an uncut top-left corner the walk ends where it began, and add compares only
    // neighbours, so the closing repeat is dropped here.
    if (out.count > 1 && out.corners[out.count - 1] == out.corners[0]) {
        --out.count;
    }
    return true;
}

std::string TextureCache::keyFor(const std::string& path) const {
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    const std::string full = FileUtils::getInstance().fullPathForFilename(path);
    if (full.empty()) {
        log("TextureCache: image not found '%s'", path.c_str());
        return nullptr;
    }
    // Keyed by the resolved path, so different names for the same file share one texture.
    if (const auto it = _textures.find(full); it != _textures.end()) {
        return it->second.get();
    }
    std::array<std::uint8_t, kHeadBytes> header{};
    std::ifstream in(full, std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    // A short or unopenable file shows up only as a smaller count, zero for the latter, which
    // readPngSize then refuses.
    const auto got = static_cast<std::size_t>(in.gcount());
    PngSize size;
    if (!readPngSize(header.data(), got, size)) {
        log("TextureCache: not a valid PNG header '%s'", path.c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithFile(full, size.width, size.height);
    Texture2D::VisibleOutline outline;
    // A bad outline is not fatal: the texture is still cached and returned, just without an
    // outline.
    if (!readVisibleOutline(header.data(), got, size, outline)) {
        log("TextureCache: the visible outline of '%s' cannot be right for a %dx%d picture; all of it is "
            "drawn",
            path.c_str(), size.width, size.height);
    } else if (texture) {
        texture->setVisibleOutline(outline);
    }
    _textures.emplace(full, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    // The key is tried as given first, so a full path needs no file lookup; only then is it
    // resolved as a name.
    if (const auto it = _textures.find(key); it != _textures.end()) {
        return it->second.get();
    }
    if (const auto it = _textures.find(keyFor(key)); it != _textures.end()) {
        return it->second.get();
    }
    return nullptr;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second.get() == texture) {
            // Erasing invalidates the iterator, so the loop must end here.
            _textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (_textures.erase(key) == 0) {
        _textures.erase(keyFor(key));
    }
}

void TextureCache::removeAllTextures() {
    _textures.clear();
}

} // namespace plume
