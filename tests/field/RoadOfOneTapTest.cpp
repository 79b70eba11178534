// A tap followed from the bottom bar to the gold counter: shot, bullet, net, catch, coin, credit.
#include "field/Bullet.h"
#include "field/FieldHarness.h"
#include "field/FlyCoin.h"
#include "field/Net.h"
#include "field/Weapon.h"
#include "hud/GameBottomLayer.h"

#include <gtest/gtest.h>

namespace {

using fieldtest::FieldHarness;

// Works out to (701.125, 25) in the 1136 by 640 field, the centre of the tap on the plus button.
constexpr plume::Vec2 kBetUp{0.6171875f * 1136.f, 0.0390625f * 640.f};

// Frames until `done` holds, at most `limit`; returns whether it came true.
template <typename Done> bool stepUntil(FieldHarness& h, Done done, int limit) {
    // The condition is tested before each frame, so one that already holds costs no frame. The
    // test after the loop catches a condition that comes true on the very last frame.
    for (int i = 0; i < limit && !done(); ++i) {
        h.engine().stepFrames(1);
    }
    return done();
}

TEST(RoadOfOneTap, TapBecomesGoldOnTheCounter) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    GameMainLayer* field = scene->getMainLayer();
    GameBottomLayer* bar = scene->getBottomLayer();
    ASSERT_NE(bar->getWeapon(), nullptr);
    field->setFormationMode(true); // no spawning while our bird is on the field

    // The bet goes up to 4 on the plus button: weapon 0 at level 4 costs 5 and always catches a kind-0.
    for (int i = 0; i < 4; ++i) {
        h.engine().tap(kBetUp);
    }
    ASSERT_EQ(bar->getWeapon()->getLevel(), 4);

    // The RefPtr keeps the bird alive after the field lets go of it, since the last check still
    // reads its parent.
    plume::RefPtr<AnimalItem> bird = FieldHarness::placeBird(0, {568.f, 400.f});
    GameData* data = GameData::shareData();
    const unsigned goldBefore = FieldHarness::gold();
    const int expBefore = data->exp;

    // The tap shares its x of 568 with the bird and lies just above it, so the straight shot has
    // to cross the bird on its way up.
    h.engine().tap({568.f, 420.f});
    EXPECT_EQ(FieldHarness::gold(), goldBefore - 5);
    EXPECT_EQ(data->exp, expBefore + 5);
    EXPECT_NEAR(bar->getWeapon()->getCannonSprite()->getRotation(), 0.f, 1e-3f) << "aimed straight up";
    ASSERT_EQ(field->getBullets().size(), 1u);
    EXPECT_EQ(h.audio().playCount("sound/effect_fire.mp3"), 1u);

    ASSERT_TRUE(stepUntil(
        h, [&] { return !field->getNets().empty(); }, 120))
        << "the bullet never met the bird";
    // Held by a RefPtr so that the net can be read regardless of when the field drops it. Its
    // strength of 4 matches the bet level set above.
    const plume::RefPtr<Net> net = field->getNets().front();
    EXPECT_EQ(net->getStrength(), 4.0f);
    EXPECT_NEAR(net->getPositionX(), 568.f, 1.f);
    ASSERT_TRUE(stepUntil(
        h, [&] { return field->getBullets().empty(); }, 10))
        << "a spent bullet stays";

    ASSERT_TRUE(stepUntil(
        h, [&] { return bird->isAnimalDead(); }, 30))
        << "the net did not catch";
    EXPECT_EQ(h.audio().playCount("sound/effect_hit.mp3"), 1u);
    EXPECT_EQ(data->catchTotal, 0) << "the catch counts when the struggle ends";

    ASSERT_TRUE(stepUntil(
        h, [&] { return data->catchTotal == 1; }, 90));
    EXPECT_EQ(data->catchCount[0], 1);
    EXPECT_EQ(FieldHarness::onField<FlyCoin>(), 1);
    EXPECT_EQ(h.audio().playCount("sound/effect_catch.mp3"), 1u);
    EXPECT_EQ(FieldHarness::gold(), goldBefore - 5) << "gold is credited on the coin's arrival";

    // The wait stops short of the coin's one second rest, so any credit seen here would have come
    // too early.
    h.engine().advanceSeconds(0.9);
    EXPECT_EQ(FieldHarness::gold(), goldBefore - 5) << "a coin rests a second before it flies";
    ASSERT_TRUE(stepUntil(
        h, [&] { return FieldHarness::onField<FlyCoin>() == 0; }, 90));
    // The shot cost 5 and the kind 0 bird pays 1, which leaves the player 4 below the start. Power
    // rises by the same 1 when the coin lands.
    EXPECT_EQ(FieldHarness::gold(), goldBefore - 4);
    EXPECT_EQ(data->power, 1);
    EXPECT_EQ(h.audio().playCount("sound/effect_gettingcoin.mp3"), 1u);
    const unsigned shown = goldBefore - 4;
    // Place 0 is the ones digit. With 1234 shown, place 2 gives a divisor of 100, then 1234 / 100
    // = 12 and 12 % 10 = 2.
    for (int place = 0; place < GameBottomLayer::kGoldDigits; ++place) {
        unsigned divisor = 1;
        for (int i = 0; i < place; ++i) {
            divisor *= 10;
        }
        EXPECT_EQ(bar->getGoldDigit(place), std::to_string(shown / divisor % 10)) << "digit " << place;
    }
    h.engine().stepFrames(6);
    EXPECT_EQ(bird->getParent(), nullptr) << "the caught bird leaves the field";
}

} // namespace
