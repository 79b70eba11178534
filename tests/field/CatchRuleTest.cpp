// The catch rule of one net: chance by strength, resistance and wealth; resistance worn down by
// quick nets and restored by pauses; the treasure kind's spray.
#include "engine/core/base/Ref.h"
#include "field/FieldHarness.h"
#include "field/FloatNum.h"
#include "field/FlyCoin.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using fieldtest::FieldHarness;

struct Trials {
    int caught = 0;
    int total = 0;
    double rate() const { return static_cast<double>(caught) / total; }
    // Half-width of a bound that a fair run leaves with odds of about one in a hundred thousand.
    static double bound(double p, int n) { return 4.5 * std::sqrt(p * (1.0 - p) / n); }
};

template <typename EachTrial> Trials runTrials(int kind, float strength, int n, EachTrial&& after) {
    Trials trials;
    for (int i = 0; i < n; ++i) {
        plume::RefPtr<AnimalItem> bird = AnimalItem::create(kind, 0.f, false);
        bird->initMoveArgs(WAY_LINE, 500.f, 300.f, 0.f);
        bird->catchByNet(strength);
        trials.caught += bird->isAnimalDead() ? 1 : 0;
        ++trials.total;
        after(i);
        if (i % 16 == 0) {
            plume::AutoreleasePool::getInstance().clear();
        }
    }
    plume::AutoreleasePool::getInstance().clear();
    return trials;
}

TEST(CatchRule, WeakNetOnTheSmallestBirdCatchesOneInFourAndAHalf) {
    FieldHarness h;
    FieldHarness::setGold(2000);
    FieldRandom::seed(20240601);
    constexpr int kTrials = 20000;
    const Trials trials = runTrials(0, 0.8f, kTrials, [](int) {});
    EXPECT_NEAR(trials.rate(), 0.24, Trials::bound(0.24, kTrials));
}

TEST(CatchRule, RichPlayerRarelyCatchesTheTreasureBird) {
    FieldHarness h;
    FieldHarness::setGold(500001);
    FieldRandom::seed(20240602);
    GameScene::shareScene();
    // Without a multiplier the spray pays and shows nothing: the trials measure the catch alone.
    GameData::shareData()->goldMultiplier = 0;
    constexpr int kTrials = 20000;
    const Trials trials = runTrials(19, 14.4f, kTrials, [](int) {});
    EXPECT_NEAR(trials.rate(), 0.01728, Trials::bound(0.01728, kTrials));
}

// Each coin is worth the net's strength in whole gold, and at least one: the weakest net (0.8) must
// not spray coins that pay nothing.
TEST(CatchRule, TreasureBirdSpraysEightPayoutsAtEveryNetCaughtOrNot) {
    struct Case {
        float strength;
        int coinAmount;
    };
    for (const Case c : {Case{14.4f, 14}, Case{0.8f, 1}}) {
        FieldHarness h;
        FieldHarness::setGold(500001);
        GameMainLayer* field = GameScene::shareScene()->getMainLayer();
        plume::RefPtr<AnimalItem> bird = AnimalItem::create(19, 0.f, false);
        bird->initMoveArgs(WAY_LINE, 500.f, 300.f, 0.f);
        // On the field, as every bird a net reaches is: its coins are laid on the field it is on.
        field->addChild(bird.get());
        for (int net = 1; net <= 3; ++net) {
            h.engine().clock().advanceMillis(2500);
            bird->catchByNet(c.strength);
            int coins = 0;
            for (const auto& child : field->getChildren()) {
                if (auto* coin = dynamic_cast<FlyCoin*>(child.get())) {
                    ++coins;
                    EXPECT_EQ(coin->getAmount(), c.coinAmount) << "strength " << c.strength;
                    EXPECT_LE(std::fabs(coin->getPositionX() - 500.f), 100.f);
                    EXPECT_LE(std::fabs(coin->getPositionY() - 300.f), 100.f);
                }
            }
            EXPECT_EQ(coins, 8 * net) << "strength " << c.strength;
        }
    }
}

// Steps of nets on one bird (kind 5, worth 10) with a strong net (17.25): each net within 2 s wears
// the resistance by 0.9^1.725; a pause of 1 to 2 s gives back 10 % per half second beyond the first;
// more than 2 s restores it fully. The resistance never exceeds the kind's value.
TEST(CatchRule, QuickNetsWearResistanceAndPausesRestoreIt) {
    FieldHarness h;
    plume::RefPtr<AnimalItem> bird = AnimalItem::create(5, 0.f, false);
    const float wear = std::pow(0.9f, 17.25f / 10.f);
    struct Step {
        int afterMillis;
        float expected;
    };
    const Step steps[] = {
        {5000, 10.f},                                            // fresh
        {500, 10.f * wear},                                      // quick: worn
        {900, 10.f * wear * wear},                               // still inside the first second: worn again
        {1200, 10.f * wear * wear * wear * 1.1f},                // 1.2 s: worn, then 10 % back
        {1700, 10.f * wear * wear * wear * wear * 1.1f * 1.21f}, // 1.7 s: 21 % back
        {2001, 10.f},                                            // beyond 2 s: full again
    };
    for (const Step& step : steps) {
        h.engine().clock().advanceMillis(step.afterMillis);
        bird->catchByNet(17.25f);
        EXPECT_NEAR(bird->getResistance(), std::fmin(step.expected, 10.f), 1e-3f)
            << "after " << step.afterMillis;
    }
}

TEST(CatchRule, RestoredResistanceNeverExceedsTheValue) {
    FieldHarness h;
    plume::RefPtr<AnimalItem> bird = AnimalItem::create(3, 0.f, false);
    bird->catchByNet(0.8f);
    h.engine().clock().advanceMillis(1600); // weak wear, 21 % back: would pass the value
    bird->catchByNet(0.8f);
    EXPECT_FLOAT_EQ(bird->getResistance(), 4.f);
}

} // namespace
