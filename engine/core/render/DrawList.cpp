/*
 * Collects a frame's triangles into shared vertex and index buffers, split into batches where
 * texture or blend mode changes. clear starts the frame, after which addQuad and addTriangles
 * write straight to the buffers while no clip is pushed. With a clip, each triangle goes through
 * addClippedTriangle, which cuts it with clipConvex, and emit, which appends what is left as a
 * fan. Pushes and pops must balance by the time clear runs, and batchFor has to be called before
 * new indices are appended, since it records where a batch starts.
 */
#include "engine/core/render/DrawList.h"

#include "engine/core/base/Log.h"

#include <algorithm>
#include <cmath>

namespace plume {

namespace {

// Rounds to nearest instead of truncating: halfway from 0 to 255 is 127.5, stored as 128. With t
// in 0..1 the result stays within a byte.
std::uint8_t lerpChannel(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(
        std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

DrawVertex lerpVertex(const DrawVertex& a, const DrawVertex& b, float t) {
    return {Vec2::lerp(a.position, b.position, t), Vec2::lerp(a.uv, b.uv, t),
            Color4B{lerpChannel(a.color.r, b.color.r, t), lerpChannel(a.color.g, b.color.g, t),
                    lerpChannel(a.color.b, b.color.b, t), lerpChannel(a.color.a, b.color.a, t)}};
}

// Shoelace sum: positive for counter-clockwise corners, negative for clockwise, 0 for an empty or
// collinear polygon. The square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float signedArea(std::span<const Vec2> polygon) {
    float area = 0.f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        area += polygon[i].cross(polygon[(i + 1) % polygon.size()]);
    }
    return area * 0.5f;
}

// Positive when p lies left of the edge a->b (inside for a counter-clockwise clip polygon).
float sideOf(Vec2 a, Vec2 b, Vec2 p) {
    return (b - a).cross(p - a);
}

// One Sutherland-Hodgman pass over the edges of a counter-clockwise convex clip polygon.
// `getPos` gives the position of an element; `mix` makes a point between two elements.
template <typename T, typename GetPos, typename Mix>
void clipConvex(std::span<const Vec2> clip, std::vector<T>& subject, std::vector<T>& scratch, GetPos getPos,
                Mix mix) {
    // Each edge cuts what the previous edges left, so the loop can stop as soon as nothing
    // remains.
    for (std::size_t e = 0; e < clip.size() && !subject.empty(); ++e) {
        const Vec2 a = clip[e];
        const Vec2 b = clip[(e + 1) % clip.size()];
        scratch.clear();
        for (std::size_t i = 0; i < subject.size(); ++i) {
            const T& s = subject[i];
            const T& f = subject[(i + 1) % subject.size()];
            const float ds = sideOf(a, b, getPos(s));
            const float df = sideOf(a, b, getPos(f));
            // A point exactly on the edge counts as inside, so a corner lying on the clip's border
            // is not cut off.
            if (ds >= 0.f) {
                scratch.push_back(s);
            }
            if ((ds >= 0.f) != (df >= 0.f)) {
                // One distance is negative and the other is not, so the divisor cannot be 0. With
                // ds = 3 and df = -1 the cut lies at t = 0.75 from s to f.
                scratch.push_back(mix(s, f, ds / (ds - df)));
            }
        }
        subject.swap(scratch);
    }
}

} // namespace

DrawList::DrawList() {
    _vertices.reserve(4096);
    _indices.reserve(6144);
    _batches.reserve(64);
}

void DrawList::clear(Size designSize) {
    if (_clipDepth != 0) {
        log("DrawList: %zu clip(s) still pushed at the end of the frame", _clipDepth);
    }
    _designSize = designSize;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clipDepth = 0;
}

bool DrawList::outsideView(float minX, float minY, float maxX, float maxY) const {
    // Without a positive design size there is no rectangle to test against, so everything is kept.
    if (_designSize.width <= 0.f || _designSize.height <= 0.f) {
        return false;
    }
    return maxX < 0.f || maxY < 0.f || minX > _designSize.width || minY > _designSize.height;
}

DrawBatch& DrawList::batchFor(const Texture2D* texture, BlendMode blend) {
    // Only the last batch is a candidate, as joining an earlier one would break both the drawing
    // order and the unbroken run of indices a batch stands for.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().blend != blend) {
        _batches.push_back({texture, blend, static_cast<std::uint32_t>(_indices.size()), 0});
    }
    return _batches.back();
}

void DrawList::addQuad(const Texture2D* texture, BlendMode blend, const DrawVertex (&corners)[4]) {
    if (_clipDepth > 0) {
        addClippedTriangle(texture, blend, corners[0], corners[1], corners[2]);
        addClippedTriangle(texture, blend, corners[0], corners[2], corners[3]);
        return;
    }
    float minX = corners[0].position.x, maxX = minX, minY = corners[0].position.y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, corners[i].position.x);
        maxX = std::max(maxX, corners[i].position.x);
        minY = std::min(minY, corners[i].position.y);
        maxY = std::max(maxY, corners[i].position.y);
    }
    if (outsideView(minX, minY, maxX, maxY)) {
        return;
    }
    DrawBatch& batch = batchFor(texture, blend);
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), std::begin(corners), std::end(corners));
    const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    _indices.insert(_indices.end(), std::begin(quad), std::end(quad));
    batch.indexCount += 6;
}

