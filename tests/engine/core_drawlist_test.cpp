// The frame's draw list: batching, off-screen culling, convex clipping on the geometry, reuse.
#include "engine/core/render/DrawList.h"
#include "support/DrawListRects.h"
#include "support/EngineHarness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace plume {
namespace {

using test::EngineHarness;

// Shapes are added to a DrawList, and its batches, indices and vertices are read back. Clearing
// the list with this size starts a frame and sets the area outside which shapes are dropped. What
// remains is cut to the clips in force and joins the last batch if texture and blend mode match. A
// clip affects only shapes added between its push and its pop.
const Size kDesign{1136.f, 640.f};
const Texture2D* textureA() {
    return test::distinctTexture(0);
}
const Texture2D* textureB() {
    return test::distinctTexture(1);
}
using test::addRect;

// Total area of the list's triangles.
float coveredArea(const DrawList& list) {
    float area = 0.f;
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    // Written as i + 2 < size because size() - 2 would wrap round to a huge number on an empty
    // list.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // Half the cross product of two edges is the triangle's area, and fabs makes winding
        // irrelevant. Overlapping triangles count each time, which the nested-clip test relies on.
        area += std::fabs((b - a).cross(c - a)) * 0.5f;
    }
    return area;
}

TEST(DrawListTest, ConsecutiveQuadsOfOneTextureAndBlendShareABatch) {
    DrawList list;
    list.clear(kDesign);
    addRect(list, textureA(), {0, 0, 10, 10});
    addRect(list, textureA(), {20, 0, 10, 10});
    addRect(list, textureB(), {40, 0, 10, 10});
    addRect(list, textureB(), {60, 0, 10, 10}, Color4B::WHITE, BlendMode::Additive);
    addRect(list, textureA(), {80, 0, 10, 10});
    // Five quads, four batches: the last quad uses the first texture again but may not rejoin it,
    // as only neighbours merge here.
    ASSERT_EQ(list.batches().size(), 4u);
    EXPECT_EQ(list.batches()[0].indexCount, 12u);
    EXPECT_EQ(list.batches()[1].texture, textureB());
    EXPECT_EQ(list.batches()[2].blend, BlendMode::Additive);
    // Two quads in the first batch take 12 indices, the next two batches 6 each: 12 + 6 + 6 = 24.
    EXPECT_EQ(list.batches()[3].firstIndex, 24u);
    EXPECT_EQ(list.triangleCount(), 10u);
}

TEST(DrawListTest, GeometryWhollyOutsideTheDesignAreaIsDropped) {
    DrawList list;
    list.clear(kDesign);
    addRect(list, textureA(), {-50, 100, 40, 40});  // left of the screen
    addRect(list, textureA(), {1137, 100, 40, 40}); // right
    addRect(list, textureA(), {100, 700, 40, 40});  // above
    addRect(list, textureA(), {-20, -20, 40, 40});  // partly on screen: kept whole
    EXPECT_EQ(list.triangleCount(), 2u);
    EXPECT_EQ(list.vertices().size(), 4u);

    // Each corner of the first triangle is off screen, so it must add nothing; the second lies
    // inside and adds one.
    const DrawVertex tri[3] = {{{-10, -10}, {}, {}}, {{-5, -10}, {}, {}}, {{-5, -5}, {}, {}}};
    const DrawVertex mixed[3] = {{{10, 10}, {}, {}}, {{50, 10}, {}, {}}, {{10, 50}, {}, {}}};
    const std::uint16_t indices[3] = {0, 1, 2};
    list.addTriangles(nullptr, BlendMode::Alpha, tri, indices);
    EXPECT_EQ(list.triangleCount(), 2u);
    list.addTriangles(nullptr, BlendMode::Alpha, mixed, indices);
    EXPECT_EQ(list.triangleCount(), 3u);
}

