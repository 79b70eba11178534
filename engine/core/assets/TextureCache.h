// TextureCache.h -- one Texture2D per image file, keyed by the file's full path.
//
// addImage reads only the PNG header (signature and IHDR chunk) to learn the size; decoding the
// pixels is the renderer's business. A text chunk right after the header with the keyword "Visible"
// gives the outline of the pixels that show (Texture2D::VisibleOutline), as the asset generator
// writes it for particle pictures: "x0 y0 x1 y1 a b c d", the box of those pixels from the top-left
// (x1, y1 past its end), then how far each corner (top-left, top-right, bottom-right, bottom-left)
// is cut off at 45 degrees along the box's edges. An outline that cannot be right for the picture is
// logged and the whole picture drawn. A missing file or a broken header gives one log line naming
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
    // The outline from the chunk after the header of a picture of `size`: nothing when the chunk
    // is not there, false when it is there and cannot be right.
    static bool readVisibleOutline(const std::uint8_t* data, std::size_t size, PngSize picture,
                                   Texture2D::VisibleOutline& out);
    // How many of a file's first bytes readPngSize and readVisibleOutline look at.
    static constexpr std::size_t kHeadBytes = 160;

  private:
    TextureCache() = default;
    std::string keyFor(const std::string& path) const;
    std::unordered_map<std::string, RefPtr<Texture2D>> _textures;
};

} // namespace plume
