// Progress bars and sweeps, clipping by a stencil, and scroll views.
#include "engine/core/actions/ProgressActions.h"
#include "engine/core/assets/TextureCache.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/scene/ClippingNode.h"
#include "engine/core/scene/DrawNode.h"
#include "engine/core/scene/ProgressTimer.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/ScrollView.h"
#include "engine/core/scene/Sprite.h"
#include "widgets_fixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace plume::test {
namespace {

// Draws progress timers, a clipping node and scroll views, moves them by actions and touches, and
// compares the outlines, vertices and offsets they give with numbers worked out by hand. The
// fixture sets up an engine, a folder with two pictures and a running scene before a test body
// starts. Shape tests ask a node for its outline or draw it into one shared list, which the next
// drawing overwrites. Scroll tests send touches and then step frames, because flings, springs and
// animated offsets advance with the frames.
float area(const Vec2* points, int n) {
    float twice = 0.f;
    for (int i = 0; i < n; ++i) {
        // Shoelace sum: each corner is crossed with the next, and the modulo joins the last corner
        // back to the first. The square 0..100 gives 0 + 10000 + 10000 + 0 = 20000, twice its
        // area.
        twice += points[i].cross(points[(i + 1) % n]);
    }
    // A clockwise outline sums to a negative number, so the sign is dropped and either winding
    // gives the same area.
    return std::fabs(twice) * 0.5f;
}

class GeometryTest : public ::testing::Test {
  protected:
    // The pictures must be on disk before addImage looks for them, and plain names are enough
    // because the folder is on the search paths.
    GeometryTest() {
        folder.writePng("square.png", 100, 100);
        folder.writePng("big.png", 400, 400);
        square = TextureCache::getInstance().addImage("square.png");
        big = TextureCache::getInstance().addImage("big.png");
        scene = Scene::create();
        harness.runScene(scene);
    }
    // The cache is shared and not owned by the fixture, so it is emptied here. Members are
    // destroyed after this body, which means the harness and the folder still exist at this point.
    ~GeometryTest() override { TextureCache::getInstance().removeAllTextures(); }
    // Returns a reference to the one shared list, so a second call overwrites what an earlier
    // result refers to. The visit starts from the identity, so the node's own position counts but
    // that of its parents does not.
    DrawList& drawn(Node* node) {
        list.clear({1136, 640});
        node->visit(list, AffineTransform::identity(), true);
        return list;
    }

    // Declared before the folder, so it is built first and destroyed last.
    EngineHarness harness;
    TempFolder folder;
    Texture2D* square = nullptr;
    Texture2D* big = nullptr;
    Scene* scene = nullptr;
    DrawList list;
};

TEST_F(GeometryTest, BarsGrowFromTheirMidpointAlongTheirChangeRate) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(square));
    ASSERT_NE(bar, nullptr);
    bar->setType(ProgressTimer::Type::BAR);
    struct Case {
        Vec2 midpoint;
        Vec2 rate;
        float percent;
        Rect shown;
    };
    // On each axis the length shown is size * (1 - rate + rate * percent / 100), and the midpoint
    // shares out what is left over. From the right at 25 percent: length 25, left over 75, and
    // midpoint 1 puts the start at 75. An axis with rate 0 keeps its full length, so its midpoint
    // has no effect.
    const Case cases[] = {
        {{0, 0.5f}, {1, 0}, 25, {0, 0, 25, 100}},  // the power bar: from the left
        {{1, 0.5f}, {1, 0}, 25, {75, 0, 25, 100}}, // from the right
        {{0.5f, 0}, {0, 1}, 40, {0, 0, 100, 40}},  // from the bottom
        {{0.5f, 0.5f}, {1, 1}, 50, {25, 25, 50, 50}}, {{0, 0}, {1, 0}, 100, {0, 0, 100, 100}},
        {{0, 0}, {1, 0}, 150, {0, 0, 100, 100}}, // clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.midpoint.x << "," << c.midpoint.y << " " << c.percent);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        Vec2 points[8];
        ASSERT_EQ(bar->shownOutline(points), 4);
        // Points 0 and 2 are opposite corners, lower left and upper right, so together they fix
        // the whole rectangle.
        EXPECT_NEAR(points[0].x, c.shown.getMinX(), 1e-3f);
        EXPECT_NEAR(points[0].y, c.shown.getMinY(), 1e-3f);
        EXPECT_NEAR(points[2].x, c.shown.getMaxX(), 1e-3f);
        EXPECT_NEAR(points[2].y, c.shown.getMaxY(), 1e-3f);
    }
    // The lower end is clamped as well, and a bar at zero adds no vertices at all instead of a
    // quad without width.
    bar->setPercentage(-5);
    EXPECT_EQ(bar->getPercentage(), 0.f);
    EXPECT_TRUE(drawn(bar).vertices().empty());

    // Texture coordinates follow the part shown: the left quarter of the picture.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(25);
    // With the anchor at the lower left and the position at the origin, drawn positions equal
    // distances along the bar: vertex 1 lies at x = 25 and 25 / 100 gives u = 0.25.
    bar->setAnchorPoint({0, 0});
    DrawList& out = drawn(bar);
    ASSERT_EQ(out.vertices().size(), 4u);
    EXPECT_FLOAT_EQ(out.vertices()[1].uv.x, 0.25f);
    EXPECT_FLOAT_EQ(out.vertices()[1].position.x, 25.f);
}

