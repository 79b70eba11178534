/*
 * Turns image paths into shared textures, reading no more of a file than its first 29 bytes. The
 * resolved full path is the map key, so two spellings that resolve alike share one texture. On a
 * miss the header is checked and its size goes into the new texture. A failed load is not stored,
 * so the next request tries the file again.
 */
#include "engine/core/assets/TextureCache.h"

#include "engine/core/assets/FileUtils.h"
#include "engine/core/base/Log.h"

#include <array>
#include <fstream>

namespace plume {

namespace {

// Signature, then the IHDR chunk: length 13, type, width, height (big-endian), depth, colour type.
constexpr std::size_t kPngHeaderBytes = 8 + 4 + 4 + 13;
constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Larger than any texture a phone or desktop GPU accepts; a header claiming more is broken.
constexpr std::uint32_t kMaxSide = 16384;

// Shifting the bytes together gives the same number on hosts of either byte order: 00 00 01 00
// reads as 256. Needs four readable bytes at p.
std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

} // namespace

TextureCache& TextureCache::getInstance() {
    static TextureCache instance;
    return instance;
}

// Writes out only on success. The length test must come first, as the checks below read up to
// data[25], the colour type at chunk[17].
bool TextureCache::readPngSize(const std::uint8_t* data, std::size_t size, PngSize& out) {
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
    // The limit is tested while the sides are still unsigned, so a huge value cannot turn negative
    // in the casts below.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || !depthOk || !colourOk) {
        return false;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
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
    if (const auto it = _textures.find(full); it != _textures.end()) {
        return it->second.get();
    }
    std::array<std::uint8_t, kPngHeaderBytes> header{};
    std::ifstream in(full, std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    // A file that does not open or is too short gives a count below 29, which readPngSize rejects,
    // so the stream needs no check of its own.
    const auto got = static_cast<std::size_t>(in.gcount());
    PngSize size;
    if (!readPngSize(header.data(), got, size)) {
        log("TextureCache: not a valid PNG header '%s'", path.c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithFile(full, size.width, size.height);
    _textures.emplace(full, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    if (const auto it = _textures.find(key); it != _textures.end()) {
        return it->second.get();
    }
    // The key as given found nothing, so it may be a short name: resolve it and look again. A full
    // path is found above without a file lookup.
    if (const auto it = _textures.find(keyFor(key)); it != _textures.end()) {
        return it->second.get();
    }
    return nullptr;
}

// The map is keyed by path, so finding a texture takes a scan. Erasing invalidates the iterator,
// hence the return straight after it.
void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second.get() == texture) {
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
