// DrawList.h -- what one frame draws, as coloured, textured triangles in design points.
//
// Node::visit fills it in drawing order; a backend turns it into GPU or software draw calls. Its
// buffers keep their capacity from frame to frame, so a steady scene fills it without allocating.
//
// Geometry is in design space (origin bottom-left, y up). Clipping is done here, on the geometry:
// while a clip polygon is pushed, every triangle added is cut to it (convex polygons only, nested
// clips intersect), so every backend, the software one included, shows the same result. Triangles
// wholly outside the design area are dropped.
//
// Consecutive triangles with the same texture and blend mode share one batch.
#pragma once

#include "engine/core/base/Types.h"

#include <cstdint>
#include <span>
#include <vector>

namespace plume {

class Texture2D;

struct DrawVertex {
    Vec2 position; // design points
    Vec2 uv;       // 0..1 across the texture; ignored for untextured geometry
    Color4B color; // multiplies the texel (straight alpha)
};

struct DrawBatch {
    const Texture2D* texture = nullptr; // null: solid colour
    BlendMode blend = BlendMode::Alpha;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class DrawList {
  public:
    DrawList();

    // Starts a new frame; keeps the buffers' capacity. The visible area is the design rectangle.
    void clear(Size designSize);

    // Four corners in order bottom-left, bottom-right, top-right, top-left.
    void addQuad(const Texture2D* texture, BlendMode blend, const DrawVertex (&corners)[4]);
    // Indexed triangles; indices refer to `vertices`.
    void addTriangles(const Texture2D* texture, BlendMode blend, std::span<const DrawVertex> vertices,
                      std::span<const std::uint16_t> indices);

    // Clip to a convex polygon (design points, either winding) until the matching popClip.
    void pushClip(std::span<const Vec2> convexPolygon);
    void popClip();
    bool isClipping() const { return _clipDepth > 0; }
    std::size_t clipDepth() const { return _clipDepth; }

    const std::vector<DrawVertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    const std::vector<DrawBatch>& batches() const { return _batches; }
    std::size_t triangleCount() const { return _indices.size() / 3; }

    const Size& designSize() const { return _designSize; }

  private:
    void addClippedTriangle(const Texture2D* texture, BlendMode blend, const DrawVertex& a,
                            const DrawVertex& b, const DrawVertex& c);
    // Appends a convex polygon as a triangle fan.
    void emit(const Texture2D* texture, BlendMode blend, std::span<const DrawVertex> polygon);
    DrawBatch& batchFor(const Texture2D* texture, BlendMode blend);
    bool outsideView(float minX, float minY, float maxX, float maxY) const;

    Size _designSize;
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<DrawBatch> _batches;
    // Each pushed clip is stored (counter-clockwise) as its intersection with the one below it. The
    // vectors stay allocated when popped, so nested clips reuse them next frame.
    std::vector<std::vector<Vec2>> _clipStack;
    std::size_t _clipDepth = 0;
    std::vector<DrawVertex> _scratchA;
    std::vector<DrawVertex> _scratchB;
    std::vector<Vec2> _scratchPolygon;
};

} // namespace plume
