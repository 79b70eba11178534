// Gold on its way to the counter when the player leaves the hunt: a catch, a task's prize or an
// opened golden egg is the player's once its coins fly, so it is credited exactly once and kept on
// disk whether the coins arrive, the player goes back to the menu, or the game ends first. A golden
// egg flying to the task column is kept the same way.
#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "field/AwardData.h"
#include "field/FlyCoin.h"
#include "field/FlyEgg.h"
#include "field/GameMainLayer.h"
#include "hud/GoldenEgg.h"
#include "hud/GoldenEggsLayer.h"
#include "hud/PauseLayer.h"
#include "hud/TaskLayer.h"
#include "support/ChildrenOf.h"
#include "support/GameHarness.h"
#include "support/PanelProbe.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

using plumewing::test::GameHarness;
using plumewing::test::openPanel;

struct Start {
    unsigned gold;
    int power;
};

Start now() {
    GameData* data = GameData::shareData();
    return {data->gold.getValue(), data->power};
}

class GoldInFlight : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.launch());
        enterField();
    }

    void enterField() {
        GameLogic::getInstance()->gotoSceneById(SCENE_GAME);
        game.stepFrames(2);
        scene = GameScene::existingScene();
        ASSERT_NE(scene, nullptr);
    }

    template <typename Flyer> int inFlight() const {
        return static_cast<int>(plume::test::childrenOf<Flyer>(scene->getMainLayer()).size());
    }
    int coinsInFlight() const { return inFlight<FlyCoin>(); }

    // The back key opens the pause panel (which saves), and its main menu button leaves the field.
    void leaveThroughThePausePanel() {
        game.pressBack();
        game.advanceSeconds(0.3);
        PauseLayer* panel = openPanel<PauseLayer>();
        ASSERT_NE(panel, nullptr);
        panel->onMainMenu(nullptr);
        game.stepFrames(2);
        ASSERT_EQ(GameScene::existingScene(), nullptr);
    }

  public:
    // Each source of gold, returning what its coins pay together.
    int catchABird() {
        scene->addFlyCoin(40, {700.f, 400.f});
        return 40;
    }

    int finishATask() {
        scene->getTaskLayer()->taskCompletedCallback(AwardData::create(300, 10));
        return 300;
    }

    int openAGoldenEgg() {
        GameData::shareData()->eggCount = 1;
        GoldenEggsLayer* layer = GoldenEggsLayer::showEggLayer();
        EXPECT_NE(layer, nullptr);
        if (layer == nullptr) {
            return 0;
        }
        GoldenEgg* egg = layer->getEgg(1);
        const plume::Rect area = egg->getHitArea();
        game.tap(egg->convertToWorldSpace({area.getMidX(), area.getMidY()}));
        game.advanceSeconds(2.2);
        EXPECT_TRUE(layer->isRewardReady());
        const int reward = layer->getBonusGold();
        game.tap({100.f, 500.f}); // closes the screen and pays
        EXPECT_EQ(GameData::shareData()->eggCount, 0) << "the egg is spent";
        return reward;
    }

  protected:
    GameHarness game;
    GameScene* scene = nullptr;
};

struct Source {
    const char* name;
    int (GoldInFlight::*pay)();
};

constexpr Source kSources[] = {
    {"a caught bird", &GoldInFlight::catchABird},
    {"a finished task", &GoldInFlight::finishATask},
    {"an opened golden egg", &GoldInFlight::openAGoldenEgg},
};

TEST_F(GoldInFlight, LeavingForTheMenuBeforeTheCoinsArriveCreditsThemOnceAndKeepsThemOnDisk) {
    for (const Source& source : kSources) {
        SCOPED_TRACE(source.name);
        const Start before = now();
        const int paid = (this->*source.pay)();
        ASSERT_GT(paid, 0);
        ASSERT_GT(coinsInFlight(), 0);
        EXPECT_EQ(now().gold, before.gold) << "the counter moves when the coins arrive";

        leaveThroughThePausePanel();
        EXPECT_EQ(now().gold, before.gold + static_cast<unsigned>(paid));
        EXPECT_EQ(now().power, before.power + paid);
        game.advanceSeconds(3.0);
        EXPECT_EQ(now().gold, before.gold + static_cast<unsigned>(paid)) << "credited once";

        // Kept by the pause panel's save while the coins flew: a process end right now keeps it.
        ASSERT_TRUE(game.restart(/*background=*/false));
        EXPECT_EQ(now().gold, before.gold + static_cast<unsigned>(paid));
        EXPECT_EQ(now().power, before.power + paid);
        enterField();
    }
}

