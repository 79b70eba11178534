/*
 * Fits a picture of the design's shape into an output and converts points between the two spaces.
 * fit stores both sizes and the picture rectangle that the conversions read. toDesign tests and
 * clamps around toDesignUnbounded, and toOutput is the inverse mapping.
 */
#include "engine/core/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace plume {
namespace {

constexpr float kEdgeGrace = 0.5f;

} // namespace

Letterbox Letterbox::fit(Size design, Size output) {
    Letterbox box;
    box._design = design;
    box._output = output;
    // Returning here keeps zero sizes out of the divisions below and leaves the picture at its
    // default.
    if (design.width <= 0.f || design.height <= 0.f || output.width <= 0.f || output.height <= 0.f) {
        return box;
    }
    // Compared as products so an output of exactly the design's shape gets no bars from rounding.
    float width = output.width;
    float height = output.height;
    // The output is too wide, so its height decides: a 960x640 design on 1920x1080 gives a width
    // of 1620 and x = 150.
    if (output.width * design.height > output.height * design.width) {
        width = std::round(output.height * design.width / design.height);
    } else if (output.width * design.height < output.height * design.width) {
        height = std::round(output.width * design.height / design.width);
    }
    // An odd leftover pixel goes to the right or bottom bar: 5 spare pixels split into 2 and 3.
    const float x = std::floor((output.width - width) / 2.f);
    const float y = std::floor((output.height - height) / 2.f);
    box._picture = Rect{x, y, width, height};
    return box;
}

Vec2 Letterbox::toDesignUnbounded(Vec2 outputPoint) const {
    if (_picture.size.width <= 0.f || _picture.size.height <= 0.f) {
        return {};
    }
    const float u = (outputPoint.x - _picture.getMinX()) / _picture.size.width;
    const float v = (outputPoint.y - _picture.getMinY()) / _picture.size.height;
    // 1 - v flips the axis, so the picture's top row maps to the design's full height.
    return {u * _design.width, (1.f - v) * _design.height};
}

std::optional<Vec2> Letterbox::toDesign(Vec2 outputPoint) const {
    // Half a pixel of grace: a window position scaled to pixels may land a hair outside the edge.
    const Rect accepted{_picture.getMinX() - kEdgeGrace, _picture.getMinY() - kEdgeGrace,
                        _picture.size.width + 2.f * kEdgeGrace, _picture.size.height + 2.f * kEdgeGrace};
    if (_picture.size.width <= 0.f || _picture.size.height <= 0.f || !accepted.containsPoint(outputPoint)) {
        return std::nullopt;
    }
    const Vec2 point = toDesignUnbounded(outputPoint);
    // Points accepted by the grace map slightly outside the design, so they are pulled back onto
    // its edge.
    return Vec2{std::clamp(point.x, 0.f, _design.width), std::clamp(point.y, 0.f, _design.height)};
}

Vec2 Letterbox::toOutput(Vec2 designPoint) const {
    if (_design.width <= 0.f || _design.height <= 0.f) {
        return {};
    }
    return {_picture.getMinX() + designPoint.x * _picture.size.width / _design.width,
            _picture.getMinY() + (_design.height - designPoint.y) * _picture.size.height / _design.height};
}

} // namespace plume
