// WebTextureStore.h -- the WebGL copies of the engine's textures, made on first use.
//
// File textures are decoded from PNG (stb_image) the first time they are drawn; pixel-backed ones
// (label images) are uploaded then and again only when their version changes. An image that will not
// decode is named once in the log and then draws nothing; it is not retried every frame. A texture
// the engine destroys loses its copy at once (Texture2D::setObserver), so a long session does not
// keep the GPU memory of every label it ever showed. A file's image is checked once, as it is decoded,
// for whether it is wholly opaque, so the renderer may draw it without blending.
//
// When the WebGL context is lost every copy is gone with it: forgetAll() drops the names without
// deleting them, and each texture is made again the next time it is drawn.
//
// Does not: own the GL context, evict live textures, or make mipmaps (sprites are drawn near their
// own size, as on the desktop).
#pragma once

#include "engine/core/render/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace plume {

class WebTextureStore final : public Texture2D::Observer {
  public:
    WebTextureStore();
    ~WebTextureStore() override;
    WebTextureStore(const WebTextureStore&) = delete;
    WebTextureStore& operator=(const WebTextureStore&) = delete;

    // The GL texture to draw `texture` with; 0 when it has no usable image.
    unsigned textureFor(const Texture2D& texture);
    // True when `texture` has a copy made from a file and every one of its pixels is fully opaque.
    bool isOpaque(const Texture2D& texture) const;
    // Engine textures that currently have a GL copy.
    std::size_t residentCount() const;
    // The context was lost: every GL name is dead already.
    void forgetAll();

    void textureDestroyed(std::uint32_t id) override;

  private:
    struct Entry {
        unsigned texture = 0;
        std::uint32_t version = 0;
        int width = 0;
        int height = 0;
        bool failed = false;
        bool opaque = false;
    };

    bool loadFile(const Texture2D& texture, Entry& entry);
    bool uploadPixels(const Texture2D& texture, Entry& entry);

    std::unordered_map<std::uint32_t, Entry> _entries;
};

} // namespace plume