TEST_F(GeometryTest, RadialSweepsClockwiseFromTwelveOClock) {
    ProgressTimer* clock = ProgressTimer::create(Sprite::createWithTexture(square));
    // A new timer is radial unless told otherwise, which is why this test sets no type.
    ASSERT_EQ(clock->getType(), ProgressTimer::Type::RADIAL);
    struct Case {
        float percent;
        bool reverse;
        float area;
        Vec2 last; // where the hand ends
    };
    // One percent is 3.6 degrees, so 12.5 percent is 45 degrees and the hand ends in the corner
    // (100, 100). The triangle from the centre over (50, 100) to that corner has area 50 * 50 / 2
    // = 1250. For the last case tan 36 degrees is about 0.727, so the hand ends at x = 86.3 and
    // the area is about 5908.
    const Case cases[] = {
        {12.5f, false, 1250, {100, 100}},
        {25, false, 2500, {100, 50}},
        {50, false, 5000, {50, 0}},
        {75, false, 7500, {0, 50}},
        {100, false, 10000, {50, 100}},
        {25, true, 2500, {0, 50}},
        // Area is not proportional to the angle between the diagonals: 36 degrees past 6 o'clock.
        {60,
         true,
         3750 + 25 * (50 + 50 * std::tan(0.2f * std::numbers::pi_v<float>)),
         {50 + 50 * std::tan(0.2f * std::numbers::pi_v<float>), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << (c.reverse ? " reversed" : ""));
        clock->setReverseDirection(c.reverse);
        clock->setPercentage(c.percent);
        Vec2 points[8];
        const int n = clock->shownOutline(points);
        ASSERT_GE(n, 3);
        // Every outline starts with the centre and then twelve o'clock, in either direction. The
        // hand's end comes last, so it is looked up at n - 1, as the number of corners passed
        // varies.
        EXPECT_EQ(points[0], Vec2(50, 50));
        EXPECT_EQ(points[1], Vec2(50, 100));
        EXPECT_NEAR(points[n - 1].x, c.last.x, 1e-3f);
        EXPECT_NEAR(points[n - 1].y, c.last.y, 1e-3f);
        EXPECT_NEAR(area(points, n), c.area, 0.5f);
        if (!c.reverse && c.percent < 50) {
            EXPECT_GE(points[2].x, 50.f); // clockwise: the right half first
        }
    }
    clock->setReverseDirection(false);
    clock->setPercentage(25);
    clock->setAnchorPoint({0, 0});
    DrawList& out = drawn(clock);
    // A quarter has four points: centre, twelve o'clock, the corner and three o'clock. A fan over
    // four points makes two triangles.
    EXPECT_EQ(out.triangleCount(), 2u);
    ASSERT_EQ(out.vertices().size(), 4u);
    bool cornerMapped = false;
    for (const DrawVertex& v : out.vertices()) {
        // Scene y grows upwards while texture v grows downwards, so the top right corner of the
        // shape must carry u = 1 and v = 0. The search does not depend on the order of the
        // vertices.
        cornerMapped = cornerMapped || (v.position == Vec2(100, 100) && v.uv == Vec2(1, 0));
    }
    EXPECT_TRUE(cornerMapped);
}

TEST_F(GeometryTest, ProgressActionsDriveTheTimer) {
    ProgressTimer* clock = ProgressTimer::create(Sprite::createWithTexture(square));
    scene->addChild(clock);
    clock->runAction(ProgressFromTo::create(1.f, 100.f, 0.f));
    harness.stepFrames(30);
    // Thirty frames are half of the one-second action. One frame is worth about 1.7 percent, so
    // the tolerance allows for being one frame off.
    EXPECT_NEAR(clock->getPercentage(), 50.f, 2.f);
    // Seventy frames in total outlast the action, so the end value must be exactly 0 and not
    // merely close to it.
    harness.stepFrames(40);
    EXPECT_EQ(clock->getPercentage(), 0.f);
}

float farthestFrom(const DrawList& out, Vec2 centre) {
    // An empty list yields 0, which would pass any upper bound, so a caller that needs proof of
    // drawing has to check for vertices or a lower bound too.
    float farthest = 0.f;
    for (const DrawVertex& v : out.vertices()) {
        farthest = std::max(farthest, v.position.distance(centre));
    }
    return farthest;
}

TEST_F(GeometryTest, ChildrenAreCutToACircularStencil) {
    DrawNode* circle = DrawNode::create();
    std::vector<Vec2> ring;
    for (int k = 0; k < 100; ++k) {
        // Steps of 3.6 degrees. The loop stops before k = 100, which would repeat the first
        // corner.
        const float a = static_cast<float>(k) * 2.f * std::numbers::pi_v<float> / 100.f;
        ring.push_back(Vec2{std::cos(a), std::sin(a)} * 50.f);
    }
    circle->drawPolygon(ring, Color4F{0, 1, 0, 1}, 0, Color4F{0, 1, 0, 1});
    ClippingNode* window = ClippingNode::create(circle);
    window->setPosition(300, 300);
    Sprite* page = Sprite::createWithTexture(big); // 400 x 400 centred on the window
    window->addChild(page);
    scene->addChild(window);

    DrawList& out = drawn(window);
    ASSERT_FALSE(out.vertices().empty());
    // The two bounds work together: the upper one shows that nothing leaks out, the lower one that
    // the picture still reaches the rim. The sides of the 100-corner ring come no closer to the
    // centre than about 49.98.
    EXPECT_LE(farthestFrom(out, {300, 300}), 50.01f);
    EXPECT_GE(farthestFrom(out, {300, 300}), 49.f);
    // The clip must be taken off again after the children, or whatever is drawn next into the list
    // would be cut as well.
    EXPECT_FALSE(out.isClipping());

    // The window moves with its stencil.
    circle->setPosition(100, 0);
    // This is the same list as before with new contents. The stencil's offset adds to the window's
    // position, 300 + 100 = 400.
    DrawList& moved = drawn(window);
    EXPECT_LE(farthestFrom(moved, {400, 300}), 50.01f);

    // Children move behind the window without leaving it.
    circle->setPosition(0, 0);
    // The page now covers x from -20 to 380 around the window's centre, so its left edge runs
    // through the circle.
    page->setPosition(180, 0);
    EXPECT_LE(farthestFrom(drawn(window), {300, 300}), 50.01f);
}

TEST_F(GeometryTest, DotsTakeBetween12And64SegmentsWhateverTheRadius) {
    DrawNode* dots = DrawNode::create();
    const Color4F white{1, 1, 1, 1};
    // The radius 60 falls between the limits and gives 30 segments, while 4 and 1e12 hit the lower
    // and upper limit. NaN must end at 12: it compares false with every number, and converting it
    // to an integer is undefined in C++, so the limit has to catch it first.
    for (const float radius : {4.f, 60.f, 1e12f, std::nanf("")}) {
        dots->drawDot({0, 0}, radius, white);
    }
    std::vector<std::size_t> segments;
    for (const std::vector<Vec2>& shape : dots->getShapes()) {
        segments.push_back(shape.size());
    }
    EXPECT_EQ(segments, (std::vector<std::size_t>{12, 30, 64, 12}));
}

TEST_F(GeometryTest, SpriteAndEmptyStencils) {
    Sprite* frame = Sprite::createWithTexture(square);
    ClippingNode* window = ClippingNode::create(frame);
    window->addChild(Sprite::createWithTexture(big));
    DrawList& out = drawn(window);
    ASSERT_FALSE(out.vertices().empty());
    // The sprite is 100 x 100 and centred on its position, so as a stencil it reaches 50 to each
    // side of the origin.
    for (const DrawVertex& v : out.vertices()) {
        EXPECT_LE(std::fabs(v.position.x), 50.01f);
        EXPECT_LE(std::fabs(v.position.y), 50.01f);
    }
    // Having no stencil, or one without shapes, means an empty window: the children vanish rather
    // than being drawn uncut.
    window->setStencil(nullptr);
    EXPECT_TRUE(drawn(window).vertices().empty());
    window->setStencil(DrawNode::create());
    EXPECT_TRUE(drawn(window).vertices().empty());

    // Two dots: the window is their hull.
    DrawNode* dots = DrawNode::create();
    dots->drawDot({-100, 0}, 10, Color4F{});
    dots->drawDot({100, 0}, 10, Color4F{});
    window->setStencil(dots);
    std::vector<Vec2> hull;
    window->stencilPolygon(hull);
    // The starting values are far outside the scene, so an empty hull would fail both checks
    // below.
    float minX = 1e9f, maxX = -1e9f;
    for (const Vec2& p : hull) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    // The left dot's centre minus its radius: -100 - 10. This needs a corner lying on the axis;
    // one 15 degrees off would reach only about 109.66.
    EXPECT_NEAR(minX, -110.f, 0.01f);
    EXPECT_NEAR(maxX, 110.f, 0.01f);
}

class Scrolled : public ScrollViewDelegate {
  public:
    void scrollViewDidScroll(ScrollView*) override { ++calls; }
    int calls = 0;
};

TEST_F(GeometryTest, AHorizontalListFollowsTheFingerAlongItsAxisOnly) {
    ScrollView* view = ScrollView::create({200, 100});
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    view->setInnerContainerSize({500, 100});
    view->setPosition(100, 100);
    Scrolled delegate;
    view->setDelegate(&delegate);
    scene->addChild(view);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    // View width minus content width, 200 - 500 = -300, is the offset at which the right end of
    // the content comes into view.
    EXPECT_EQ(view->minContainerOffset(), Vec2(-300, 0));

    harness.touchBegan(1, {250, 150});
    for (int i = 1; i <= 4; ++i) {
        // Four moves of 25 to the left add up to 100, and the offset follows in full with nothing
        // lost at the start. The finger also climbs 40, which must leave y at 0.
        harness.touchMoved(1, {250.f - 25.f * static_cast<float>(i), 150.f + 10.f * static_cast<float>(i)});
        harness.stepFrames(1);
    }
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, 0));
    EXPECT_GT(delegate.calls, 0);
    harness.stepFrames(5); // the finger rests: no fling on release
    harness.touchEnded(1, {150, 190});
    harness.stepFrames(30);
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, 0));

    // A touch that begins outside the view does not scroll it.
    harness.touchBegan(2, {50, 150});
    harness.touchMoved(2, {0, 150});
    harness.touchEnded(2, {0, 150});
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, 0));
    view->setTouchEnabled(false);
    harness.drag({250, 150}, {150, 150});
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, 0));
}

