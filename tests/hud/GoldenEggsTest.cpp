// The golden-egg bonus over a running hunt: opening from the egg button, the rewards, the hammer and
// the opening, the one payment, modality (touches and the back key), and the ways it must not open.
#include "engine/core/assets/FileUtils.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerKeyboard.h"
#include "engine/core/input/Touch.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "field/FieldHarness.h"
#include "field/FlyCoin.h"
#include "hud/GameBottomLayer.h"
#include "hud/GoldenEgg.h"
#include "hud/GoldenEggsLayer.h"
#include "hud/TaskLayer.h"
#include "support/ChildrenOf.h"
#include "toolkit/KTExitableLayer.h"
#include "toolkit/KTTextManager.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using fieldtest::FieldHarness;

// Opens the golden-egg bonus over a running hunt and follows an egg from the tap that picks it to
// the coins on the field. Picking fixes the reward, the egg count drops when the amount is shown,
// and a closing tap launches the coins, so the tests check the data, the layer and the field at
// each of these stages. The egg count lives in the shared GameData, and changes to it are
// announced with dataChanged() so that the column's button follows.
class EggBonus : public ::testing::Test {
  protected:
    void SetUp() override {
        data = GameData::shareData();
        // The field must be running before the task column can be fetched from its scene. If the
        // column is missing, the fatal assertion makes the test framework skip the test body.
        scene = h.startQuietField();
        FieldHarness::holdSpawning();
        column = scene->getTaskLayer();
        ASSERT_NE(column, nullptr);
        h.engine().stepFrames(2);
    }

    // Null when no bonus is open, so the tests also use it as their check for open or closed.
    GoldenEggsLayer* openLayer() const { return plume::test::firstChildOf<GoldenEggsLayer>(scene); }

    // The middle of an egg's hit area, on the screen.
    static plume::Vec2 onEgg(const GoldenEgg* egg) {
        const plume::Rect area = egg->getHitArea();
        // The hit area is in the egg's own coordinates while taps are given in screen coordinates,
        // hence the conversion.
        return egg->convertToWorldSpace({area.getMidX(), area.getMidY()});
    }

    // Sends a real tap to the button's anchor point, so a disabled button or a layer lying over it
    // can stop the press.
    void pressEggButton() { h.engine().tap(column->getEggButton()->convertToWorldSpaceAR({})); }

    // Coins are looked up on the main layer, not on the bonus, so they can be counted after the
    // bonus has closed.
    std::vector<FlyCoin*> coins() const { return plume::test::childrenOf<FlyCoin>(scene->getMainLayer()); }

    FieldHarness h;
    GameData* data = nullptr;
    GameScene* scene = nullptr;
    TaskLayer* column = nullptr;
};

TEST_F(EggBonus, EveryRewardOfAThousandSeededOpeningsIsAHundredStepAndTheEggsDiffer) {
    std::set<int> seen;
    int screensOfOneAmount = 0;
    for (std::uint32_t seed = 0; seed < 1000; ++seed) {
        // A fresh seed for each opening makes any failing draw repeatable from the seed in the
        // message.
        FieldRandom::seed(seed);
        GoldenEggsLayer* layer = GoldenEggsLayer::showEggLayer();
        ASSERT_NE(layer, nullptr) << seed;
        std::set<int> onScreen;
        for (int i = 0; i < GoldenEggsLayer::kEggCount; ++i) {
            const int reward = layer->getEgg(i)->getReward();
            EXPECT_EQ(reward % 100, 0) << seed;
            EXPECT_GE(reward, 100) << seed;
            EXPECT_LE(reward, 1000) << seed;
            seen.insert(reward);
            onScreen.insert(reward);
        }
        // A set of size 1 means that all the eggs on this screen held the same amount.
        screensOfOneAmount += onScreen.size() == 1 ? 1 : 0;
        // A second bonus is refused while one is open, so each layer has to go before the next
        // seed opens its own.
        layer->removeFromParentAndCleanup(true);
        if (seed % 50 == 0) {
            // No frame is stepped in this loop, so the pool is emptied by hand now and then;
            // otherwise autoreleased objects would pile up over a thousand openings.
            plume::AutoreleasePool::getInstance().clear();
        }
    }
    EXPECT_EQ(seen.size(), 10u) << "every amount from 100 to 1000 comes up";
    // Four independent draws of ten amounts agree one time in a thousand.
    EXPECT_LT(screensOfOneAmount, 10);
}

