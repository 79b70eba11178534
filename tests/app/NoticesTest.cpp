/*
 * Exercises the notices the game lays over the running scene: the achievement toast, the prompt
 * layers and the purchase curtain. The fixture writes its own texts, launches the game and
 * remembers the running scene. Each test then triggers a notice through GameData or GameLogic and
 * looks for the result among that scene's direct children. Time moves on through the harness, so
 * the tests can look at a notice midway through its animation. Gold is read back after each step,
 * and in the reward test also after a restart.
 */
#include "app/GameLogic.h"
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "support/ChildrenOf.h"
#include "support/GameHarness.h"
#include "toolkit/KTWaitingLayer.h"
#include "toolkit/PromptLayer.h"

#include <gtest/gtest.h>

namespace {

using plumewing::test::GameHarness;

class NoticesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.writeTextFile("ktgameinfo_en.plist", {
                                                      {"achieve_0", "First catch"},
                                                      {"achieve_info_0", "Catch a bird"},
                                                      {"prompt_1", "Not enough gold"},
                                                      {"prompt_3", "Not enough gold. Watch a video?"},
                                                      {"view_ad_str", "Watch"},
                                                      {"purchase_waiting", "Buying..."},
                                                      {"purchase_gold_success", "You bought %d gold"},
                                                      {"purchase_failed", "Purchase failed"},
                                                      {"info_ad_award", "You got %d gold"},
                                                  });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a failed launch never
        // reaches the code that uses `scene`.
        ASSERT_TRUE(game.launch());
        game.addDialogFixtureFrames();
        // The pointer is taken once and is not refreshed. A test that changes scene or restarts
        // must fetch it again; the reward test reads only GameData after its restart.
        scene = plume::Director::getInstance()->getRunningScene();
    }

    template <typename T> std::vector<T*> childrenOf() const { return plume::test::childrenOf<T>(scene); }

    // Returns the first label among the panel's direct children. Without one it returns an empty
    // string, so the text comparison fails instead of crashing.
    std::string promptText(PromptLayer* prompt) const {
        for (const auto& child : prompt->getPanel()->getChildren()) {
            if (auto* label = dynamic_cast<plume::Label*>(child.get())) {
                return label->getString();
            }
        }
        return {};
    }

    GameHarness game;
    plume::Scene* scene = nullptr;
};

TEST_F(NoticesTest, TheAchievementToastRisesRestsAndFadesWithoutBlockingTouches) {
    int tapsBelow = 0;
    plume::test::countTouchesReaching(scene, tapsBelow);

    GameData::shareData()->catchTotal = 1;
    GameData::shareData()->dataChanged();
    EXPECT_EQ(1u, game.audio().playCount("sound/effect_achievement.wav"));
    // Takes the last child, so nothing may be added to the scene between the notice and this line.
    plume::Sprite* toast = dynamic_cast<plume::Sprite*>(scene->getChildren().back().get());
    ASSERT_NE(nullptr, toast);
    EXPECT_EQ(20, toast->getLocalZOrder());
    EXPECT_EQ(plume::Vec2(0.5f, 1.f), toast->getAnchorPoint());
    // With the anchor on the top edge, y is the toast's top: it starts 45 below the screen and
    // rests at 320 + 45 = 365 in the 640-high design space.
    EXPECT_FLOAT_EQ(-45.f, toast->getPositionY()) << "just below the bottom edge";
    ASSERT_EQ(2u, toast->getChildrenCount());
    EXPECT_EQ("First catch", static_cast<plume::Label*>(toast->getChildren()[0].get())->getString());
    EXPECT_EQ("Catch a bird", static_cast<plume::Label*>(toast->getChildren()[1].get())->getString());

    game.advanceSeconds(1.5);
    EXPECT_NEAR(365.f, toast->getPositionY(), 0.5f) << "its top at mid-screen plus half its height: centred";
    // A spot of the menu with no button on it.
    game.tap({300.f, 200.f});
    EXPECT_EQ(1, tapsBelow) << "the toast does not take touches";
    // Running total without the tap: 1.5 + 1.9 = 3.4 s is still opaque, 3.75 s is mid-fade and
    // 4.05 s is past the end.
    game.advanceSeconds(1.9);
    EXPECT_EQ(255, toast->getOpacity()) << "resting";
    game.advanceSeconds(0.35);
    EXPECT_LT(toast->getOpacity(), 255);
    EXPECT_GT(toast->getOpacity(), 0);
    game.advanceSeconds(0.3);
    EXPECT_TRUE(childrenOf<plume::Sprite>().empty()) << "gone after 4 s";
}

