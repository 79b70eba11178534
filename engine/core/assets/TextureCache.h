// TextureCache.h -- one Texture2D per image file, keyed by the file's full path.
//
// addImage reads only the PNG header (signature and IHDR chunk) to learn the size; decoding the
// pixels is the renderer's business. A missing file or a broken header gives one log line naming
// the file and null. Textures stay cached until removed; sprites that still use a removed texture
// keep it alive through their own reference.
//
// Does not: decode pixels, load formats other than PNG, or load asynchronously.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/render/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace plume {

struct PngSize {
    int width = 0;
    int height = 0;
};

class TextureCache {
  public:
    static TextureCache& getInstance();

    // Cached texture for the image, loaded on first use; null when missing or broken (logged).
    Texture2D* addImage(const std::string& path);
    // Cached texture by file name or full path, or null (not logged).
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    std::size_t getTextureCount() const { return _textures.size(); }

    // Reads the size from the first bytes of a PNG file; false when they are not a valid header.
    static bool readPngSize(const std::uint8_t* data, std::size_t size, PngSize& out);

  private:
    TextureCache() = default;
    std::string keyFor(const std::string& path) const;
    std::unordered_map<std::string, RefPtr<Texture2D>> _textures;
};

} // namespace plume
