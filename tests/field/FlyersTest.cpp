// Coins, floating numbers and eggs: what a catch pays, when it is credited, and where things fly.
#include "engine/core/scene/Label.h"
#include "engine/core/scene/LabelAtlas.h"
#include "field/FieldHarness.h"
#include "field/FloatNum.h"
#include "field/FlyCoin.h"
#include "field/FlyEgg.h"
#include "support/ChildrenOf.h"
#include "toolkit/KTLabelUtils.h"

#include <gtest/gtest.h>

namespace {

using fieldtest::FieldHarness;
using plume::test::childrenOf;

// Steps engine time by hand and checks what flying coins, floating numbers and eggs do to the
// shared game data. Flyers start in one of three ways: a scene call, a placed bird being caught,
// or a coin created and added to the main layer directly. Where the moment of credit matters, a
// test stops once before the landing and once after it, which tells credit at launch from credit
// on arrival. Gold is compared with a reading taken at the start, while power, eggs and catches
// are compared with plain numbers and so need a field that starts them at zero.
TEST(Flyers, DoubleGoldMakesTwoCoinsAndShowsTheDoubledAmount) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    GameMainLayer* field = scene->getMainLayer();
    FieldHarness::holdSpawning();
    GameData::shareData()->goldMultiplier = 2;
    const unsigned gold = FieldHarness::gold();
    scene->addFlyCoin(5, {400.f, 300.f});
    const auto coins = childrenOf<FlyCoin>(field);
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(coins[0]->getPosition(), plume::Vec2(400.f, 300.f));
    EXPECT_EQ(coins[1]->getPosition(), plume::Vec2(420.f, 350.f));
    const auto numbers = childrenOf<FloatNum>(field);
    // The catch gets one number, not one for each coin, and it shows the whole doubled amount: 5 *
    // 2 = 10.
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->getPosition(), plume::Vec2(440.f, 300.f));
    const auto digits = childrenOf<plume::LabelAtlas>(numbers[0]);
    ASSERT_EQ(digits.size(), 1u);
    EXPECT_EQ(digits[0]->getString(), "10");

    // Each coin credits its own amount, and power with it, when it arrives.
    h.engine().advanceSeconds(1.0);
    EXPECT_EQ(FieldHarness::gold(), gold);
    h.engine().advanceSeconds(1.0);
    EXPECT_EQ(FieldHarness::gold(), gold + 10);
    EXPECT_EQ(GameData::shareData()->power, 10);
    EXPECT_TRUE(childrenOf<FloatNum>(field).empty()) << "the number is gone after its two seconds";
}

// Where the number stands on the screen, sign and digits.
plume::Rect screenBox(const FloatNum& number) {
    // Only the origin is converted to world space. The size is taken as it is, so the box holds
    // only while the number and its parents are neither scaled nor rotated.
    const plume::Rect own = number.getShownBox();
    const plume::Vec2 at = number.convertToWorldSpace(own.origin);
    return {at, own.size};
}

TEST(Flyers, NumbersOfCatchesInOnePlaceStandApartAndClearOfTheTextsOverTheSky) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    GameMainLayer* field = scene->getMainLayer();
    FieldHarness::holdSpawning();
    // A net full of birds: five catches paid at nearly the same point.
    for (int i = 0; i < 5; ++i) {
        // The catches lie 3 points apart, x from 500 to 512, so without spacing the numbers would
        // cover each other.
        scene->addFlyCoin(5 + i, {500.f + 3.f * static_cast<float>(i), 300.f});
    }
    const auto numbers = childrenOf<FloatNum>(field);
    ASSERT_EQ(numbers.size(), 5u);
    h.engine().advanceSeconds(1.0);
    for (std::size_t a = 0; a < numbers.size(); ++a) {
        for (std::size_t b = a + 1; b < numbers.size(); ++b) {
            EXPECT_FALSE(screenBox(*numbers[a]).intersectsRect(screenBox(*numbers[b])))
                << "numbers " << a << " and " << b << " rise over each other";
        }
    }

    // A hint over the sky just above a catch: the number does not rise into it.
    plume::Label* hint = KTLabelUtils::createLabelWithFontSizeAndColor("Tap the sky to fire!", 24.f);
    ASSERT_NE(hint, nullptr);
    hint->setPosition(300.f, 420.f);
    scene->addChild(hint, 50);
    // This box is in the scene's space and is compared with world boxes, so the scene has to stand
    // at the origin.
    const plume::Rect words = hint->getBoundingBox();
    // A number starts 40 to the right of its catch, so a catch at x 260 puts it at x 300, right
    // under the hint.
    scene->addFlyCoin(7, {300.f - 40.f, 380.f});
    FloatNum* below = childrenOf<FloatNum>(field).back();
    // Checking comes before advancing, so the last look is at 1.9 seconds, before the number's two
    // seconds are over and it is removed.
    for (int step = 0; step < 20; ++step) {
        EXPECT_FALSE(screenBox(*below).intersectsRect(words)) << "at step " << step;
        h.engine().advanceSeconds(0.1);
    }
}