void DrawList::addTriangles(const Texture2D* texture, BlendMode blend, std::span<const DrawVertex> vertices,
                            std::span<const std::uint16_t> indices) {
    // Drops a trailing partial triangle: 8 indices give 6 usable ones.
    const std::size_t usable = indices.size() - indices.size() % 3;
    if (_clipDepth > 0) {
        for (std::size_t i = 0; i < usable; i += 3) {
            if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
                indices[i + 2] >= vertices.size()) {
                continue;
            }
            addClippedTriangle(texture, blend, vertices[indices[i]], vertices[indices[i + 1]],
                               vertices[indices[i + 2]]);
        }
        return;
    }
    // Indices are written against this base before the vertices exist; the whole vertex span is
    // appended once below, and only if a triangle survived.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    const std::size_t firstIndex = _indices.size();
    DrawBatch& batch = batchFor(texture, blend);
    for (std::size_t i = 0; i < usable; i += 3) {
        const std::uint16_t i0 = indices[i], i1 = indices[i + 1], i2 = indices[i + 2];
        if (i0 >= vertices.size() || i1 >= vertices.size() || i2 >= vertices.size()) {
            continue;
        }
        const Vec2 a = vertices[i0].position, b = vertices[i1].position, c = vertices[i2].position;
        if (outsideView(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
                        std::max({a.y, b.y, c.y}))) {
            continue;
        }
        _indices.push_back(base + i0);
        _indices.push_back(base + i1);
        _indices.push_back(base + i2);
    }
    const std::size_t added = _indices.size() - firstIndex;
    if (added == 0) {
        // A count of 0 means batchFor opened this batch just now, so it is taken back; a batch
        // that already had triangles stays.
        if (batch.indexCount == 0) {
            _batches.pop_back();
        }
        return;
    }
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    batch.indexCount += static_cast<std::uint32_t>(added);
}

void DrawList::addClippedTriangle(const Texture2D* texture, BlendMode blend, const DrawVertex& a,
                                  const DrawVertex& b, const DrawVertex& c) {
    // The top entry alone is enough, because pushClip has already intersected it with the clips
    // below.
    const std::vector<Vec2>& clip = _clipStack[_clipDepth - 1];
    if (clip.size() < 3) {
        return;
    }
    _scratchA.clear();
    // Counter-clockwise, so the inside test matches the clip polygon's.
    if ((b.position - a.position).cross(c.position - a.position) >= 0.f) {
        _scratchA.insert(_scratchA.end(), {a, b, c});
    } else {
        _scratchA.insert(_scratchA.end(), {a, c, b});
    }
    clipConvex(
        std::span<const Vec2>(clip), _scratchA, _scratchB, [](const DrawVertex& v) { return v.position; },
        lerpVertex);
    if (_scratchA.size() < 3) {
        return;
    }
    emit(texture, blend, _scratchA);
}

// Needs at least three vertices: it reads polygon[0], and size - 2 is unsigned. A five-cornered
// polygon becomes three triangles around its first vertex, adding 9 indices.
void DrawList::emit(const Texture2D* texture, BlendMode blend, std::span<const DrawVertex> polygon) {
    float minX = polygon[0].position.x, maxX = minX, minY = polygon[0].position.y, maxY = minY;
    for (const DrawVertex& v : polygon) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    if (outsideView(minX, minY, maxX, maxY)) {
        return;
    }
    DrawBatch& batch = batchFor(texture, blend);
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), polygon.begin(), polygon.end());
    for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i) {
        _indices.push_back(base);
        _indices.push_back(base + i);
        _indices.push_back(base + i + 1);
    }
    batch.indexCount += static_cast<std::uint32_t>((polygon.size() - 2) * 3);
}

void DrawList::pushClip(std::span<const Vec2> convexPolygon) {
    // Growing the stack may move its entries, so it happens before any reference into it is taken.
    if (_clipStack.size() <= _clipDepth) {
        _clipStack.emplace_back();
    }
    std::vector<Vec2>& target = _clipStack[_clipDepth];
    target.assign(convexPolygon.begin(), convexPolygon.end());
    if (target.size() >= 3 && signedArea(target) < 0.f) {
        std::reverse(target.begin(), target.end());
    }
    if (target.size() < 3 || std::fabs(signedArea(target)) <= 0.f) {
        // A degenerate clip shows nothing.
        target.clear();
    } else if (_clipDepth > 0) {
        const std::vector<Vec2>& outer = _clipStack[_clipDepth - 1];
        // Inside a clip that shows nothing, the nested one shows nothing either.
        if (outer.size() < 3) {
            target.clear();
        } else {
            clipConvex(
                std::span<const Vec2>(outer), target, _scratchPolygon, [](Vec2 p) { return p; },
                [](Vec2 p, Vec2 q, float t) { return Vec2::lerp(p, q, t); });
        }
    }
    // Raised even for an empty clip, so that every pushClip still pairs with one popClip.
    ++_clipDepth;
}

void DrawList::popClip() {
    if (_clipDepth == 0) {
        log("DrawList: popClip without a matching pushClip (ignored)");
        return;
    }
    // The polygon stays in its slot until the next pushClip at this depth overwrites it.
    --_clipDepth;
}

} // namespace plume
