// DrawListRects.h -- axis-aligned rectangles put into a draw list, and textures that only need to be
// told apart, for the tests of the draw list and of what the renderers make of it.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/Texture2D.h"

#include <cstddef>
#include <vector>

namespace plume::test {

// A quad over `r` (design points) in one colour, its texture's whole image stretched over it.
inline void addRect(DrawList& list, const Texture2D* texture, Rect r, Color4B color = Color4B::WHITE,
                    BlendMode blend = BlendMode::Alpha) {
    const DrawVertex corners[4] = {
        {{r.getMinX(), r.getMinY()}, {0.f, 1.f}, color},
        {{r.getMaxX(), r.getMinY()}, {1.f, 1.f}, color},
        {{r.getMaxX(), r.getMaxY()}, {1.f, 0.f}, color},
        {{r.getMinX(), r.getMaxY()}, {0.f, 0.f}, color},
    };
    list.addQuad(texture, blend, corners);
}

// Texture number `n` of the run: one white pixel, made on first use and kept to the end, for tests
// where only a texture's identity matters.
inline const Texture2D* distinctTexture(std::size_t n) {
    static std::vector<RefPtr<Texture2D>> made;
    while (made.size() <= n) {
        made.emplace_back(Texture2D::createWithPixels(1, 1, {255, 255, 255, 255}));
    }
    return made[n].get();
}

} // namespace plume::test
