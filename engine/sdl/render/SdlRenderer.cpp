#include "engine/sdl/render/SdlRenderer.h"

#include "engine/core/render/DrawList.h"
#include "engine/core/render/Texture2D.h"
#include "engine/sdl/render/SdlRect.h"
#include "engine/sdl/render/SdlSoftwareGeometry.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace plume {
namespace {

SDL_BlendMode toSdl(BlendMode mode, bool opaque) {
    if (opaque) {
        return SDL_BLENDMODE_NONE;
    }
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer), _textures(renderer) {
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
    _software = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (_software) {
        _softwareGeometry = std::make_unique<SdlSoftwareGeometry>();
    }
    if (known && info.name && std::string_view(info.name).starts_with("opengl")) {
        _flushDriver = reinterpret_cast<DriverFlush>(SDL_GL_GetProcAddress("glFlush"));
    }
}

SdlRenderer::~SdlRenderer() = default;

Letterbox SdlRenderer::letterbox(Size designSize) const {
    int outputW = 0;
    int outputH = 0;
    if (SDL_GetRendererOutputSize(_renderer, &outputW, &outputH) != 0) {
        return Letterbox::fit(designSize, {});
    }
    return Letterbox::fit(designSize, {static_cast<float>(outputW), static_cast<float>(outputH)});
}

void SdlRenderer::drawFrame(const DrawList& list, Size designSize, Color4B background) {
    const Letterbox box = letterbox(designSize);
    if (!box.hasBars()) {
        SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, background.a);
        SDL_RenderClear(_renderer);
    } else {
        SDL_SetRenderDrawColor(_renderer, _barColor.r, _barColor.g, _barColor.b, _barColor.a);
        SDL_RenderClear(_renderer);
        const SDL_Rect picture = toSdlRect(box.picture());
        // Replaced, not blended: a see-through background must stay see-through.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, background.a);
        SDL_RenderFillRect(_renderer, &picture);
    }
    drawList(list, designSize);
}

void SdlRenderer::flush() {
    SDL_RenderFlush(_renderer);
}

