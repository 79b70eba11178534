#include "engine/sdl/render/SdlRenderer.h"

#include "engine/core/render/DrawList.h"
#include "engine/core/render/Texture2D.h"
#include "engine/sdl/render/SdlSoftwareGeometry.h"

#include <SDL.h>
#include <algorithm>

namespace plume {
namespace {

SDL_BlendMode toSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer), _textures(renderer) {
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (_software) {
        _softwareGeometry = std::make_unique<SdlSoftwareGeometry>();
    }
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::drawFrame(const DrawList& list, Size designSize, Color4B background) {
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(_renderer);
    drawList(list, designSize);
}

void SdlRenderer::flush() {
    SDL_RenderFlush(_renderer);
}

void SdlRenderer::drawList(const DrawList& list, Size designSize) {
    _geometryCalls = 0;
    const auto& source = list.vertices();
    const auto& batches = list.batches();
    if (source.empty() || batches.empty() || designSize.width <= 0.f || designSize.height <= 0.f) {
        return;
    }
    int outputW = 0;
    int outputH = 0;
    if (SDL_GetRendererOutputSize(_renderer, &outputW, &outputH) != 0 || outputW <= 0 || outputH <= 0) {
        return;
    }
    const float sx = static_cast<float>(outputW) / designSize.width;
    const float sy = static_cast<float>(outputH) / designSize.height;
    const float top = designSize.height;

    // The software path may append split triangles' corners, so the buffer is refilled every frame.
    _vertices.resize(source.size());
    SDL_Vertex* out = _vertices.data();
    for (std::size_t i = 0; i < source.size(); ++i) {
        const DrawVertex& v = source[i];
        out[i].position = SDL_FPoint{v.position.x * sx, (top - v.position.y) * sy};
        out[i].color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        out[i].tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
    }
    // Unsigned and signed ints of one width may alias; SDL takes the indices as int.
    const int* indices = reinterpret_cast<const int*>(list.indices().data());

    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    std::size_t i = 0;
    while (i < batches.size()) {
        const DrawBatch& first = batches[i];
        std::uint32_t count = first.indexCount;
        std::size_t next = i + 1;
        // Neighbours that share texture and blend mode and follow on in the index buffer join in.
        while (next < batches.size() && batches[next].texture == first.texture &&
               batches[next].blend == first.blend && batches[next].firstIndex == first.firstIndex + count) {
            count += batches[next].indexCount;
            ++next;
        }
        i = next;
        if (count == 0) {
            continue;
        }
        SDL_Texture* texture = nullptr;
        if (first.texture) {
            texture = _textures.textureFor(*first.texture);
            if (!texture) {
                continue;
            }
            SDL_SetTextureBlendMode(texture, toSdl(first.blend));
        } else {
            SDL_SetRenderDrawBlendMode(_renderer, toSdl(first.blend));
        }
        if (_software && texture) {
            int w = 0;
            int h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            const std::vector<int>& reshaped = _softwareGeometry->prepare(
                _vertices, list.indices().data() + first.firstIndex, count, std::max(w, h));
            SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                               reshaped.data(), static_cast<int>(reshaped.size()));
        } else {
            SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                               indices + first.firstIndex, static_cast<int>(count));
        }
        ++_geometryCalls;
    }
}

} // namespace plume
