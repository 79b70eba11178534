// A shot is charged only when bullets leave, and odd tap sequences cost nothing and break nothing.
#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/input/EventDispatcher.h"
#include "field/Bullet.h"
#include "field/FieldHarness.h"
#include "field/SingleShotWeapon.h"
#include "field/Weapon.h"
#include "hud/GameBottomLayer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using fieldtest::FieldHarness;

// Sends touches to a quiet field and checks that gold is taken only when bullets are launched. The
// fixture keeps the scene, its main layer with the bullet list, and the bottom bar, through which
// the tests reach or replace the weapon. A typical test notes the gold, taps, and then reads the
// gold and the bullets. The gap between shots follows a clock that the tests move themselves, so
// taps sent without moving it count as the same instant. This point lies above the muzzle, where a
// tap fires.
constexpr plume::Vec2 kSky{700.f, 450.f};

class ShotCharging : public ::testing::Test {
  protected:
    // A failed fatal check here makes gtest skip the test body, which matters because the tests
    // use the weapon without checking it for null.
    void SetUp() override {
        scene = h.startQuietField();
        field = scene->getMainLayer();
        bar = scene->getBottomLayer();
        FieldHarness::holdSpawning();
        ASSERT_NE(bar->getWeapon(), nullptr);
    }

    // Begins and ends the touch at one point without moving the clock, so the caller alone decides
    // how far apart two shots are.
    void touchAt(int id, plume::Vec2 at) {
        h.engine().touchBegan(id, at);
        h.engine().touchEnded(id, at);
    }

    FieldHarness h;
    GameScene* scene = nullptr;
    GameMainLayer* field = nullptr;
    GameBottomLayer* bar = nullptr;
};

TEST_F(ShotCharging, TapBelowTheMuzzleTurnsTheCannonAndCostsNothing) {
    const unsigned gold = FieldHarness::gold();
    const int exp = GameData::shareData()->exp;
    const float before = bar->getWeapon()->getCannonSprite()->getRotation();
    touchAt(1, {900.f, 40.f});
    EXPECT_NE(bar->getWeapon()->getCannonSprite()->getRotation(), before) << "the cannon turns";
    EXPECT_EQ(FieldHarness::gold(), gold);
    EXPECT_EQ(GameData::shareData()->exp, exp);
    EXPECT_TRUE(field->getBullets().empty());
}

TEST_F(ShotCharging, CannonWithoutItsBulletOrNetPictureChargesNothing) {
    struct Case {
        int level;
        const char* missing;
    };
    // Each case uses its own level, matching the last digit of the picture's name, so the bullet
    // picture removed first is not the one the second case asks for.
    for (const Case& c : {Case{0, "bullet_0_0.png"}, Case{1, "net_0_1.png"}}) {
        bar->getWeapon()->setLevel(c.level);
        plume::SpriteFrameCache::getInstance().removeSpriteFrameByName(c.missing);
        // A full second is well past the 300 millisecond gap, so a refusal here can only be put
        // down to the missing picture.
        h.engine().clock().advanceMillis(1000);
        const unsigned gold = FieldHarness::gold();
        const int exp = GameData::shareData()->exp;
        touchAt(1, kSky);
        EXPECT_TRUE(field->getBullets().empty()) << c.missing;
        EXPECT_EQ(FieldHarness::gold(), gold) << "gold paid for a shot without " << c.missing;
        EXPECT_EQ(GameData::shareData()->exp, exp) << c.missing;
    }
}

TEST_F(ShotCharging, ShotsCloserThan300MillisecondsAreRefusedWithoutCharge) {
    const unsigned gold = FieldHarness::gold();
    touchAt(1, kSky);
    h.engine().clock().advanceMillis(299);
    touchAt(2, kSky);
    EXPECT_EQ(field->getBullets().size(), 1u);
    EXPECT_EQ(FieldHarness::gold(), gold - 1) << "the refused tap was charged";
    // This makes exactly 300 milliseconds since the first shot, which is enough. The refused tap
    // must not restart the gap, or this third tap would come only 1 millisecond after it and be
    // refused too.
    h.engine().clock().advanceMillis(1);
    touchAt(3, kSky);
    EXPECT_EQ(field->getBullets().size(), 2u);
    EXPECT_EQ(FieldHarness::gold(), gold - 2);
}

