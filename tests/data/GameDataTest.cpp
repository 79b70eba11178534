/*
 * Runs GameData in a launched headless game and pins down its rules for money, listeners and
 * achievements. Setting a field starts no check by itself, so the tests set fields and then call
 * dataChanged(), or go through addMoney() and reduceMoney(), which tell the listeners on their
 * own. Results are read from the data, from the order in which node listeners were called, from
 * the prompts in the running scene and from the number of achievement sounds. The game has to be
 * launched before the shared data is fetched.
 */
#include "data/GameData.h"

#include "engine/core/app/Director.h"
#include "engine/core/scene/Node.h"
#include "engine/core/scene/Scene.h"
#include "support/ChildrenOf.h"
#include "support/GameHarness.h"
#include "toolkit/PromptLayer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using plumewing::test::GameHarness;

class GameDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.launch());
        game.addDialogFixtureFrames();
        data = GameData::shareData();
    }

    // Counts the prompts that are children of the running scene at this moment, so one that is
    // still up is counted again by the next call.
    std::size_t promptsShown() const {
        return plume::test::childrenOf<PromptLayer>(plume::Director::getInstance()->getRunningScene()).size();
    }

    GameHarness game;
    GameData* data = nullptr;
};

// A listener that is also a node, as every listener of the game is.
class CountingListener : public plume::Node, public KTDataChangeListener {
  public:
    static CountingListener* create() { return plume::createWith<CountingListener>(&CountingListener::init); }
    void datachangeHandler() override {
        ++calls;
        if (order != nullptr) {
            order->push_back(this);
        }
    }
    int calls = 0;
    // Borrowed and shared by several listeners, so that one vector shows the order across them;
    // null means only calls is kept. It has to outlive the last notification.
    std::vector<CountingListener*>* order = nullptr;

  protected:
    CountingListener() = default;
};

TEST_F(GameDataTest, FirstRunStartsWithTheFirstRunValues) {
    EXPECT_EQ(2000u, data->gold.getValue());
    EXPECT_EQ(300u, data->bestGold.getValue());
    EXPECT_EQ(1, data->level);
    EXPECT_EQ(0, data->exp);
    EXPECT_EQ((std::array<int, 5>{1, 0, 0, 0, 0}), data->weaponOwned);
    EXPECT_EQ((std::array<int, 5>{4, 4, 4, 4, 4}), data->propCount);
    EXPECT_EQ((std::array<int, 4>{1, 0, 0, 0}), data->mapState);
    for (bool earned : data->achieved) {
        EXPECT_FALSE(earned);
    }
    EXPECT_TRUE(data->firstPlay);
    EXPECT_FALSE(data->achievementSwitch18);
    EXPECT_TRUE(data->achievementSwitch24);
    EXPECT_EQ(0, data->currentMap);
    EXPECT_EQ(1, data->goldMultiplier);
    EXPECT_EQ(0, data->burstNetKind);
    // The -1 opens the first map at any level from 0 up; a level of 30 reaches the first three.
    EXPECT_EQ((std::array<int, 4>{-1, 10, 30, 100}), mapUnlockLevel);
    EXPECT_EQ(data, GameData::shareData());
}

TEST_F(GameDataTest, PaymentsAreRefusedWhenShortAndShowThePrompt) {
    data->gold = 500u;
    EXPECT_FALSE(data->reduceMoney(501));
    EXPECT_EQ(500u, data->gold.getValue());
    EXPECT_EQ(1u, promptsShown());
    // A price equal to the whole balance is still paid. The prompt count stays at 1 because the
    // earlier prompt is still up and no second one was added.
    EXPECT_TRUE(data->reduceMoney(500));
    EXPECT_EQ(0u, data->gold.getValue());
    EXPECT_EQ(1u, promptsShown());

    // Only 15 more fit below 2^32. Plain unsigned addition of 0x20 would wrap round to 0x10 and
    // leave the player with 16 gold.
    data->gold = 0xFFFFFFF0u;
    data->addMoney(0x20);
    EXPECT_EQ(0xFFFFFFFFu, data->gold.getValue()) << "income stops at the largest balance, never wraps";
    // Here 10 - 20 in unsigned arithmetic would become 4294967286.
    data->gold = 10u;
    data->addMoney(-20);
    EXPECT_EQ(0u, data->gold.getValue()) << "a negative income never wraps below zero";
    // Compared as unsigned numbers: a balance above 2^31 can pay a large price.
    data->gold = 3000000000u;
    // Read as a signed int, 3000000000 is -1294967296, and the payment would be refused as short.
    EXPECT_TRUE(data->reduceMoney(2000000000));
    EXPECT_EQ(1000000000u, data->gold.getValue());
}