TEST_F(GeometryTest, AScrollViewWhoseChildrenWereStrippedStaysSafe) {
    ScrollView* view = ScrollView::create({200, 100});
    view->setInnerContainerSize({500, 100});
    scene->addChild(view);
    // This takes out the view's own container as well, unlike removeAllChildren, which only
    // empties it. Dragging and setting an offset still go through the container, so the view must
    // keep it alive by itself.
    view->removeAllChildrenWithCleanup(true);
    harness.stepFrames(1); // nothing but the view holds its container now
    harness.drag({150, 50}, {50, 50});
    view->setContentOffset({-100, 0}, false);
    harness.stepFrames(1);
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, 0));
}

TEST_F(GeometryTest, DraggingPastAnEndSpringsBack) {
    ScrollView* view = ScrollView::create({200, 100});
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    view->setInnerContainerSize({500, 100});
    scene->addChild(view);
    harness.touchBegan(1, {100, 50});
    harness.touchMoved(1, {160, 50});
    // The finger moved 60 to the right from the start position, so the content gives way by 30.
    EXPECT_EQ(view->getContentOffset().x, 30.f); // half speed past the start
    harness.stepFrames(3);
    harness.touchEnded(1, {160, 50});
    // No touch drives the content now; the twelve frames are for the spring to bring it back
    // exactly to 0 and come to rest.
    harness.stepFrames(12);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_FALSE(view->isMoving());

    // Without bouncing the limits are hard. The finger goes 600 to the left of where it began, but
    // the offset stops at 200 - 500 = -300.
    view->setBounceable(false);
    harness.touchBegan(1, {100, 50});
    harness.touchMoved(1, {160, 50});
    EXPECT_EQ(view->getContentOffset().x, 0.f);
    harness.touchMoved(1, {-500, 50});
    EXPECT_EQ(view->getContentOffset().x, -300.f);
    harness.touchEnded(1, {-500, 50});
}

