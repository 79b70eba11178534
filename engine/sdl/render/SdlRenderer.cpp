/*
 * Maps a draw list's vertices from design space to output pixels, joins its batches into groups
 * and makes at most one geometry call for each group. drawFrame paints the bars and background and
 * then runs drawList, which resets the counters, fills the vertex buffer and passes the groups in
 * turn to drawGroup. The buffer, the built groups and the last texture are members shared by these
 * steps, so drawGroup depends on the set-up drawList has just done.
 */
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
    // Opaque wins over the mode; otherwise whatever is not Additive is blended by alpha.
    if (opaque) {
        return SDL_BLENDMODE_NONE;
    }
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer), _textures(renderer) {
    SDL_RendererInfo info;
    // SDL returns 0 on success. After a failure info holds nothing usable, so both tests below
    // look at known first.
    const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
    _software = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (_software) {
        _softwareGeometry = std::make_unique<SdlSoftwareGeometry>();
    }
    // The prefix also matches SDL's OpenGL ES drivers, "opengles" and "opengles2". If glFlush is
    // not found the pointer stays null and drawList skips the flushing.
    if (known && info.name && std::string_view(info.name).starts_with("opengl")) {
        _flushDriver = reinterpret_cast<DriverFlush>(SDL_GL_GetProcAddress("glFlush"));
    }
}

// Defined here because unique_ptr needs the complete SdlSoftwareGeometry to delete it, and the
// header only declares that class.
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
        // A clear covers the whole output whatever the clip, so the bar colour goes everywhere
        // first and the picture is filled over it.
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
    // Reset before the early returns, so an empty list reports zeros. An overlay drawn after a
    // frame replaces the frame's figures with its own.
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
        // Scales into the picture and turns y over. For a 960 x 640 design in an 1800 x 1200
        // picture at (60, 0), both scales are 1.875 and the point (100, 600) lands at x = 60 +
        // 187.5 = 247.5, y = 40 * 1.875 = 75.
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
    if (_plain) {
        _groups.build(list, {}, false);
    } else {
        _groups.build(list, [&](const DrawBatch& batch) { return drawsOpaque(list, batch); });
    }
    int groupsInPiece = 0;
    for (const BatchGroups::Group& group : _groups.groups()) {
        drawGroup(group, list.indices());
        // SDL's queue must be flushed first, or glFlush would run before the piece had reached
        // OpenGL. What remains after the last full piece is left for a later flush or present: 70
        // groups give two flushes and leave 6.
        if (_flushDriver && !_plain && ++groupsInPiece == kGroupsPerPiece) {
            groupsInPiece = 0;
            SDL_RenderFlush(_renderer);
            _flushDriver();
        }
    }
    // The clip stays set on the renderer, so it is lifted here or later drawing would be confined
    // to the picture too.
    if (box.hasBars()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
}

bool SdlRenderer::drawsOpaque(const DrawList& list, const DrawBatch& batch) {
    // textureFor comes before isOpaque because it makes the copy on first use, and opacity is
    // known only after decoding. Additive batches are ruled out: without blending they would
    // replace what lies beneath instead of adding to it.
    return batch.texture && batch.blend == BlendMode::Alpha && _textures.textureFor(*batch.texture) &&
           _textures.isOpaque(*batch.texture) && BatchGroups::drawsAtFullAlpha(list, batch);
}

void SdlRenderer::drawGroup(const BatchGroups::Group& group, const std::vector<std::uint32_t>& indices) {
    SDL_Texture* texture = nullptr;
    if (group.texture) {
        texture = _textures.textureFor(*group.texture);
        if (!texture) {
            return;
        }
        SDL_SetTextureBlendMode(texture, toSdl(group.blend, group.opaque));
    } else {
        // Without a texture, SDL_RenderGeometry blends by the renderer's draw mode; with one, by
        // the texture's own mode.
        SDL_SetRenderDrawBlendMode(_renderer, toSdl(group.blend, false));
    }
    _callIndices.clear();
    _groups.appendIndices(group, indices, _callIndices);
    if (_software && texture) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // prepare may grow _vertices and move its storage, so the data pointer is taken only at
        // the draw call.
        const std::vector<int>& reshaped =
            _softwareGeometry->prepare(_vertices, _callIndices, std::max(w, h));
        _callIndices.assign(reshaped.begin(), reshaped.end());
    }
    if (_callIndices.empty()) {
        return;
    }
    // The call gets just the run of vertices from lowest to highest index. Indices 40 to 43 give
    // base 40 and span 4, and are rebased to 0 to 3 below.
    const auto [low, high] = std::minmax_element(_callIndices.begin(), _callIndices.end());
    const int base = *low;
    const int span = *high - base + 1;
    for (std::size_t k = 0; k + 2 < _callIndices.size(); k += 3) {
        const SDL_FPoint a = _vertices[static_cast<std::size_t>(_callIndices[k])].position;
        const SDL_FPoint b = _vertices[static_cast<std::size_t>(_callIndices[k + 1])].position;
        const SDL_FPoint c = _vertices[static_cast<std::size_t>(_callIndices[k + 2])].position;
        // Half the cross product of two edges, made positive since triangles may wind either way.
        // This has to precede the rebasing, as it looks the indices up in the whole buffer.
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