TEST_F(ShotCharging, GoldEqualToThePricePaysAndOneShortIsRefusedWithOnePrompt) {
    FieldHarness::setGold(1);
    touchAt(1, kSky);
    EXPECT_EQ(FieldHarness::gold(), 0u);
    EXPECT_EQ(field->getBullets().size(), 1u);
    EXPECT_EQ(FieldHarness::openPrompts(), 0);

    bar->getWeapon()->setLevel(3); // costs 4
    FieldHarness::setGold(3);
    // Waits out the gap between shots, so that the price, 4 against 3 gold, is what refuses this
    // tap.
    h.engine().clock().advanceMillis(400);
    touchAt(2, kSky);
    EXPECT_EQ(FieldHarness::gold(), 3u);
    EXPECT_EQ(field->getBullets().size(), 1u);
    EXPECT_EQ(h.audio().playCount("sound/effect_no_bullet.wav"), 1u);
    EXPECT_EQ(bar->getWeapon()->getLevel(), 0) << "the bet falls to the cheapest";
    EXPECT_EQ(FieldHarness::openPrompts(), 1);
}

TEST_F(ShotCharging, AThousandTapsWithoutGoldOpenOnePromptAndNeverReachTheField) {
    FieldHarness::setGold(0);
    for (int i = 0; i < 1000; ++i) {
        // The touch ids run through 0 to 6, so the result does not hang on one finger's id. The
        // first tap opens the prompt, and the other 999 have to stop there.
        h.engine().tap(kSky, i % 7);
        ASSERT_EQ(FieldHarness::gold(), 0u) << "tap " << i;
    }
    EXPECT_EQ(FieldHarness::openPrompts(), 1);
    EXPECT_EQ(h.audio().playCount("sound/effect_no_bullet.wav"), 1u)
        << "taps behind the prompt reached the cannon";
    EXPECT_TRUE(field->getBullets().empty());
}

TEST_F(ShotCharging, TapsFasterThanFramesLaunchOneShot) {
    const unsigned gold = FieldHarness::gold();
    // The clock stands still through all ten taps, so nine of them fall inside the 300 millisecond
    // gap although each has its own id.
    for (int id = 0; id < 10; ++id) {
        touchAt(id, kSky);
    }
    EXPECT_EQ(field->getBullets().size(), 1u);
    EXPECT_EQ(FieldHarness::gold(), gold - 1);
}

TEST_F(ShotCharging, ManyFingersAtOnceCountAsTheFirstOnly) {
    const unsigned gold = FieldHarness::gold();
    std::vector<plume::TouchPoint> fingers;
    fingers.reserve(5);
    for (int id = 0; id < 5; ++id) {
        // The fingers stand at x 300 to 700, on both sides of the cannon. Aiming at the last one
        // would turn it right, so the sign of the rotation shows which finger was taken.
        fingers.push_back({id, {300.f + 100.f * static_cast<float>(id), 400.f}});
    }
    auto* dispatcher = plume::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouches(plume::TouchPhase::Began, fingers);
    dispatcher->dispatchTouches(plume::TouchPhase::Ended, fingers);
    ASSERT_EQ(field->getBullets().size(), 1u);
    EXPECT_EQ(FieldHarness::gold(), gold - 1);
    EXPECT_LT(bar->getWeapon()->getCannonSprite()->getRotation(), 0.f) << "aimed at the first finger, left";
}