TEST_F(EggBonus, HammerOpensTheChosenEggAndTheClosingTapPaysItsAmountOnce) {
    struct Case {
        int multiplier;
        std::size_t coins;
    };
    // Both rows play in the same hunt, so the second also shows that the bonus opens again after a
    // paid round.
    for (const Case& c : {Case{1, 1}, Case{2, 2}}) {
        data->goldMultiplier = c.multiplier;
        data->eggCount = 2;
        data->dataChanged();
        pressEggButton();
        GoldenEggsLayer* layer = openLayer();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(data->eggCount, 2) << "the egg is spent when its amount shows";

        h.engine().tap({568.f, 600.f}); // above the panel: no egg
        EXPECT_TRUE(layer->isPickingAllowed());
        GoldenEgg* chosen = layer->getEgg(2);
        h.engine().tap(onEgg(chosen));
        ASSERT_EQ(layer->getChosenEgg(), chosen);
        EXPECT_EQ(layer->getBonusGold(), chosen->getReward());
        EXPECT_FALSE(layer->isPickingAllowed());

        // Striking and opening: other eggs and other taps change nothing.
        h.engine().tap(onEgg(layer->getEgg(0)));
        // One second into the opening the amount is not ready, so the next tap must neither close
        // the bonus nor pay.
        h.engine().advanceSeconds(1.0);
        h.engine().tap({568.f, 320.f});
        EXPECT_EQ(layer->getChosenEgg(), chosen);
        EXPECT_TRUE(layer->getEgg(0)->isIntact());
        EXPECT_FALSE(layer->isRewardReady());
        EXPECT_EQ(openLayer(), layer);
        h.engine().advanceSeconds(1.0);
        ASSERT_TRUE(layer->isRewardReady());
        EXPECT_FALSE(chosen->isIntact());
        EXPECT_EQ(chosen->getShownAmount(), std::to_string(chosen->getReward()));
        EXPECT_EQ(data->eggCount, 1);

        // Copied now because the closing tap removes the layer, and its eggs with it.
        const int reward = chosen->getReward();
        const unsigned goldBefore = FieldHarness::gold();
        h.engine().tap({100.f, 500.f});
        EXPECT_EQ(openLayer(), nullptr);
        EXPECT_EQ(data->eggCount, 1);
        const std::vector<FlyCoin*> paid = coins();
        ASSERT_EQ(paid.size(), c.coins);
        // Doubling adds a coin instead of raising the amount: a reward of 300 at multiplier 2
        // flies as two coins of 300, 600 in all.
        for (FlyCoin* coin : paid) {
            EXPECT_EQ(coin->getAmount(), reward);
        }
        // The next tap is the field's again: a shot, charged at once, and no second payment.
        EXPECT_EQ(FieldHarness::gold(), goldBefore) << "the closing tap fires no shot";
        h.engine().tap({100.f, 500.f});
        const unsigned goldAfterShot = FieldHarness::gold();
        EXPECT_LT(goldAfterShot, goldBefore) << "the cannon fires again";
        h.engine().advanceSeconds(3.0);
        // Measured from the gold left after the shot, so the difference is exactly the payout. A
        // reward of 300 with two coins must add 600.
        EXPECT_EQ(FieldHarness::gold(), goldAfterShot + static_cast<unsigned>(reward * c.multiplier));
        EXPECT_EQ(data->eggCount, 1);
    }
}

TEST_F(EggBonus, NoTouchAndNoBackKeyReachesTheHuntWhileItIsOpen) {
    int touchesBelow = 0;
    plume::test::countTouchesReaching(scene->getMainLayer(), touchesBelow);
    int backKeysBelow = 0;
    auto* keys = plume::EventListenerKeyboard::create();
    keys->onKeyReleased = [&backKeysBelow](plume::EventKeyboard::KeyCode code, plume::Event*) {
        backKeysBelow += code == plume::EventKeyboard::KEY_BACK ? 1 : 0;
    };
    // Tied to the main layer's place in the scene graph, so the listener hears a key only if the
    // layers above let it through.
    plume::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        keys, scene->getMainLayer());
    data->eggCount = 1;
    data->dataChanged();
    ASSERT_NE(GoldenEggsLayer::showEggLayer(), nullptr);
    // The sky, the pause button, the top corner.
    for (plume::Vec2 at :
         {plume::Vec2{568.f, 100.f}, plume::Vec2{0.9248046875f * 1136.f, 0.065104164f * 640.f},
          plume::Vec2{1100.f, 600.f}}) {
        h.engine().tap(at);
    }
    EXPECT_EQ(touchesBelow, 0);
    // Two fingers on two eggs at once pick the first.
    GoldenEggsLayer* layer = openLayer();
    h.engine().touchBegan(1, onEgg(layer->getEgg(0)));
    h.engine().touchBegan(2, onEgg(layer->getEgg(3)));
    h.engine().touchEnded(1, onEgg(layer->getEgg(0)));
    // Both fingers are down before either lifts, so the second egg is refused although the first
    // touch has not ended.
    h.engine().touchEnded(2, onEgg(layer->getEgg(3)));
    EXPECT_EQ(layer->getChosenEgg(), layer->getEgg(0));
    EXPECT_TRUE(layer->getEgg(3)->isIntact());
    // Once the hammer falls the back key neither closes the bonus nor reaches the hunt.
    h.engine().pressBack();
    h.engine().stepFrames(2);
    EXPECT_EQ(backKeysBelow, 0);
    EXPECT_EQ(scene->getChildByTag(KTExitableLayer::kOverlayTag), nullptr) << "neither button nor key paused";
    EXPECT_EQ(openLayer(), layer) << "the back key does not close the bonus while it opens";
    h.engine().advanceSeconds(2.0);
    // This tap closes the bonus and is itself kept from the field, which is why the count below is
    // 1 and not 2.
    h.engine().tap({568.f, 320.f});
    EXPECT_EQ(openLayer(), nullptr);
    h.engine().tap({700.f, 400.f});
    h.engine().pressBack();
    EXPECT_EQ(touchesBelow, 1) << "the field hears taps again once the bonus is closed";
    EXPECT_EQ(backKeysBelow, 1);
}