TEST_F(GameDataTest, ListenersHearEveryChangeInOrderAndAreHeldWhileRegistered) {
    std::vector<CountingListener*> order;
    plume::RefPtr<CountingListener> first = CountingListener::create();
    plume::RefPtr<CountingListener> second = CountingListener::create();
    first->order = &order;
    second->order = &order;
    const unsigned before = first->getReferenceCount();

    data->addAListener(first.get());
    EXPECT_EQ(1, first->calls) << "a new listener is told the current values at once";
    EXPECT_EQ(before + 1, first->getReferenceCount());
    data->addAListener(second.get());
    // Drops the calls made by the registrations, so that order holds only what follows.
    order.clear();

    data->dataChanged();
    data->addMoney(5);
    ASSERT_TRUE(data->reduceMoney(5));
    EXPECT_FALSE(data->reduceMoney(1'000'000)) << "a refused payment tells nobody";
    // Three changes reach two listeners each, which makes six calls; the refused payment between
    // them adds none.
    EXPECT_EQ((std::vector<CountingListener*>{first.get(), second.get(), first.get(), second.get(),
                                              first.get(), second.get()}),
              order);

    data->removeAListener(first.get());
    // Removing a listener twice must release it only once, or the count would fall below before
    // and the RefPtr would be left with a dead object.
    data->removeAListener(first.get());
    EXPECT_EQ(before, first->getReferenceCount());
    order.clear();
    data->dataChanged();
    EXPECT_EQ((std::vector<CountingListener*>{second.get()}), order);
    // While registered, second is kept alive by the data, and its order pointer would then outlast
    // the vector of this test.
    data->removeAListener(second.get());
}

TEST_F(GameDataTest, BestGoldFollowsThePeak) {
    data->addMoney(6000); // 8000
    EXPECT_EQ(8000u, data->bestGold.getValue());
    ASSERT_TRUE(data->reduceMoney(7500));
    EXPECT_EQ(8000u, data->bestGold.getValue());
}

