/*
 * Rewrites triangle indices so that they cover the same area, to within a sliver, in the same
 * order, but in shapes the software rasteriser can handle. prepare walks the list and looks for
 * pairs that form a quad: a plain rectangle is re-indexed directly, and the rest goes through
 * emitTriangle, which splits until each piece is small enough or the depth limit is met. New
 * corners are appended to the caller's vertices, and the returned list is a member that the next
 * prepare overwrites.
 */
#include "engine/sdl/render/SdlSoftwareGeometry.h"

#include <algorithm>
#include <cmath>

namespace plume {
namespace {

// In pixels. A float can still hold a step this small at coordinates below 65536.
constexpr float kSliver = 1.f / 256.f;
// Each level quarters the area, so ten levels divide it by 4^10, about a million, and the
// recursion is bound to end.
constexpr int kMaxSplitDepth = 10;

double pixelArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const double abx = static_cast<double>(b.position.x) - static_cast<double>(a.position.x);
    const double aby = static_cast<double>(b.position.y) - static_cast<double>(a.position.y);
    const double acx = static_cast<double>(c.position.x) - static_cast<double>(a.position.x);
    const double acy = static_cast<double>(c.position.y) - static_cast<double>(a.position.y);
    return std::abs(abx * acy - aby * acx) * 0.5;
}

SDL_Vertex midpoint(const SDL_Vertex& p, const SDL_Vertex& q) {
    // The sum is worked out as int, so 255 + 255 does not wrap, and halves round up: 10 and 13
    // give 12. Swapping the ends changes nothing, so two triangles that split a shared edge get
    // matching midpoints.
    const auto mid8 = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return SDL_Vertex{
        SDL_FPoint{(p.position.x + q.position.x) * 0.5f, (p.position.y + q.position.y) * 0.5f},
        SDL_Color{mid8(p.color.r, q.color.r), mid8(p.color.g, q.color.g), mid8(p.color.b, q.color.b),
                  mid8(p.color.a, q.color.a)},
        SDL_FPoint{(p.tex_coord.x + q.tex_coord.x) * 0.5f, (p.tex_coord.y + q.tex_coord.y) * 0.5f}};
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The corners are indices into the vertex buffer, -1 until found. Read them only when axisAligned
// is true, as a rejected quad may leave some filled.
struct QuadShape {
    bool axisAligned = false;
    bool uvFollowsAxes = false;
    bool uniformColour = false;
    int topLeft = -1, topRight = -1, bottomLeft = -1, bottomRight = -1;
};

QuadShape shapeOf(const std::vector<SDL_Vertex>& v, const int (&corner)[4]) {
    QuadShape shape;
    float minX = v[corner[0]].position.x;
    float maxX = minX;
    float minY = v[corner[0]].position.y;
    float maxY = minY;
    for (int k : corner) {
        minX = std::min(minX, v[k].position.x);
        maxX = std::max(maxX, v[k].position.x);
        minY = std::min(minY, v[k].position.y);
        maxY = std::max(maxY, v[k].position.y);
    }
    for (int k : corner) {
        const SDL_FPoint p = v[k].position;
        // Exact comparison works because the extremes were copied from these same floats.
        const bool left = p.x == minX;
        const bool right = p.x == maxX;
        const bool top = p.y == minY;
        const bool bottom = p.y == maxY;
        if (left == right || top == bottom) {
            return shape; // a corner off the box's corners, or a box of no width or height
        }
        int& slot =
            top ? (left ? shape.topLeft : shape.topRight) : (left ? shape.bottomLeft : shape.bottomRight);
        // Two corners in one place make no rectangle. Four corners without such a clash fill all
        // four slots.
        if (slot >= 0) {
            return shape;
        }
        slot = k;
    }
    shape.axisAligned = true;
    const SDL_Vertex& tl = v[shape.topLeft];
    const SDL_Vertex& tr = v[shape.topRight];
    const SDL_Vertex& bl = v[shape.bottomLeft];
    const SDL_Vertex& br = v[shape.bottomRight];
    // u must be constant down each side and v along the top and bottom. A flipped picture passes;
    // a quarter-turned one fails, since its u changes down the sides.
    shape.uvFollowsAxes = tl.tex_coord.x == bl.tex_coord.x && tr.tex_coord.x == br.tex_coord.x &&
                          tl.tex_coord.y == tr.tex_coord.y && bl.tex_coord.y == br.tex_coord.y;
    shape.uniformColour =
        sameColour(tl.color, tr.color) && sameColour(tl.color, bl.color) && sameColour(tl.color, br.color);
    return shape;
}

} // namespace

void SdlSoftwareGeometry::emitTriangle(std::vector<SDL_Vertex>& vertices, int a, int b, int c, double maxArea,
                                       int depth) {
    if (depth >= kMaxSplitDepth || pixelArea(vertices[a], vertices[b], vertices[c]) <= maxArea) {
        _indices.insert(_indices.end(), {a, b, c});
        return;
    }
    const auto add = [&vertices](const SDL_Vertex& v) {
        vertices.push_back(v);
        return static_cast<int>(vertices.size() - 1);
    };
    // Corners are handled as indices because push_back may move the buffer, which would leave
    // references to its vertices dangling.
    const int ab = add(midpoint(vertices[a], vertices[b]));
    const int bc = add(midpoint(vertices[b], vertices[c]));
    const int ca = add(midpoint(vertices[c], vertices[a]));
    // Three corner pieces and the middle one, each a quarter of the area and wound like the
    // original.
    emitTriangle(vertices, a, ab, ca, maxArea, depth + 1);
    emitTriangle(vertices, ab, b, bc, maxArea, depth + 1);
    emitTriangle(vertices, ca, bc, c, maxArea, depth + 1);
    emitTriangle(vertices, ab, bc, ca, maxArea, depth + 1);
}

const std::vector<int>& SdlSoftwareGeometry::prepare(std::vector<SDL_Vertex>& vertices,
                                                     const std::vector<int>& indices, int textureSide) {
    _indices.clear();
    // For a texture side of 1024 the limit is about 126,953 pixels, so half of a 600 x 600 quad
    // (180,000) is split once into pieces of 45,000. The max keeps a side of 0 from dividing by
    // zero.
    const double maxArea = kMaxAreaTimesSide / std::max(1, textureSide);
    const std::size_t count = indices.size();
    std::size_t t = 0;
    // One or two indices left at the end make no triangle and are dropped.
    while (t + 3 <= count) {
        const int a = indices[t];
        const int b = indices[t + 1];
        const int c = indices[t + 2];
        // The draw list's quads come as (a, b, c) (a, c, d).
        if (t + 6 <= count && indices[t + 3] == a && indices[t + 4] == c) {
            const int d = indices[t + 5];
            const int corners[4] = {a, b, c, d};
            const QuadShape shape = shapeOf(vertices, corners);
            if (shape.axisAligned && shape.uvFollowsAxes && shape.uniformColour) {
                // The new pair shares the edge from top-left to bottom-right. No area check is
                // needed, as the pair is drawn as a blit and not texture-mapped.
                _indices.insert(_indices.end(), {shape.bottomLeft, shape.bottomRight, shape.topLeft,
                                                 shape.bottomRight, shape.topRight, shape.topLeft});
                t += 6;
                continue;
            }
            if (shape.axisAligned) {
                // Both triangles use vertex a, so they stay joined while its side is no longer
                // exactly vertical.
                vertices[static_cast<std::size_t>(a)].position.x += kSliver;
            }
            emitTriangle(vertices, a, b, c, maxArea, 0);
            emitTriangle(vertices, a, c, d, maxArea, 0);
            t += 6;
            continue;
        }
        emitTriangle(vertices, a, b, c, maxArea, 0);
        t += 3;
    }
    return _indices;
}

} // namespace plume
