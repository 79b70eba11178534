// DrawNode.h -- filled shapes (polygons, dots, circles, segments) built once and drawn each frame.
//
// Shapes are kept in the node's own space as triangles; drawing transforms them into the draw
// list. The outline of every filled shape is kept too, so a ClippingNode can use a DrawNode as its
// stencil (the convex hull of its shapes). clear() forgets every shape.
//
// Does not: anti-alias, draw textured shapes, or clip concave polygons (a concave fill is drawn as
// a fan from its first vertex, so keep fills convex).
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/scene/Node.h"

#include <cstdint>
#include <span>
#include <vector>

namespace plume {

class DrawNode : public Node {
  public:
    static DrawNode* create();

    // A filled convex polygon with an optional border (width 0: none).
    void drawPolygon(std::span<const Vec2> vertices, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor) {
        drawPolygon(std::span<const Vec2>(vertices, static_cast<std::size_t>(count < 0 ? 0 : count)),
                    fillColor, borderWidth, borderColor);
    }
    void drawSolidPoly(std::span<const Vec2> vertices, const Color4F& color);
    void drawSolidRect(Vec2 origin, Vec2 destination, const Color4F& color);
    // A filled disc approximated by `segments` sides (at least 3).
    void drawSolidCircle(Vec2 center, float radius, int segments, const Color4F& color);
    void drawDot(Vec2 position, float radius, const Color4F& color);
    // A thick line with flat ends; `radius` is half its width.
    void drawSegment(Vec2 from, Vec2 to, float radius, const Color4F& color);
    void clear();

    void setBlendMode(BlendMode mode) { _blend = mode; }
    BlendMode getBlendMode() const { return _blend; }

    // Every filled shape's outline, in the node's space.
    const std::vector<std::vector<Vec2>>& getShapes() const { return _shapes; }
    bool isEmpty() const { return _indices.empty(); }

    void draw(DrawList& drawList, const AffineTransform& nodeToWorld) override;

  protected:
    DrawNode() = default;

  private:
    void addFan(std::span<const Vec2> polygon, Color4B color);

    struct LocalVertex {
        Vec2 position;
        Color4B color;
    };
    std::vector<LocalVertex> _local;
    std::vector<std::uint16_t> _indices;
    std::vector<std::vector<Vec2>> _shapes;
    std::vector<DrawVertex> _scratch;
    BlendMode _blend = BlendMode::Alpha;
};

} // namespace plume
