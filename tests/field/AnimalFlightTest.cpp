// How a bird flies, leaves, hangs frozen and burns; the field's box test.
#include "field/FieldHarness.h"
#include "field/FieldTags.h"
#include "field/FlightMath.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using fieldtest::FieldHarness;

// These tests pin down how a bird's box, heading, movement and effects behave. The box cases sit
// in a table of two points with their sizes and the expected answer, and one loop runs them. Birds
// are given their way of flying and then a heading, and are either stepped by hand with move() or
// put on the field, where harness ticks or engine seconds drive them. The bird tests build a
// FieldHarness first, because the engine, the field and the player's data they use are global
// state that it sets up and tears down.
struct BoxCase {
    const char* what;
    plume::Vec2 p1;
    plume::Size s1;
    plume::Vec2 p2;
    plume::Size s2;
    bool meet;
};

// Box 1 is centred on its point; box 2 (a bird) is centred across but hangs below its point.
const BoxCase kBoxCases[] = {
    {"same point", {100, 100}, {20, 20}, {100, 100}, {20, 20}, true},
    {"bird box hangs down: a point just below the bird meets",
     {100, 85},
     {10, 10},
     {100, 100},
     {20, 20},
     true},
    {"but nothing just above the bird's point", {100, 106}, {10, 10}, {100, 100}, {20, 20}, false},
    {"touching edges do not meet (strict)", {85, 90}, {10, 10}, {100, 100}, {20, 20}, false},
    {"one point of overlap meets", {86, 90}, {10, 10}, {100, 100}, {20, 20}, true},
    {"far apart", {300, 300}, {50, 50}, {100, 100}, {20, 20}, false},
};

TEST(FieldBoxTest, Cases) {
    for (const BoxCase& c : kBoxCases) {
        EXPECT_EQ(GameMainLayer::checkCollision(c.p1, c.s1, c.p2, c.s2, 1.f, 1.f), c.meet) << c.what;
    }
    // Scale factors shrink each box before the test.
    EXPECT_TRUE(GameMainLayer::checkCollision({100, 89}, {10, 10}, {100, 100}, {40, 40}, 1.f, 1.f));
    // The last factor belongs to box 2. At full size the bird spans y 60 to 100 and would meet box
    // 1, which spans 70 to 80. At 0.45 its height is 18, so it spans 82 to 100 and a gap of 2 is
    // left.
    EXPECT_FALSE(GameMainLayer::checkCollision({100, 75}, {10, 10}, {100, 100}, {40, 40}, 1.f, 0.45f));
}

TEST(FlightMath, HeadingOfAStepFoldsTheArctangentIntoItsQuadrant) {
    EXPECT_NEAR(flight::headingOfStep(1.f, 1.f), 45.f, 1e-3f);
    // A bare arctangent of y/x gives -45 both here and for the step (1, -1) below. The signs of
    // the two parts have to tell 135 from 315.
    EXPECT_NEAR(flight::headingOfStep(-1.f, 1.f), 135.f, 1e-3f);
    EXPECT_NEAR(flight::headingOfStep(-1.f, -1.f), 225.f, 1e-3f);
    EXPECT_NEAR(flight::headingOfStep(1.f, -1.f), 315.f, 1e-3f);
    // A level step has no vertical part, so the sign of x alone decides between 0 and 180, and the
    // results are compared without a tolerance.
    EXPECT_EQ(flight::headingAlongCurve(3.f, 0.f), 0.f);
    EXPECT_EQ(flight::headingAlongCurve(-3.f, 0.f), 180.f);
}

TEST(AnimalFlight, EachWayMovesAsItsRuleSays) {
    FieldHarness h;
    plume::RefPtr<AnimalItem> axis = AnimalItem::create(1, 0.f, false);
    axis->initMoveArgs(WAY_AXIS, 100.f, 100.f, 4.f);
    axis->setAngle(270.f);
    axis->move();
    EXPECT_EQ(axis->getPosition(), plume::Vec2(100.f, 96.f));
    // The drawn rotation is 90 minus the heading, here -180, so a heading of 90 needs no rotation.
    EXPECT_FLOAT_EQ(axis->getRotation(), 90.f - 270.f);

    plume::RefPtr<AnimalItem> line = AnimalItem::create(1, 0.f, false);
    line->initMoveArgs(WAY_LINE, 0.f, 0.f, 10.f);
    line->setAngle(90.f);
    line->move();
    EXPECT_NEAR(line->getPositionX(), 0.f, 1e-3f);
    EXPECT_NEAR(line->getPositionY(), 10.f, 1e-3f);

    plume::RefPtr<AnimalItem> straight = AnimalItem::create(1, 0.f, false);
    straight->initMoveArgs(WAY_WANDER, 0.f, 0.f, 10.f);
    straight->setAngle(30.f);
    // The heading is set before straightening, and the fifty moves that follow give any leftover
    // wandering many chances to turn the bird away from 30.
    straight->letAnimalStraightMove();
    for (int i = 0; i < 50; ++i) {
        straight->move();
    }
    EXPECT_FLOAT_EQ(straight->getAngle(), 30.f) << "a straightened wanderer keeps its heading";
}