TEST(Flyers, ShowCoinFliesAndSoundsButCreditsNothing) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    const unsigned gold = FieldHarness::gold();
    plume::RefPtr<FlyCoin> coin = FlyCoin::create({700.f, 500.f}, 50, true);
    scene->getMainLayer()->addChild(coin.get(), 4);
    h.engine().advanceSeconds(2.5);
    EXPECT_TRUE(coin->isArrived());
    // The sound proves that the landing ran, so the unchanged gold below is not just a coin still
    // in the air.
    EXPECT_EQ(h.audio().playCount("sound/effect_gettingcoin.mp3"), 1u);
    EXPECT_EQ(FieldHarness::gold(), gold);
    EXPECT_EQ(GameData::shareData()->power, 0);
}

TEST(Flyers, CoinStartingAtTheCounterStillWaitsASecond) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    const unsigned gold = FieldHarness::gold();
    // The target is stored as fractions of a 1136 by 640 screen. Starting on it leaves no distance
    // to fly, so the wait cannot come from the distance.
    const plume::Vec2 target{FlyCoin::kTarget.x * 1136.f, FlyCoin::kTarget.y * 640.f};
    plume::RefPtr<FlyCoin> coin = FlyCoin::create(target, 3, false);
    scene->getMainLayer()->addChild(coin.get(), 4);
    h.engine().advanceSeconds(0.95);
    EXPECT_FALSE(coin->isArrived());
    h.engine().advanceSeconds(0.1);
    EXPECT_TRUE(coin->isArrived());
    EXPECT_EQ(FieldHarness::gold(), gold + 3);
}

TEST(Flyers, CaughtEggCarrierSendsAnEggThatCountsOnArrival) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    GameMainLayer* field = scene->getMainLayer();
    field->setFormationMode(true);
    AnimalItem* carrier = FieldHarness::placeBird(11, {600.f, 400.f});
    carrier->catchAction(false);
    h.engine().advanceSeconds(1.3);
    ASSERT_EQ(childrenOf<FlyEgg>(field).size(), 1u);
    EXPECT_EQ(GameData::shareData()->eggCount, 0);
    h.engine().advanceSeconds(2.0);
    EXPECT_EQ(GameData::shareData()->eggCount, 1);
    EXPECT_TRUE(childrenOf<FlyEgg>(field).empty());
    EXPECT_EQ(h.audio().playCount("sound/effect_egg.wav"), 1u);
}

TEST(Flyers, CatchWithoutPayCountsAndPaysNothing) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    GameMainLayer* field = scene->getMainLayer();
    field->setFormationMode(true);
    AnimalItem* bird = FieldHarness::placeBird(6, {600.f, 400.f});
    bird->catchAction(true);
    // This is longer than the 1.3 seconds after which the egg test finds its flyer, so a payout
    // would have had time to appear.
    h.engine().advanceSeconds(1.5);
    EXPECT_TRUE(childrenOf<FlyCoin>(field).empty());
    EXPECT_EQ(GameData::shareData()->catchTotal, 0);
}

} // namespace