TEST_F(ShotCharging, TapsOnTheBarAndOnTheCannonWhileTheFanMovesFireNothing) {
    const unsigned gold = FieldHarness::gold();
    touchAt(1, {250.f, 15.f}); // the bar, between its buttons
    const plume::Rect cannon = bar->getCannonRect();
    const plume::Vec2 onCannon{cannon.getMidX(), cannon.getMidY()};
    touchAt(2, onCannon);
    EXPECT_TRUE(bar->isPickerOpen());
    EXPECT_TRUE(bar->isPickerMoving());
    // No time has passed since the fan began to open, so this tap and the next both arrive while
    // it moves. Neither may close it or fire.
    touchAt(3, onCannon);
    touchAt(4, kSky);
    EXPECT_TRUE(bar->isPickerOpen()) << "a tap during the opening closed the fan";
    EXPECT_EQ(FieldHarness::gold(), gold);
    EXPECT_TRUE(field->getBullets().empty());
}

TEST_F(ShotCharging, ThreeBulletCannonFiresAlongOneLineTwoOfThemDelayed) {
    bar->setWeapon(1, 0);
    h.engine().stepFrames(60); // the new cannon grows in
    touchAt(1, kSky);
    // All three bullets join the list at the tap, and the later two wait there. The second sets
    // off within 0.25 seconds, the third between 0.25 and 0.45.
    ASSERT_EQ(field->getBullets().size(), 3u);
    const auto& bullets = field->getBullets();
    EXPECT_TRUE(bullets[0]->isFlying());
    EXPECT_FALSE(bullets[1]->isFlying());
    EXPECT_FALSE(bullets[2]->isFlying());
    EXPECT_FALSE(bullets[1]->isOutofScene()) << "a waiting bullet is never out of the scene";
    for (const auto& b : bullets) {
        EXPECT_EQ(b->getBulletRotation(), bullets[0]->getBulletRotation());
    }
    h.engine().advanceSeconds(0.25);
    EXPECT_TRUE(bullets[1]->isFlying());
    EXPECT_FALSE(bullets[2]->isFlying());
    h.engine().advanceSeconds(0.2);
    EXPECT_TRUE(bullets[2]->isFlying());
}

TEST_F(ShotCharging, FanCannonFiresItsSideBulletsFirstAllAtOnce) {
    bar->setWeapon(3, 0);
    h.engine().stepFrames(60);
    // Half of the 1136 wide screen is 568, so the middle bullet goes nearly straight up and the
    // side bullets fall clearly to its right and left.
    touchAt(1, {568.f, 500.f});
    ASSERT_EQ(field->getBullets().size(), 3u);
    const auto& bullets = field->getBullets();
    // The centre bullet is last in the list, after the side bullets at +30 and -30 degrees.
    // Positive rotation is clockwise, so the first one leans right.
    const float centre = bullets[2]->getBulletRotation();
    EXPECT_NEAR(bullets[0]->getBulletRotation(), centre + 30.f, 1e-3f);
    EXPECT_NEAR(bullets[1]->getBulletRotation(), centre - 30.f, 1e-3f);
    for (const auto& b : bullets) {
        EXPECT_TRUE(b->isFlying());
    }
    EXPECT_GT(bullets[0]->getPositionX(), bullets[2]->getPositionX());
    EXPECT_LT(bullets[1]->getPositionX(), bullets[2]->getPositionX());
}

TEST(WeaponLevels, BetWrapsBothWaysAndEachChangePopsTheCannon) {
    FieldHarness h;
    Weapon* cannon = SingleShotWeapon::create(0, 1);
    ASSERT_NE(cannon, nullptr);
    // Holds a reference for the whole test, since this cannon is never added to a scene that would
    // keep it.
    plume::RefPtr<Weapon> keep(cannon);
    cannon->setLevel(4);
    // Levels run from 0 to 4, so one step up from 4 comes round to 0, and one step down from 0
    // goes back to 4.
    cannon->levelUp();
    EXPECT_EQ(cannon->getLevel(), 0);
    cannon->levelDow();
    EXPECT_EQ(cannon->getLevel(), 4);
    // Read straight after the change with no frame run in between, so this is the scale at which
    // the growing starts.
    EXPECT_EQ(cannon->getCannonSprite()->getScale(), 0.f) << "the cannon pops in from nothing";
}

} // namespace
