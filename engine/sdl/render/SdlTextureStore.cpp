/*
 * Gives a renderer its own SDL texture for an engine texture, kept in a map by engine id.
 * textureFor drives it: the first request for an id creates the entry, then either decodes a file
 * or uploads pixels into it, and later requests reuse the result. isOpaque just reads what that
 * work recorded, so it answers false until textureFor has run. Destruction notices travel from
 * Texture2D through one shared registry to forget in each live store. The renderer must outlive
 * the store, because the destructor destroys textures that belong to it.
 */
#include "engine/sdl/render/SdlTextureStore.h"

#include "engine/core/base/Log.h"
#include "engine/core/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plume {
namespace {

// The engine has one texture observer; several stores (a window and an offscreen target in one
// benchmark run) share it through this list.
class StoreRegistry final : public Texture2D::Observer {
  public:
    // A store calls this inside its constructor, so the registry is complete before the store is
    // and, even for a static store, is destroyed after it.
    static StoreRegistry& get() {
        static StoreRegistry registry;
        return registry;
    }
    void add(SdlTextureStore* store) {
        // Tested before the push, since afterwards the list is never empty and the observer would
        // not be installed.
        if (_stores.empty()) {
            Texture2D::setObserver(this);
        }
        _stores.push_back(store);
    }
    void remove(SdlTextureStore* store) {
        std::erase(_stores, store);
        if (_stores.empty()) {
            Texture2D::setObserver(nullptr);
        }
    }
    void textureDestroyed(std::uint32_t id) override {
        // Every store is told, whether or not it drew the texture; forget ignores ids it does not
        // hold.
        for (SdlTextureStore* store : _stores) {
            store->forget(id);
        }
    }

  private:
    std::vector<SdlTextureStore*> _stores;
};

void applyDrawingDefaults(SDL_Texture* texture) {
    // Sprites are scaled on screen all the time; nearest sampling would shimmer on large windows.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

// Whether no pixel of the decoded image lets what lies under it show through.
bool surfaceIsOpaque(SDL_Surface* surface) {
    // With neither alpha bits nor a palette the answer comes without reading pixels. A paletted
    // image falls through to the next test, where its small pixels make it false.
    if (surface->format->Amask == 0 && surface->format->palette == nullptr) {
        return true;
    }
    // The scan reads whole 32-bit words without locking. Other layouts get false, the cautious
    // answer: the picture is then merely blended as usual.
    if (surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) {
        return false;
    }
    const std::uint32_t mask = surface->format->Amask;
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may exceed w * 4, so the row is located in bytes before the
        // cast.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // With a mask of 0xFF000000, a pixel of 0xFE102030 leaves 0xFE000000, so that single
            // pixel settles the answer.
            if ((row[x] & mask) != mask) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

SdlTextureStore::SdlTextureStore(SDL_Renderer* renderer) : _renderer(renderer) {
    StoreRegistry::get().add(this);
}

SdlTextureStore::~SdlTextureStore() {
    // Leaves the registry first, so no notice can reach a store whose textures are being
    // destroyed.
    StoreRegistry::get().remove(this);
    for (auto& [id, entry] : _entries) {
        if (entry.texture) {
            SDL_DestroyTexture(entry.texture);
        }
    }
}

std::size_t SdlTextureStore::residentCount() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(),
                                                  [](const auto& e) { return e.second.texture != nullptr; }));
}

void SdlTextureStore::forget(std::uint32_t id) {
    auto it = _entries.find(id);
    if (it == _entries.end()) {
        return;
    }
    if (it->second.texture) {
        SDL_DestroyTexture(it->second.texture);
    }
    // Dropping the entry also drops its failed flag and version, so a later texture with this id
    // starts afresh.
    _entries.erase(it);
}

SDL_Texture* SdlTextureStore::textureFor(const Texture2D& texture) {
    auto [it, inserted] = _entries.try_emplace(texture.getId());
    Entry& entry = it->second;
    if (entry.failed) {
        return nullptr;
    }
    if (texture.isPixelBacked()) {
        // A new entry has version 0, which could equal the texture's own version; `inserted`
        // forces the first upload regardless.
        if (inserted || entry.version != texture.getVersion()) {
            if (!uploadPixels(texture, entry)) {
                return nullptr;
            }
        }
        return entry.texture;
    }
    if (inserted) {
        entry.texture = loadFile(texture, entry.opaque);
        // Remembered until forget erases the entry, which keeps a bad file from being opened and
        // logged on every draw.
        entry.failed = entry.texture == nullptr;
    }
    return entry.texture;
}

bool SdlTextureStore::isOpaque(const Texture2D& texture) const {
    const auto it = _entries.find(texture.getId());
    // The texture is checked too, because loadFile may set the flag and then fail to create the
    // texture. uploadPixels leaves the flag alone.
    return it != _entries.end() && it->second.texture && it->second.opaque;
}

SDL_Texture* SdlTextureStore::loadFile(const Texture2D& texture, bool& opaque) {
    const std::string& path = texture.getPath();
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        log("image %s cannot be opened (%s); it will not be drawn", path.c_str(), SDL_GetError());
        return nullptr;
    }
    // IMG_isPNG puts the stream back where it was, so the decoder below still starts at the first
    // byte. Neither call closes the stream.
    if (!IMG_isPNG(rw)) {
        SDL_RWclose(rw);
        log("image %s is not a PNG file; it will not be drawn", path.c_str());
        return nullptr;
    }
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!surface) {
        log("image %s cannot be decoded (%s); it will not be drawn", path.c_str(), IMG_GetError());
        return nullptr;
    }
    opaque = surfaceIsOpaque(surface);
    SDL_Texture* result = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (!result) {
        log("image %s cannot be made into a texture (%s); it will not be drawn", path.c_str(),
            SDL_GetError());
        return nullptr;
    }
    applyDrawingDefaults(result);
    return result;
}

bool SdlTextureStore::uploadPixels(const Texture2D& texture, Entry& entry) {
    const int width = texture.getPixelsWide();
    const int height = texture.getPixelsHigh();
    const auto& pixels = texture.getPixels();
    // Recorded before anything can fail, so a rejected image is not tried again until its version
    // changes; meanwhile textureFor returns the null texture.
    entry.version = texture.getVersion();
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height * 4) {
        // An empty label (no text, or a font that would not open): nothing to draw, try again
        // when the pixels change.
        if (entry.texture) {
            SDL_DestroyTexture(entry.texture);
            entry.texture = nullptr;
        }
        return false;
    }
    // An SDL texture cannot be resized, so new dimensions need a new one; equal dimensions reuse
    // the old one and just replace its pixels.
    if (entry.texture && (entry.width != width || entry.height != height)) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!entry.texture) {
            log("a %dx%d text image cannot be made into a texture (%s)", width, height, SDL_GetError());
            return false;
        }
        entry.width = width;
        entry.height = height;
        applyDrawingDefaults(entry.texture);
    }
    // Rows are tightly packed at four bytes a pixel: a 200-pixel-wide image has a pitch of 800.
    SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), width * 4);
    return true;
}

} // namespace plume