void SdlRenderer::drawList(const DrawList& list, Size designSize) {
    _geometryCalls = 0;
    _textureBinds = 0;
    _pixelsDrawn = 0.0;
    _lastTexture = nullptr;
    const auto& source = list.vertices();
    const auto& batches = list.batches();
    if (source.empty() || batches.empty() || designSize.width <= 0.f || designSize.height <= 0.f) {
        return;
    }
    const Letterbox box = letterbox(designSize);
    const Rect picture = box.picture();
    if (picture.size.width <= 0.f || picture.size.height <= 0.f) {
        return;
    }
    const float sx = picture.size.width / designSize.width;
    const float sy = picture.size.height / designSize.height;
    const float left = picture.getMinX();
    const float top = picture.getMinY();

    // The software path may append split triangles' corners, so the buffer is refilled every frame.
    _vertices.resize(source.size());
    SDL_Vertex* out = _vertices.data();
    for (std::size_t i = 0; i < source.size(); ++i) {
        const DrawVertex& v = source[i];
        out[i].position = SDL_FPoint{left + v.position.x * sx, top + (designSize.height - v.position.y) * sy};
        out[i].color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        // SDL refuses a whole call when one coordinate strays past 0..1, as clipping's rounding can.
        out[i].tex_coord = SDL_FPoint{std::clamp(v.uv.x, 0.f, 1.f), std::clamp(v.uv.y, 0.f, 1.f)};
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // Birds fly in from beyond the design's edges; with bars those edges are on screen.
    const SDL_Rect clip = toSdlRect(picture);
    if (box.hasBars()) {
        SDL_RenderSetClipRect(_renderer, &clip);
    }
    groupBatches(list);
    int groupsInPiece = 0;
    for (const Group& group : _groups) {
        drawGroup(group, list.indices());
        if (_flushDriver && !_plain && ++groupsInPiece == kGroupsPerPiece) {
            groupsInPiece = 0;
            SDL_RenderFlush(_renderer);
            _flushDriver();
        }
    }
    if (box.hasBars()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
}

void SdlRenderer::groupBatches(const DrawList& list) {
    _groups.clear();
    _ranges.clear();
    const auto& indices = list.indices();
    for (const DrawBatch& batch : list.batches()) {
        if (batch.indexCount == 0) {
            continue;
        }
        float minX = _vertices[indices[batch.firstIndex]].position.x;
        float maxX = minX;
        float minY = _vertices[indices[batch.firstIndex]].position.y;
        float maxY = minY;
        for (std::uint32_t k = batch.firstIndex; k < batch.firstIndex + batch.indexCount; ++k) {
            const SDL_FPoint p = _vertices[indices[k]].position;
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        const bool opaque = drawsOpaque(batch, indices);
        const int range = static_cast<int>(_ranges.size());
        _ranges.push_back(Range{batch.firstIndex, batch.indexCount, minX, minY, maxX, maxY, -1});

        // Walk back through the groups; the batch may pass each one none of whose batches it
        // touches (touching counts), and joins the first of its own texture and blend mode.
        Group* target = nullptr;
        int budget = _plain ? 0 : kJoinBudget;
        for (std::size_t g = _groups.size(); g-- > 0 && budget > 0;) {
            Group& candidate = _groups[g];
            if (candidate.texture == batch.texture && candidate.blend == batch.blend &&
                candidate.opaque == opaque) {
                target = &candidate;
                break;
            }
            bool blocked = false;
            for (int r = candidate.firstRange; r >= 0 && !blocked;
                 r = _ranges[static_cast<std::size_t>(r)].next) {
                const Range& other = _ranges[static_cast<std::size_t>(r)];
                blocked = --budget <= 0 ||
                          !(maxX < other.minX || other.maxX < minX || maxY < other.minY || other.maxY < minY);
            }
            if (blocked) {
                break;
            }
        }
        if (target) {
            _ranges[static_cast<std::size_t>(target->lastRange)].next = range;
            target->lastRange = range;
        } else {
            _groups.push_back(Group{batch.texture, batch.blend, opaque, range, range});
        }
    }
}

bool SdlRenderer::drawsOpaque(const DrawBatch& batch, const std::vector<std::uint32_t>& indices) {
    if (_plain || !batch.texture || batch.blend != BlendMode::Alpha ||
        !_textures.textureFor(*batch.texture) || !_textures.isOpaque(*batch.texture)) {
        return false;
    }
    for (std::uint32_t k = batch.firstIndex; k < batch.firstIndex + batch.indexCount; ++k) {
        if (_vertices[indices[k]].color.a != 255) {
            return false;
        }
    }
    return true;
}

void SdlRenderer::drawGroup(const Group& group, const std::vector<std::uint32_t>& indices) {
    SDL_Texture* texture = nullptr;
    if (group.texture) {
        texture = _textures.textureFor(*group.texture);
        if (!texture) {
            return;
        }
        SDL_SetTextureBlendMode(texture, toSdl(group.blend, group.opaque));
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, toSdl(group.blend, false));
    }
    _callIndices.clear();
    for (int r = group.firstRange; r >= 0; r = _ranges[static_cast<std::size_t>(r)].next) {
        const Range& range = _ranges[static_cast<std::size_t>(r)];
        _callIndices.insert(_callIndices.end(), indices.begin() + range.firstIndex,
                            indices.begin() + range.firstIndex + range.count);
    }
    if (_software && texture) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        const std::vector<int>& reshaped =
            _softwareGeometry->prepare(_vertices, _callIndices, std::max(w, h));
        _callIndices.assign(reshaped.begin(), reshaped.end());
    }
    if (_callIndices.empty()) {
        return;
    }
    const auto [low, high] = std::minmax_element(_callIndices.begin(), _callIndices.end());
    const int base = *low;
    const int span = *high - base + 1;
    for (std::size_t k = 0; k + 2 < _callIndices.size(); k += 3) {
        const SDL_FPoint a = _vertices[static_cast<std::size_t>(_callIndices[k])].position;
        const SDL_FPoint b = _vertices[static_cast<std::size_t>(_callIndices[k + 1])].position;
        const SDL_FPoint c = _vertices[static_cast<std::size_t>(_callIndices[k + 2])].position;
        _pixelsDrawn +=
            static_cast<double>(std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f);
    }
    for (int& index : _callIndices) {
        index -= base;
    }
    if (texture != _lastTexture) {
        ++_textureBinds;
        _lastTexture = texture;
    }
    SDL_RenderGeometry(_renderer, texture, _vertices.data() + base, span, _callIndices.data(),
                       static_cast<int>(_callIndices.size()));
    ++_geometryCalls;
}

} // namespace plume
