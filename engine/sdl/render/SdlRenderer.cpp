#include "engine/sdl/render/SdlRenderer.h"

#include "engine/core/render/DrawList.h"
#include "engine/core/render/Texture2D.h"

#include <SDL.h>

namespace plume {
namespace {

SDL_BlendMode toSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Whether texture u runs along screen x only and v along y only, for the four corners of a quad.
bool uvFollowsAxes(const SDL_Vertex* const (&corners)[4]) {
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            const SDL_Vertex& a = *corners[i];
            const SDL_Vertex& b = *corners[j];
            if ((a.position.x == b.position.x && a.tex_coord.x != b.tex_coord.x) ||
                (a.position.y == b.position.y && a.tex_coord.y != b.tex_coord.y)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer), _textures(renderer) {
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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

    _vertices.resize(source.size());
    SDL_Vertex* out = _vertices.data();
    for (std::size_t i = 0; i < source.size(); ++i) {
        const DrawVertex& v = source[i];
        out[i].position = SDL_FPoint{v.position.x * sx, (top - v.position.y) * sy};
        out[i].color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        out[i].tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
    }
    const int vertexCount = static_cast<int>(source.size());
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
            if (_software) {
                keepTurnedQuadsOffTheBlitPath(list.indices(),
                                              DrawBatch{first.texture, first.blend, first.firstIndex, count});
            }
            SDL_SetTextureBlendMode(texture, toSdl(first.blend));
        } else {
            SDL_SetRenderDrawBlendMode(_renderer, toSdl(first.blend));
        }
        SDL_RenderGeometry(_renderer, texture, out, vertexCount, indices + first.firstIndex,
                           static_cast<int>(count));
        ++_geometryCalls;
    }
}

// SDL's software renderer copies a pair of triangles that forms a screen-aligned rectangle as a
// plain (possibly flipped) blit, but it cannot tell a quarter-turned picture from a flipped one: a
// sprite rotated by 90 degrees would come out mirrored. Moving one corner of such a quad by a
// sliver of a pixel sends it down the triangle path, which maps the texture exactly.
void SdlRenderer::keepTurnedQuadsOffTheBlitPath(const std::vector<std::uint32_t>& indices,
                                                const DrawBatch& batch) {
    constexpr float kSliver = 1.f / 256.f;
    const std::uint32_t end = batch.firstIndex + batch.indexCount;
    for (std::uint32_t t = batch.firstIndex + 3; t + 3 <= end; t += 3) {
        const std::uint32_t* prev = &indices[t - 3];
        const std::uint32_t* cur = &indices[t];
        std::uint32_t unique[4];
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            unique[count++] = prev[i];
        }
        int shared = 0;
        for (int i = 0; i < 3; ++i) {
            if (cur[i] == prev[0] || cur[i] == prev[1] || cur[i] == prev[2]) {
                ++shared;
            } else if (count < 4) {
                unique[count++] = cur[i];
            }
        }
        if (shared != 2 || count != 4) {
            continue;
        }
        const SDL_Vertex* const corners[4] = {&_vertices[unique[0]], &_vertices[unique[1]],
                                              &_vertices[unique[2]], &_vertices[unique[3]]};
        if (!uvFollowsAxes(corners)) {
            _vertices[unique[0]].position.x += kSliver;
        }
    }
}

} // namespace plume