TEST_F(GameDataTest, EachAchievementIsEarnedOnceByItsCondition) {
    struct Case {
        int index;
        // Brings a first-run save to the condition by setting fields only; the test makes the pass
        // itself.
        void (*reach)(GameData&);
        std::vector<int> alsoEarned = {}; // conditions that the same change meets as well
    };
    // The alsoEarned lists show which conditions are thresholds. Gold of 1000001 also passes the
    // two lower gold marks, so entry 5 brings 3 and 4. Level 15 brings 6, which asks for more than
    // 1, but not 7, which asks for exactly 10.
    const Case cases[] = {
        {0, [](GameData& d) { d.catchTotal = 1; }},
        {1, [](GameData& d) { d.catchTotal = 1000; }},
        {2, [](GameData& d) { d.catchTotal = 100000; }},
        {3, [](GameData& d) { d.gold = 10001u; }},
        {4, [](GameData& d) { d.gold = 100001u; }, {3}},
        {5, [](GameData& d) { d.gold = 1000001u; }, {3, 4}},
        {6, [](GameData& d) { d.level = 2; }},
        {7, [](GameData& d) { d.level = 10; }, {6}},
        {8, [](GameData& d) { d.level = 15; }, {6}},
        {9, [](GameData& d) { d.level = 30; }, {6}},
        {10, [](GameData& d) { d.level = 40; }, {6}},
        {11, [](GameData& d) { d.level = 50; }, {6}},
        {12, [](GameData& d) { d.level = 60; }, {6}},
        {13, [](GameData& d) { d.level = 80; }, {6}},
        {14, [](GameData& d) { d.level = 99; }, {6}},
        {15, [](GameData& d) { d.tasksDone = 1; }},
        {16, [](GameData& d) { d.tasksDone = 10; }},
        {17, [](GameData& d) { d.tasksDone = 1000; }},
        {18, [](GameData& d) { d.achievementSwitch18 = true; }},
        {19, [](GameData& d) { d.eggCount = 10; }},
        {20, [](GameData& d) { d.weaponOwned[3] = 1; }},
        {21, [](GameData& d) { d.weaponOwned[4] = 1; }},
        {22,
         [](GameData& d) {
             d.weaponOwned = {1, 1, 1, 1, 1};
         },
         {20, 21}},
        {23, [](GameData& d) { d.catchCount[19] = 1; }},
        {24, [](GameData& d) { d.achievementSwitch24 = false; }},
        {25, [](GameData& d) { d.catchCount[0] = 1000; }},
        {26, [](GameData& d) { d.catchCount[7] = 500; }},
        {27, [](GameData& d) { d.catchCount[17] = 500; }},
        {28, [](GameData& d) { d.catchCount[11] = 500; }},
        {29, [](GameData& d) { d.catchCount[10] = 100; }},
        {30, [](GameData& d) { d.catchCount[9] = 100; }},
        {31, [](GameData& d) { d.catchCount[13] = 500; }},
        {32, [](GameData& d) { d.catchCount[5] = 500; }},
        {33, [](GameData& d) { d.catchCount[8] = 500; }},
    };
    // An achievement added without a case here stops the test.
    ASSERT_EQ(static_cast<std::size_t>(kAchievementCount), std::size(cases));
    for (const Case& c : cases) {
        ASSERT_TRUE(game.restart(false)); // back to the unchanged first-run save
        game.addDialogFixtureFrames();
        // Fetched again after each restart; the fixture's data pointer belongs to the run that has
        // ended.
        GameData& d = *GameData::shareData();
        // A pass over the untouched values shows that the entry is not earned before its condition
        // is reached.
        d.dataChanged();
        ASSERT_FALSE(d.achieved[static_cast<std::size_t>(c.index)]) << c.index;
        c.reach(d);
        game.audio().clear();
        d.dataChanged();
        std::vector<int> expected = c.alsoEarned;
        expected.push_back(c.index);
        // Every entry is compared, so an achievement earned by mistake fails as well as a missing
        // one.
        for (int i = 0; i < kAchievementCount; ++i) {
            const bool wanted = std::find(expected.begin(), expected.end(), i) != expected.end();
            EXPECT_EQ(wanted, d.achieved[static_cast<std::size_t>(i)])
                << "reaching " << c.index << ", entry " << i;
        }
        EXPECT_EQ(expected.size(), game.audio().playCount("sound/effect_achievement.wav")) << c.index;
        // The condition still holds in this second pass, so only the achieved flag keeps the sound
        // from playing again.
        d.dataChanged();
        EXPECT_EQ(expected.size(), game.audio().playCount("sound/effect_achievement.wav"))
            << "earned once: " << c.index;
    }
}

TEST_F(GameDataTest, EqualityAchievementsNeedATestWhileTheValueIsExact) {
    // The pass sees only 2, and entry 0 asks for exactly 1, so the first catch goes unnoticed.
    data->catchTotal = 1;
    data->catchTotal = 2; // jumped over without a pass
    data->dataChanged();
    EXPECT_FALSE(data->achieved[0]);

    data->gold = 10000u;
    data->dataChanged();
    EXPECT_FALSE(data->achieved[3]) << "exactly 10000 is not above 10000";
    data->addMoney(1);
    EXPECT_TRUE(data->achieved[3]);
}

TEST_F(GameDataTest, SeveralAchievementsOfOnePassToastInIndexOrder) {
    data->level = 10; // 6 (above 1) and 7 (equals 10)
    data->catchTotal = 1;
    data->dataChanged();
    EXPECT_TRUE(data->achieved[0]);
    EXPECT_TRUE(data->achieved[6]);
    EXPECT_TRUE(data->achieved[7]);
    // One pass gives one sound for each of the entries 0, 6 and 7.
    EXPECT_EQ(3u, game.audio().playCount("sound/effect_achievement.wav"));
}

} // namespace