TEST_F(GoldInFlight, TheGameEndingBeforeTheCoinsArriveKeepsThemOnDiskOnce) {
    for (const Source& source : kSources) {
        SCOPED_TRACE(source.name);
        const Start before = now();
        const int paid = (this->*source.pay)();
        ASSERT_GT(coinsInFlight(), 0);
        // The window closes: the background transition saves, then everything is torn down.
        ASSERT_TRUE(game.restart(/*background=*/true));
        EXPECT_EQ(now().gold, before.gold + static_cast<unsigned>(paid));
        EXPECT_EQ(now().power, before.power + paid);
        // And once more without a save in between: nothing more came from the coins torn down.
        ASSERT_TRUE(game.restart(/*background=*/true));
        EXPECT_EQ(now().gold, before.gold + static_cast<unsigned>(paid));
        enterField();
    }
}

TEST_F(GoldInFlight, CoinsThatArriveCreditOnArrivalOnlyAndLeavingAfterwardsAddsNothing) {
    for (const Source& source : kSources) {
        SCOPED_TRACE(source.name);
        const Start before = now();
        const int paid = (this->*source.pay)();
        game.advanceSeconds(3.0);
        ASSERT_EQ(coinsInFlight(), 0);
        EXPECT_EQ(now().gold, before.gold + static_cast<unsigned>(paid));
        EXPECT_EQ(now().power, before.power + paid);
        leaveThroughThePausePanel();
        EXPECT_EQ(now().gold, before.gold + static_cast<unsigned>(paid));
        ASSERT_TRUE(game.restart(/*background=*/true));
        EXPECT_EQ(now().gold, before.gold + static_cast<unsigned>(paid));
        enterField();
    }
}

TEST_F(GoldInFlight, ShowCoinsPayNothingWhetherTheyArriveOrTheFieldIsLeft) {
    const Start before = now();
    for (const bool arrive : {true, false}) {
        SCOPED_TRACE(arrive ? "arriving" : "left behind");
        scene->getMainLayer()->addChild(FlyCoin::create({700.f, 400.f}, 50, true), 4);
        game.advanceSeconds(arrive ? 3.0 : 0.2);
        leaveThroughThePausePanel();
        ASSERT_TRUE(game.restart(/*background=*/true));
        EXPECT_EQ(now().gold, before.gold);
        EXPECT_EQ(now().power, before.power);
        enterField();
    }
}

// How an egg's flight ends; each leaves the game on the menu or freshly started, after a save.
class EggInFlight : public GoldInFlight {
  public:
    void arrive() {
        game.advanceSeconds(3.0);
        ASSERT_EQ(inFlight<FlyEgg>(), 0);
        EXPECT_EQ(scene->getTaskLayer()->getEggCountLabel()->getString(),
                  std::to_string(GameData::shareData()->eggCount))
            << "the column shows the egg that arrived";
        leaveThroughThePausePanel();
    }
    void leaveForTheMenu() { leaveThroughThePausePanel(); }
    void endTheGame() { ASSERT_TRUE(game.restart(/*background=*/true)); }
};

struct EggEnd {
    const char* name;
    int heldBefore; // below zero as a damaged save leaves it, which the egg won starts again from
    void (EggInFlight::*end)();
};

constexpr EggEnd kEggEnds[] = {
    {"it arrives", 2, &EggInFlight::arrive},
    {"the player leaves for the menu", -3, &EggInFlight::leaveForTheMenu},
    {"the game ends", 0, &EggInFlight::endTheGame},
};

TEST_F(EggInFlight, AGoldenEggIsHeldExactlyOnceHoweverItsFlightEnds) {
    for (const EggEnd& end : kEggEnds) {
        SCOPED_TRACE(end.name);
        GameData::shareData()->eggCount = end.heldBefore;
        const int heldAfter = std::max(0, end.heldBefore) + 1;
        scene->addFlyEgg({700.f, 400.f});
        game.advanceSeconds(0.5);
        ASSERT_EQ(inFlight<FlyEgg>(), 1);
        EXPECT_EQ(GameData::shareData()->eggCount, end.heldBefore) << "the column counts it on arrival";

        (this->*end.end)();
        EXPECT_EQ(GameData::shareData()->eggCount, heldAfter);
        game.advanceSeconds(3.0);
        EXPECT_EQ(GameData::shareData()->eggCount, heldAfter) << "counted once";
        // On disk already: a process end now, without a save, keeps it, and adds nothing.
        ASSERT_TRUE(game.restart(/*background=*/false));
        EXPECT_EQ(GameData::shareData()->eggCount, heldAfter);
        enterField();
        EXPECT_TRUE(scene->getTaskLayer()->getEggButton()->isEnabled()) << "the egg kept can be opened";
    }
}