TEST(AnimalFlight, AxisBirdFarAwayButApproachingIsNotOutside) {
    FieldHarness h;
    plume::RefPtr<AnimalItem> bird = AnimalItem::create(0, 0.f, false);
    bird->initMoveArgs(WAY_AXIS, -100000.f, 320.f, 5.f);
    bird->setAngle(0.f);
    // The arguments are the centre and the radius. The bird is over 100000 units from the centre,
    // far beyond 852, but heading 0 brings it closer, so distance alone must not count as leaving.
    EXPECT_FALSE(bird->isOutofScene(568.f, 320.f, 852.f));
    bird->initMoveArgs(WAY_AXIS, 568.f + 900.f, 320.f, 5.f);
    EXPECT_TRUE(bird->isOutofScene(568.f, 320.f, 852.f)) << "past the centre and beyond the radius";
}

TEST(AnimalFlight, BezierBirdThatEndsItsPathLeavesWithoutPay) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    GameMainLayer* field = scene->getMainLayer();
    FieldHarness::holdSpawning();
    AnimalItem* bird = AnimalItem::create(3, 0.f, false);
    bird->initMoveArgs(WAY_BEZIER, 100.f, 100.f, 40.f);
    bird->setBirdBezierArgs({{100.f, 100.f}, {300.f, 400.f}, {600.f, 400.f}, {900.f, 100.f}});
    field->addAnimal(bird, 0.f);
    // The field lets go of a bird that has left, so this reference keeps the object alive for the
    // checks after the ticks.
    plume::RefPtr<AnimalItem> keep(bird);
    FieldHarness::ticks(60);
    EXPECT_TRUE(bird->isCanRemove());
    EXPECT_EQ(bird->getParent(), nullptr);
    // What a catch pays arrives with a delay, so time has to pass before a zero total and a silent
    // catch sound prove anything.
    h.engine().advanceSeconds(3.0);
    EXPECT_EQ(GameData::shareData()->catchTotal, 0);
    EXPECT_EQ(h.audio().playCount("sound/effect_catch.mp3"), 0u);
}

TEST(AnimalFlight, FrozenBirdHangsFifteenSecondsAndBurningLeavesNoFireBehind) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    GameMainLayer* field = scene->getMainLayer();
    field->setFormationMode(true);
    AnimalItem* bird = FieldHarness::placeBird(2, {400.f, 300.f});
    // placeBird leaves the bird at speed 0. It needs a speed of its own here, or standing still
    // would say nothing about the frost.
    bird->initMoveArgs(WAY_LINE, 400.f, 300.f, 3.f);
    bird->setAngle(0.f);
    bird->iceAttack();
    bird->fireAttack();
    bird->fireAttack(); // a second attack restarts the state, it does not stack effects
    int fires = 0;
    for (const auto& child : bird->getChildren()) {
        fires += child->getTag() == kTagAnimalFire ? 1 : 0;
    }
    EXPECT_EQ(fires, 1);
    h.engine().advanceSeconds(10.0);
    EXPECT_EQ(bird->getPosition(), plume::Vec2(400.f, 300.f)) << "a frozen bird does not move";
    EXPECT_EQ(bird->getAngle(), 0.f);
    // The two waits lie on either side of the fifteen seconds: at 10 the bird must still hang, and
    // at 16.5 both states and their effect nodes must be gone.
    h.engine().advanceSeconds(6.5);
    EXPECT_FALSE(bird->isFrozen());
    EXPECT_FALSE(bird->isBurning());
    EXPECT_EQ(bird->getChildByTag(kTagAnimalFire), nullptr) << "fire outlived its state";
    EXPECT_EQ(bird->getChildByTag(kTagAnimalFrost), nullptr) << "frost outlived its state";
    h.engine().advanceSeconds(0.5);
    EXPECT_GT(bird->getPositionX(), 400.f) << "it flies on after the frost";
}

TEST(AnimalFlight, ShadowFallsDownAndRightWhateverTheHeading) {
    FieldHarness h;
    plume::RefPtr<AnimalItem> bird = AnimalItem::create(4, 0.f, false);
    for (float heading : {0.f, 90.f, 200.f, 333.f}) {
        // Speed 0 keeps the bird in place, so only the heading differs between passes.
        bird->initMoveArgs(WAY_LINE, 500.f, 300.f, 0.f);
        bird->setAngle(heading);
        bird->move();
        const plume::Node* picture = bird->getChildren().front().get();
        const plume::Node* shadow = picture->getChildren().front().get();
        // The picture must be the bird's first child and the shadow the picture's first child.
        // Subtracting their world positions gives the offset as seen on screen, with the bird's
        // rotation included. An offset fixed in the picture's own space would turn with the
        // heading and miss -30 degrees.
        const plume::Vec2 onScreen = shadow->convertToWorldSpaceAR({}) - picture->convertToWorldSpaceAR({});
        EXPECT_NEAR(std::atan2(onScreen.y, onScreen.x) * 180.f / 3.1415925f, -30.f, 0.5f) << heading;
    }
}

} // namespace