TEST_F(GeometryTest, AFlingGlidesOnAndStopsInsideTheLimits) {
    ScrollView* view = ScrollView::create({200, 100});
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    view->setInnerContainerSize({2000, 100});
    scene->addChild(view);
    harness.touchBegan(1, {150, 50});
    for (int i = 1; i <= 3; ++i) {
        harness.touchMoved(1, {150.f - 20.f * static_cast<float>(i), 50});
        harness.stepFrames(1);
    }
    // Released straight after the last move, with no resting frames in between, so the speed of 20
    // a frame carries over into a fling.
    harness.touchEnded(1, {90, 50});
    const float released = view->getContentOffset().x;
    harness.stepFrames(10);
    EXPECT_LT(view->getContentOffset().x, released);
    harness.stepFrames(600);
    EXPECT_FALSE(view->isMoving());
    // The limit is 200 - 2000 = -1800; 600 frames are ample for the glide to die down.
    EXPECT_GE(view->getContentOffset().x, -1800.f);
}

TEST_F(GeometryTest, AVerticalListOpensAtItsTopAndOffsetsAreClamped) {
    ScrollView* view = ScrollView::create({200, 100});
    view->setDirection(ScrollView::Direction::VERTICAL);
    view->setInnerContainerSize({200, 1000});
    // With y growing upwards, offset 0 shows the bottom of the content, so its top is at 100 -
    // 1000 = -900.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -900));
    view->setContentOffset({50, 20});
    // The content is exactly as wide as the view, which leaves no room sideways, and 20 lies above
    // the upper limit of 0.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    scene->addChild(view);
    view->setContentOffset({0, -400}, true);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0)); // glides over the next frames
    harness.stepFrames(12);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -400));
}

TEST_F(GeometryTest, AScrollViewShowsItsChildrenOnlyInsideItsRectangle) {
    ScrollView* view = ScrollView::create({200, 100});
    view->setPosition(100, 100);
    Sprite* card = Sprite::createWithTexture(big);
    // The card covers -100..300 by -150..250 in the container, overhanging the 200 x 100 view on
    // all four sides, so each bound below is put to the test.
    card->setPosition(100, 50);
    view->addChild(card);
    // Children added to the view are handed to its container, which is what scrolling moves.
    EXPECT_EQ(card->getParent(), view->getContainer());
    DrawList& out = drawn(view);
    ASSERT_FALSE(out.vertices().empty());
    for (const DrawVertex& v : out.vertices()) {
        EXPECT_GE(v.position.x, 99.99f);
        EXPECT_LE(v.position.x, 300.01f);
        EXPECT_GE(v.position.y, 99.99f);
        EXPECT_LE(v.position.y, 200.01f);
    }
    view->removeAllChildren();
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(view->getContainer()->getParent(), view);
}

} // namespace
} // namespace plume::test
