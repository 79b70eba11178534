/*
 * Textures are made lazily: textureFor looks up the entry for a texture's id and, on first use,
 * decodes its file or uploads its pixels. Later calls return the stored GL name, except that
 * pixel-backed textures are uploaded again when their version changes. The store registers as
 * Texture2D's observer, so textureDestroyed can free the GL texture along with its owner. Apart
 * from the constructor, forgetAll and residentCount, work that touches GL names needs the context
 * that made them.
 */
#include "engine/web/render/WebTextureStore.h"

#include "engine/core/base/Log.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <stb/stb_image.h>

namespace plume {
namespace {

// Only level 0 is uploaded, so the minifying filter must be one without mipmaps or the texture
// would be incomplete. The new texture stays bound on return.
unsigned makeTexture(int width, int height, const unsigned char* rgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Sprites are scaled on screen all the time; nearest sampling would shimmer on large screens.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering at one edge from mixing in texels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return name;
}

} // namespace

WebTextureStore::WebTextureStore() {
    Texture2D::setObserver(this);
}

WebTextureStore::~WebTextureStore() {
    Texture2D::setObserver(nullptr);
    for (auto& [id, entry] : _entries) {
        if (entry.texture) {
            glDeleteTextures(1, &entry.texture);
        }
    }
}

std::size_t WebTextureStore::residentCount() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return e.second.texture != 0; }));
}

// No GL texture is deleted, so this suits only names that died with their context. Failed marks go
// as well, so a file that would not decode is tried and logged once more.
void WebTextureStore::forgetAll() {
    _entries.clear();
}

void WebTextureStore::textureDestroyed(std::uint32_t id) {
    const auto it = _entries.find(id);
    if (it == _entries.end()) {
        return;
    }
    if (it->second.texture) {
        glDeleteTextures(1, &it->second.texture);
    }
    _entries.erase(it);
}

bool WebTextureStore::isOpaque(const Texture2D& texture) const {
    const auto it = _entries.find(texture.getId());
    return it != _entries.end() && it->second.texture && it->second.opaque;
}

// Returns 0 when there is nothing to draw. A file is tried once and its failure remembered, so a
// bad image costs one decode and one log line, not one per frame.
unsigned WebTextureStore::textureFor(const Texture2D& texture) {
    auto [it, inserted] = _entries.try_emplace(texture.getId());
    Entry& entry = it->second;
    if (entry.failed) {
        return 0;
    }
    if (texture.isPixelBacked()) {
        if ((inserted || entry.version != texture.getVersion()) && !uploadPixels(texture, entry)) {
            return 0;
        }
        return entry.texture;
    }
    if (inserted) {
        entry.failed = !loadFile(texture, entry);
    }
    return entry.texture;
}

bool WebTextureStore::loadFile(const Texture2D& texture, Entry& entry) {
    const std::string& path = texture.getPath();
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, so the alpha scan and the
    // RGBA upload can rely on the layout.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        log("image %s cannot be decoded (%s); it will not be drawn", path.c_str(), stbi_failure_reason());
        return false;
    }
    entry.texture = makeTexture(width, height, pixels);
    entry.width = width;
    entry.height = height;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    entry.opaque = true;
    // Alpha is each pixel's fourth byte: a 2 by 1 image has 8 bytes and is tested at 3 and 7. The
    // scan stops at the first value below 255.
    for (std::size_t k = 3; k < bytes && entry.opaque; k += 4) {
        entry.opaque = pixels[k] == 255;
    }
    stbi_image_free(pixels);
    return entry.texture != 0;
}

bool WebTextureStore::uploadPixels(const Texture2D& texture, Entry& entry) {
    const int width = texture.getPixelsWide();
    const int height = texture.getPixelsHigh();
    const auto& pixels = texture.getPixels();
    // The version is noted before the checks, so rejected pixels are not examined again until they
    // change; textureFor then returns the stored 0.
    entry.version = texture.getVersion();
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height * 4) {
        // An empty label (no text, or a font that would not open): nothing to draw until it changes.
        if (entry.texture) {
            glDeleteTextures(1, &entry.texture);
            entry.texture = 0;
        }
        return false;
    }
    // New pixels of the same size overwrite the texture in place and keep its name; any other size
    // needs a new one.
    if (entry.texture && entry.width == width && entry.height == height) {
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return true;
    }
    if (entry.texture) {
        glDeleteTextures(1, &entry.texture);
    }
    entry.texture = makeTexture(width, height, pixels.data());
    entry.width = width;
    entry.height = height;
    return entry.texture != 0;
}

} // namespace plume