TEST(DrawListTest, ClippingCutsTrianglesToTheConvexPolygonAndInterpolates) {
    DrawList list;
    list.clear(kDesign);
    // A clockwise square: winding must not matter.
    const Vec2 square[] = {{100, 100}, {100, 200}, {200, 200}, {200, 100}};
    list.pushClip(square);
    EXPECT_TRUE(list.isClipping());
    addRect(list, textureA(), {150, 150, 100, 100}, Color4B{0, 0, 0, 255});
    list.popClip();
    EXPECT_FALSE(list.isClipping());

    // The quad spans 150 to 250 and the clip 100 to 200, so a square of 50 by 50 is left.
    EXPECT_NEAR(coveredArea(list), 50.f * 50.f, 1e-2f);
    for (const DrawVertex& v : list.vertices()) {
        EXPECT_GE(v.position.x, 150.f - 1e-3f);
        EXPECT_LE(v.position.x, 200.f + 1e-3f);
        EXPECT_GE(v.position.y, 150.f - 1e-3f);
        EXPECT_LE(v.position.y, 200.f + 1e-3f);
        // uv follows the cut: x 150..250 maps to u 0..1, so the cut at x 200 is u 0.5.
        EXPECT_NEAR(v.uv.x, (v.position.x - 150.f) / 100.f, 1e-4f);
    }
    // Unclipped again afterwards.
    const float before = coveredArea(list);
    // This lies wholly outside the old square, so a clip still in force would add no area at all.
    addRect(list, textureA(), {300, 300, 10, 10});
    EXPECT_NEAR(coveredArea(list) - before, 100.f, 1e-3f);
}

TEST(DrawListTest, NestedClipsIntersectAndACircleLikeClipKeepsItsArea) {
    DrawList list;
    list.clear(kDesign);
    const Vec2 outer[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const Vec2 inner[] = {{50, 50}, {150, 50}, {150, 150}, {50, 150}};
    list.pushClip(outer);
    list.pushClip(inner);
    addRect(list, nullptr, {0, 0, 200, 200});
    list.popClip();
    addRect(list, nullptr, {0, 0, 200, 200});
    list.popClip();
    // Under both clips only 50 to 100 remains each way, 2500. After one pop the outer clip still
    // holds and lets through 100 x 100.
    EXPECT_NEAR(coveredArea(list), 2500.f + 10000.f, 0.1f);

    // A 64-gon around (500, 300) of radius 100 clipping a large quad covers the polygon's area.
    std::vector<Vec2> polygon;
    constexpr int kSides = 64;
    for (int i = 0; i < kSides; ++i) {
        const float a = 2.f * 3.14159265f * static_cast<float>(i) / kSides;
        polygon.push_back({500.f + 100.f * std::cos(a), 300.f + 100.f * std::sin(a)});
    }
    // A regular polygon's area is n/2 x r² x sin(2π/n), here about 31365 against 31416 for the
    // circle. The tolerance of about 3 is tight enough to tell the two apart.
    const float polygonArea = 0.5f * kSides * 100.f * 100.f * std::sin(2.f * 3.14159265f / kSides);
    DrawList round;
    round.clear(kDesign);
    round.pushClip(polygon);
    addRect(round, nullptr, {300, 100, 400, 400});
    round.popClip();
    EXPECT_NEAR(coveredArea(round), polygonArea, polygonArea * 1e-4f);
}

TEST(DrawListTest, DegenerateClipShowsNothingAndUnbalancedPopsAreLogged) {
    EngineHarness harness;
    DrawList list;
    list.clear(kDesign);
    // Two points enclose no area, so everything is cut away; such a clip must not be taken for no
    // clip.
    const Vec2 line[] = {{0, 0}, {100, 100}};
    list.pushClip(line);
    addRect(list, nullptr, {0, 0, 100, 100});
    list.popClip();
    EXPECT_EQ(list.triangleCount(), 0u);
    list.popClip();
    EXPECT_TRUE(harness.logContains("popClip without a matching pushClip"));
}

TEST(DrawListTest, BuffersKeepTheirStorageFromFrameToFrame) {
    DrawList list;
    const Vec2 clip[] = {{0, 0}, {500, 0}, {500, 500}};
    auto frame = [&] {
        list.clear(kDesign);
        list.pushClip(clip);
        for (int i = 0; i < 3000; ++i) {
            // Switching texture with every quad gives each one its own batch, so the batch buffer
            // has to grow as well as the vertices and indices.
            addRect(list, i % 2 ? textureA() : textureB(), {static_cast<float>(i % 400), 10, 30, 30});
        }
        list.popClip();
    };
    frame();
    // Equal addresses after a second, identical frame show that clear kept the storage and nothing
    // was reallocated.
    const auto* vertices = list.vertices().data();
    const auto* indices = list.indices().data();
    const auto* batches = list.batches().data();
    frame();
    EXPECT_EQ(list.vertices().data(), vertices);
    EXPECT_EQ(list.indices().data(), indices);
    EXPECT_EQ(list.batches().data(), batches);
}

} // namespace
} // namespace plume
