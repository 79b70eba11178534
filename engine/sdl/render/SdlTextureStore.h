// SdlTextureStore.h -- the SDL copies of the engine's textures, made on first use.
//
// File textures are decoded from PNG the first time they are drawn; pixel-backed textures (label
// images) are uploaded then and uploaded again only when their version changes. An image that will
// not decode (missing, truncated, not a PNG) is named once in the log and then draws nothing; it is
// not retried every frame. When the engine destroys a texture its copy goes with it.
//
// A file image without a see-through pixel (no alpha channel, or every alpha at full) is known as
// opaque once decoded, so the renderer may draw it without blending.
//
// Does not: own the SDL_Renderer, share copies between renderers, or evict live textures.
#pragma once

#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace plume {

class Texture2D;

class SdlTextureStore {
  public:
    explicit SdlTextureStore(SDL_Renderer* renderer);
    ~SdlTextureStore();
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    // The texture to draw `texture` with; null when it has no usable image.
    SDL_Texture* textureFor(const Texture2D& texture);
    // True when `texture` has a copy and every one of its pixels is fully opaque.
    bool isOpaque(const Texture2D& texture) const;
    // Number of engine textures that currently have an SDL copy (failed ones excluded).
    std::size_t residentCount() const;

    // Called (through the one engine observer) when the engine texture with this id died.
    void forget(std::uint32_t id);

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
        int width = 0;
        int height = 0;
        bool failed = false;
        bool opaque = false;
    };

    SDL_Texture* loadFile(const Texture2D& texture, bool& opaque);
    bool uploadPixels(const Texture2D& texture, Entry& entry);

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint32_t, Entry> _entries;
};

} // namespace plume