TEST_F(NoticesTest, LackOfGoldOffersAVideoAndStaysUntilAButton) {
    GameData::shareData()->gold = 10u;
    EXPECT_FALSE(GameData::shareData()->reduceMoney(30));
    auto prompts = childrenOf<PromptLayer>();
    ASSERT_EQ(1u, prompts.size());
    PromptLayer* prompt = prompts[0];
    EXPECT_EQ(PROMPT_TYPE_BUTTON_CLOSE, prompt->getPromptType());
    EXPECT_EQ("Not enough gold. Watch a video?", promptText(prompt));
    game.advanceSeconds(1.0);
    game.tap({50.f, 50.f});
    // The centre of the 1136 x 640 design space, so this tap lands on the middle of the screen,
    // while the one before it is near a corner.
    game.tap({568.f, 320.f});
    game.advanceSeconds(5.0);
    ASSERT_EQ(1u, childrenOf<PromptLayer>().size()) << "only its buttons close it";

    // The action button: the second item of the panel's menu.
    plume::Menu* menu = nullptr;
    for (const auto& child : prompt->getPanel()->getChildren()) {
        // Keeps the first menu found; later children no longer change it.
        menu = menu ? menu : dynamic_cast<plume::Menu*>(child.get());
    }
    ASSERT_NE(nullptr, menu);
    ASSERT_EQ(2u, menu->getChildrenCount());
    plume::Node* action = menu->getChildren()[1].get();
    // Launching already made platform calls, so the record is emptied to count only what the
    // button sends.
    game.platform().clear();
    game.tap(menu->convertToWorldSpace(action->getPosition()));
    EXPECT_EQ(1u, game.platform().count("showRewardAd"));
    game.advanceSeconds(0.6);
    EXPECT_TRUE(childrenOf<PromptLayer>().empty());
}

TEST_F(NoticesTest, RewardVideosPayAtLeast100AndSaveAtOnce) {
    struct Case {
        int amount;
        unsigned paid;
    };
    for (const Case c : {Case{100, 100u}, Case{250, 250u}, Case{40, 100u}}) {
        const unsigned before = GameData::shareData()->gold.getValue();
        GameLogic::getInstance()->viewRewardAdHandler(true, c.amount);
        EXPECT_EQ(before + c.paid, GameData::shareData()->gold.getValue()) << c.amount;
        auto prompts = childrenOf<PromptLayer>();
        ASSERT_FALSE(prompts.empty());
        // Earlier prompts may still be open in later rounds, so the newest one is read from the
        // back.
        EXPECT_EQ("You got " + std::to_string(c.paid) + " gold", promptText(prompts.back()));
        EXPECT_EQ(PROMPT_TYPE_TAP_CLOSE, prompts.back()->getPromptType());
    }
    ASSERT_TRUE(game.restart(/*background=*/false));
    // 2000 at the start + 100 + 250 + 100 = 2450; the video worth 40 is raised to 100. The restart
    // skips the background save, so only gold saved at payment can survive.
    EXPECT_EQ(2450u, GameData::shareData()->gold.getValue());
}

TEST_F(NoticesTest, PurchaseResultsRemoveTheCurtainAndPayOnlyForKnownPacks) {
    GameLogic::showPurchaseWaitingLayer();
    auto* curtain = dynamic_cast<KTWaitingLayer*>(scene->getChildByTag(1044771));
    ASSERT_NE(nullptr, curtain);
    EXPECT_EQ(999, curtain->getLocalZOrder());
    EXPECT_EQ("Buying...", curtain->getMsgLabel()->getString());

    // A successful result for an unknown pack still has to lift the curtain, but it pays nothing
    // and opens no prompt.
    GameLogic::getInstance()->purchaseEndHandler(true, 4);
    EXPECT_TRUE(game.logContains("unknown gold pack 4"));
    EXPECT_EQ(nullptr, scene->getChildByTag(1044771));
    EXPECT_TRUE(childrenOf<PromptLayer>().empty());
    EXPECT_EQ(2000u, GameData::shareData()->gold.getValue());

    GameLogic::showPurchaseWaitingLayer();
    GameLogic::getInstance()->purchaseEndHandler(false, 1);
    EXPECT_EQ(nullptr, scene->getChildByTag(1044771));
    ASSERT_EQ(1u, childrenOf<PromptLayer>().size());
    EXPECT_EQ("Purchase failed", promptText(childrenOf<PromptLayer>()[0]));
    EXPECT_EQ(2000u, GameData::shareData()->gold.getValue());

    GameLogic::showPurchaseWaitingLayer();
    GameLogic::getInstance()->purchaseEndHandler(true, 1);
    // Pack 1 is worth 15000: 2000 + 15000 = 17000. The failed purchase before it added nothing.
    EXPECT_EQ(17000u, GameData::shareData()->gold.getValue());
    EXPECT_EQ("You bought 15000 gold", promptText(childrenOf<PromptLayer>().back()));
}

} // namespace