TEST_F(EggBonus, WithoutEggsTheButtonIsOffAndNothingOpens) {
    data->eggCount = 0;
    data->dataChanged();
    EXPECT_FALSE(column->getEggButton()->isEnabled());
    pressEggButton();
    // Calls the handler directly, past the disabled button, to show that opening is refused there
    // as well.
    column->onEggBtn(nullptr);
    EXPECT_EQ(openLayer(), nullptr);
    EXPECT_EQ(data->eggCount, 0);
}

TEST_F(EggBonus, ASecondOpeningWhileOneIsOpenIsRefused) {
    // Three eggs, so the second opening cannot be refused for want of one.
    data->eggCount = 3;
    data->dataChanged();
    column->onEggBtn(nullptr);
    column->onEggBtn(nullptr);
    EXPECT_EQ(plume::test::childrenOf<GoldenEggsLayer>(scene).size(), 1u);
}

TEST_F(EggBonus, LeavingTheHuntWithTheBonusOpenKeepsTheEgg) {
    data->eggCount = 1;
    data->dataChanged();
    pressEggButton();
    GoldenEggsLayer* layer = openLayer();
    ASSERT_NE(layer, nullptr);
    h.engine().tap(onEgg(layer->getEgg(1)));
    h.engine().advanceSeconds(0.2); // mid-swing
    plume::RefPtr<plume::Scene> elsewhere = plume::Scene::create();
    // The scene is replaced first and the game's own hold on the field released after it, so the
    // field is no longer the running scene when it is let go.
    plume::Director::getInstance()->replaceScene(elsewhere.get());
    GameScene::releaseScene();
    h.engine().stepFrames(2);
    h.engine().tap({568.f, 320.f});
    // Longer than the whole opening takes; a step still pending from the strike would have spent
    // the egg by now.
    h.engine().advanceSeconds(3.0);
    EXPECT_EQ(data->eggCount, 1);
}

TEST_F(EggBonus, EggsThatCannotBeBuiltOpenNothingAndSpendNothing) {
    data->eggCount = 1;
    data->dataChanged();
    // An install without the egg sheet: nothing to draw the eggs from.
    plume::FileUtils& files = plume::FileUtils::getInstance();
    const std::vector<std::string> paths = files.getSearchPaths();
    files.setSearchPaths({std::filesystem::temp_directory_path().string()});
    // Purged after both changes of path: here so that a file already located is not served from
    // the cache, and below so that the failed lookups do not outlive the test.
    files.purgeCachedEntries();
    pressEggButton();
    files.setSearchPaths(paths);
    files.purgeCachedEntries();
    EXPECT_EQ(openLayer(), nullptr);
    EXPECT_EQ(data->eggCount, 1);
    EXPECT_TRUE(h.engine().logContains("the egg is kept"));
}

} // namespace

namespace {

// Expected words are fetched by key from the text manager, so the wording can change without
// breaking the test.
std::string textOf(const char* key) {
    return KTTextManager::getInstance()->getStringByName(key);
}

TEST_F(EggBonus, TheScreenSaysWhatToDoAndThatGoingBackKeepsTheEggAndStandsAboveTheCannon) {
    data->eggCount = 1;
    data->dataChanged();
    GoldenEggsLayer* layer = GoldenEggsLayer::showEggLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getTitle(), nullptr);
    ASSERT_NE(layer->getKeepWords(), nullptr);
    EXPECT_EQ(layer->getTitle()->getString(), textOf("egg_title"));
    EXPECT_EQ(layer->getKeepWords()->getString(), textOf("egg_keep"));
    EXPECT_TRUE(layer->getKeepWords()->isVisible());
    // Every egg stands clear above the cannon.
    const plume::Rect cannon = scene->getBottomLayer()->getCannonRect();
    for (int i = 0; i < GoldenEggsLayer::kEggCount; ++i) {
        // The point {0, 0} is the egg's lower left corner, so its bottom edge is compared with the
        // cannon's top.
        EXPECT_GT(layer->getEgg(i)->convertToWorldSpace({0.f, 0.f}).y, cannon.getMaxY()) << "egg " << i;
    }

    h.engine().tap(onEgg(layer->getEgg(2)));
    EXPECT_FALSE(layer->getKeepWords()->isVisible()) << "the back key no longer closes it";
    // The amount is ready two seconds after the pick; the extra half second is slack.
    h.engine().advanceSeconds(2.5);
    ASSERT_TRUE(layer->isRewardReady());
    EXPECT_EQ(layer->getTitle()->getString(), textOf("egg_collect"));
}

} // namespace
