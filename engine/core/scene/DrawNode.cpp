/*
 * Turns shapes into coloured triangles in the node's own space and hands them to the draw list
 * each frame. Polygons, rectangles, circles and dots all end in drawPolygon, which fills through
 * addFan, records the outline and builds a border from segments; segments go straight to addFan
 * and leave no outline. Shapes add up until clear. Stored colours stay as given, and draw tints a
 * scratch copy.
 */
#include "engine/core/scene/DrawNode.h"

#include "engine/core/base/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace plume {

namespace {

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

Color4B toColor4B(const Color4F& c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    // Product of two fractions of 255, rounded to nearest: 255 leaves the other value as it was,
    // and 128 with 128 gives (16384 + 127) / 255 = 64.
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127u) / 255u);
}

} // namespace

DrawNode* DrawNode::create() {
    return createWith<DrawNode>(&DrawNode::init);
}

void DrawNode::addFan(std::span<const Vec2> polygon, Color4B color) {
    if (polygon.size() < 3) {
        return;
    }
    constexpr std::size_t kMaxVertices = std::numeric_limits<std::uint16_t>::max();
    // Indices are 16 bits wide, so the limit counts the vertices already stored, and a fan that
    // would cross it is left out whole.
    if (_local.size() + polygon.size() > kMaxVertices) {
        log("DrawNode: more than %zu vertices in one node; shape dropped", kMaxVertices);
        return;
    }
    const auto first = static_cast<std::uint16_t>(_local.size());
    for (const Vec2& p : polygon) {
        _local.push_back({p, color});
    }
    // Every triangle shares the first corner: a square stored at 4 gives (4,5,6) and (4,6,7).
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        _indices.push_back(first);
        _indices.push_back(static_cast<std::uint16_t>(first + i));
        _indices.push_back(static_cast<std::uint16_t>(first + i + 1));
    }
}

void DrawNode::drawPolygon(std::span<const Vec2> vertices, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (vertices.size() < 3) {
        return;
    }
    if (fillColor.a > 0.f) {
        addFan(vertices, toColor4B(fillColor));
    }
    // Kept even for a transparent fill, so an invisible polygon can still serve as a stencil.
    _shapes.emplace_back(vertices.begin(), vertices.end());
    if (borderWidth > 0.f && borderColor.a > 0.f) {
        // The last edge wraps round to vertex 0. Each segment is centred on its edge, so a border
        // of 4 reaches 2 to either side.
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            drawSegment(vertices[i], vertices[(i + 1) % vertices.size()], borderWidth * 0.5f, borderColor);
        }
    }
}

void DrawNode::drawSolidPoly(std::span<const Vec2> vertices, const Color4F& color) {
    drawPolygon(vertices, color, 0.f, color);
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, const Color4F& color) {
    const Vec2 corners[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawSolidPoly(corners, color);
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, int segments, const Color4F& color) {
    segments = std::clamp(segments, 3, 1024);
    std::vector<Vec2> points(static_cast<std::size_t>(segments));
    for (int k = 0; k < segments; ++k) {
        const float a =
            static_cast<float>(k) * 2.f * std::numbers::pi_v<float> / static_cast<float>(segments);
        points[static_cast<std::size_t>(k)] = center + Vec2{std::cos(a), std::sin(a)} * radius;
    }
    drawSolidPoly(points, color);
}

void DrawNode::drawDot(Vec2 position, float radius, const Color4F& color) {
    // Limited as a float: a huge or NaN radius does not fit an int.
    const float wanted = radius * 0.5f;
    // One side per 2 units of radius, kept between 12 and 64: radius 40 gives 20. NaN fails both
    // comparisons and gets 12.
    const int segments = wanted >= 64.f ? 64 : (wanted > 12.f ? static_cast<int>(wanted) : 12);
    drawSolidCircle(position, radius, segments, color);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, const Color4F& color) {
    const Vec2 along = (to - from).normalized();
    if (along == Vec2{} || radius <= 0.f) {
        return;
    }
    // A quarter turn of the direction: from (0,0) to (10,0) with radius 2, side is (0,2) and the
    // quad spans y from -2 to 2.
    const Vec2 side = Vec2{-along.y, along.x} * radius;
    const Vec2 quad[4] = {from - side, to - side, to + side, from + side};
    addFan(quad, toColor4B(color));
}

void DrawNode::clear() {
    _local.clear();
    _indices.clear();
    _shapes.clear();
}

void DrawNode::draw(DrawList& drawList, const AffineTransform& nodeToWorld) {
    if (_indices.empty() || getDisplayedOpacity() == 0) {
        return;
    }
    const Color3B tint = getDisplayedColor();
    const std::uint8_t opacity = getDisplayedOpacity();
    _scratch.resize(_local.size());
    for (std::size_t i = 0; i < _local.size(); ++i) {
        const LocalVertex& v = _local[i];
        _scratch[i] = {nodeToWorld.apply(v.position), Vec2{},
                       Color4B(multiply(v.color.r, tint.r), multiply(v.color.g, tint.g),
                               multiply(v.color.b, tint.b), multiply(v.color.a, opacity))};
    }
    drawList.addTriangles(nullptr, _blend, _scratch, _indices);
}

} // namespace plume