TEST_F(GoldInFlight, AnAchievementReachedAsTheFieldIsLeftIsToastedOnTheSceneThatFollows) {
    GameData* data = GameData::shareData();
    data->gold = 9990u; // the 10 000 gold award is one catch away
    const std::array<bool, kAchievementCount> before = data->achieved;
    catchABird();
    leaveThroughThePausePanel();
    int earned = -1;
    for (int i = 0; i < kAchievementCount; ++i) {
        earned =
            data->achieved[static_cast<std::size_t>(i)] != before[static_cast<std::size_t>(i)] ? i : earned;
    }
    ASSERT_GE(earned, 0) << "the gold that landed as the field was left earns the award";

    plume::Scene* menu = plume::Director::getInstance()->getRunningScene();
    plume::Sprite* toast = nullptr;
    for (const auto& child : menu->getChildren()) {
        auto* sprite = dynamic_cast<plume::Sprite*>(child.get());
        toast = sprite && sprite->getLocalZOrder() == 20 ? sprite : toast;
    }
    ASSERT_NE(toast, nullptr) << "the toast went with the field";
    game.advanceSeconds(1.6);
    EXPECT_GT(toast->getPositionY(), 0.4f * plume::Director::getInstance()->getWinSize().height)
        << "it rises";
    EXPECT_EQ(toast->getOpacity(), 255);
}

// The egg screen with its egg struck and its amount shown, the closing tap not yet given.
class ShownEgg : public GoldInFlight {
  public:
    int showAnAmount() {
        GameData::shareData()->eggCount = 1;
        GoldenEggsLayer* layer = GoldenEggsLayer::showEggLayer();
        EXPECT_NE(layer, nullptr);
        if (layer == nullptr) {
            return 0;
        }
        GoldenEgg* egg = layer->getEgg(1);
        const plume::Rect area = egg->getHitArea();
        game.tap(egg->convertToWorldSpace({area.getMidX(), area.getMidY()}));
        game.advanceSeconds(2.2);
        EXPECT_TRUE(layer->isRewardReady());
        return layer->getBonusGold();
    }
    void endTheGame() { ASSERT_TRUE(game.restart(/*background=*/true)); }
    void endTheGameUnsaved() { ASSERT_TRUE(game.restart(/*background=*/false)); }
    void leaveTheHunt() {
        GameLogic::getInstance()->gotoSceneById(SCENE_MENU);
        game.stepFrames(2);
    }
};

struct ShownEggEnd {
    const char* name;
    void (ShownEgg::*end)();
};

constexpr ShownEggEnd kShownEggEnds[] = {
    {"the game ends", &ShownEgg::endTheGame},
    {"the game is killed (the store saved at the amount)", &ShownEgg::endTheGameUnsaved},
    {"the hunt is left", &ShownEgg::leaveTheHunt},
};

TEST_F(ShownEgg, AnAmountOnceShownIsSpentAndPaidHoweverTheScreenEnds) {
    for (const ShownEggEnd& end : kShownEggEnds) {
        SCOPED_TRACE(end.name);
        const Start before = now();
        const int reward = showAnAmount();
        ASSERT_GT(reward, 0);
        EXPECT_EQ(GameData::shareData()->eggCount, 0) << "spent as the amount shows";
        if (end.end == &ShownEgg::endTheGameUnsaved) {
            GameData::shareData()->saveNecessaryData();
        }
        (this->*end.end)();
        EXPECT_EQ(GameData::shareData()->eggCount, 0) << "no egg left to draw again";
        EXPECT_EQ(now().gold, before.gold + static_cast<unsigned>(reward));
        EXPECT_EQ(now().power, before.power + reward);
        game.advanceSeconds(3.0);
        EXPECT_EQ(now().gold, before.gold + static_cast<unsigned>(reward)) << "paid once";
        ASSERT_TRUE(game.restart(/*background=*/true));
        EXPECT_EQ(now().gold, before.gold + static_cast<unsigned>(reward));
        EXPECT_EQ(GameData::shareData()->eggCount, 0);
        enterField();
    }
}

} // namespace
