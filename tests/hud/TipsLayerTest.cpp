// The tutorial's bubble: which side of its node it opens to, how far off it stands, which text it
// shows, and that each step's own entry decides the mirroring.
#include "hud/TipsLayer.h"

#include "engine/core/scene/Label.h"
#include "engine/core/scene/LayerColor.h"
#include "engine/core/scene/Sprite.h"
#include "support/GameHarness.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/KTTextureManager.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using plumewing::test::GameHarness;

class TipsLayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.launch());
        KTTextureManager::getInstance()->addTextureByPlistFile("res/tutorials.plist", "res/tutorials.png");
        tips = TipsLayer::create();
        ASSERT_NE(nullptr, tips);
        ASSERT_NE(nullptr, tips->getFrame());
        ASSERT_NE(nullptr, tips->getBody());
        ASSERT_NE(nullptr, tips->getLabel());
        keep = tips;
    }

    GameHarness game;
    TipsLayer* tips = nullptr;
    plume::RefPtr<TipsLayer> keep;
};

constexpr plume::Vec2 kTarget{500.f, 300.f};

struct Side {
    int step;
    bool opensRight;
    bool opensUp;
};

// The bubble opens away from its node: right or left, up or down, per step.
constexpr Side kSides[] = {
    {0, true, false},  {1, true, false},  {2, false, false}, {3, false, false}, {4, false, false},
    {5, false, false}, {6, false, false}, {7, false, false}, {8, false, true},  {9, false, true},
    {10, true, true},  {11, true, true},  {12, true, true},  {13, false, true}, {14, true, true},
    {15, true, true},  {16, false, true},
};

TEST_F(TipsLayerTest, EachStepOpensItsBubbleOnItsOwnSideThirtyPointsOffTheNode) {
    for (const Side& side : kSides) {
        tips->setTipString(side.step, kTarget);
        const plume::Rect box = tips->getFrame()->getBoundingBox();
        SCOPED_TRACE("step " + std::to_string(side.step));
        EXPECT_TRUE(tips->getFrame()->isVisible());
        // The corner next to the node stands 30 points off it on both axes.
        EXPECT_FLOAT_EQ(side.opensRight ? box.getMinX() : box.getMaxX(),
                        kTarget.x + (side.opensRight ? 30.f : -30.f));
        EXPECT_FLOAT_EQ(side.opensUp ? box.getMinY() : box.getMaxY(),
                        kTarget.y + (side.opensUp ? 30.f : -30.f));
        // The pointer art has its tip at the upper right: mirrored when the bubble opens right or up.
        EXPECT_EQ(side.opensRight, tips->getFrame()->isFlippedX());
        EXPECT_EQ(side.opensUp, tips->getFrame()->isFlippedY());
        EXPECT_EQ(side.opensRight, tips->getBody()->isFlippedX());
        EXPECT_EQ(side.opensUp, tips->getBody()->isFlippedY());
        EXPECT_FLOAT_EQ(side.opensRight ? 325.f : -10.f, tips->getBody()->getPositionX());
        EXPECT_FLOAT_EQ(side.opensUp ? 150.f : 30.f, tips->getBody()->getPositionY());
        const std::string key = "help_label_" + std::to_string(side.step);
        EXPECT_EQ(KTTextManager::getInstance()->getStringByName(key.c_str()), tips->getLabel()->getString());
        EXPECT_FALSE(tips->getLabel()->getString().empty());
    }
}

TEST_F(TipsLayerTest, StepZeroAndStepEightPutTheirCornersWhereTheTutorialPointsTo) {
    const plume::Vec2 levelBar{77.65f, 591.65f};
    tips->setTipString(0, levelBar);
    plume::Rect box = tips->getFrame()->getBoundingBox();
    EXPECT_FLOAT_EQ(levelBar.x + 30.f, box.getMinX()); // top-left corner
    EXPECT_FLOAT_EQ(levelBar.y - 30.f, box.getMaxY());
    EXPECT_GT(box.getMaxX(), levelBar.x); // to the right of and below the node
    EXPECT_LT(box.getMinY(), levelBar.y);

    const plume::Vec2 lightningProp{1058.3f, 360.f};
    tips->setTipString(8, lightningProp);
    box = tips->getFrame()->getBoundingBox();
    EXPECT_FLOAT_EQ(lightningProp.x - 30.f, box.getMaxX()); // bottom-right corner
    EXPECT_FLOAT_EQ(lightningProp.y + 30.f, box.getMinY());
    EXPECT_LT(box.getMinX(), lightningProp.x); // to the left of and above the node
    EXPECT_GT(box.getMaxY(), lightningProp.y);
}

TEST_F(TipsLayerTest, OnlyTheCurrentStepDecidesTheMirroring) {
    tips->setTipString(2, kTarget);
    tips->setTipString(10, kTarget);
    EXPECT_TRUE(tips->getFrame()->isFlippedX());
    EXPECT_TRUE(tips->getFrame()->isFlippedY());
    tips->setTipString(2, kTarget);
    EXPECT_FALSE(tips->getFrame()->isFlippedX());
    EXPECT_FALSE(tips->getFrame()->isFlippedY());
    EXPECT_FALSE(tips->getBody()->isFlippedX());
    EXPECT_FALSE(tips->getBody()->isFlippedY());
    EXPECT_FLOAT_EQ(kTarget.x - 30.f, tips->getFrame()->getBoundingBox().getMaxX());
}

TEST_F(TipsLayerTest, TheBubbleIsHiddenUntilTheFirstTipAndAStepOutsideTheTableChangesNothing) {
    EXPECT_FALSE(tips->getFrame()->isVisible());
    ASSERT_NE(nullptr, tips->getDimming());
    EXPECT_TRUE(tips->getDimming()->isVisible());
    for (int step : {-1, 17, 1000}) {
        tips->setTipString(step, kTarget);
        EXPECT_FALSE(tips->getFrame()->isVisible()) << step;
    }
    EXPECT_TRUE(game.logContains("tip of step 17"));
    tips->setTipString(5, kTarget);
    const plume::Vec2 shown = tips->getFrame()->getPosition();
    const std::string text = tips->getLabel()->getString();
    tips->setTipString(-3, {0.f, 0.f});
    EXPECT_EQ(shown, tips->getFrame()->getPosition());
    EXPECT_EQ(text, tips->getLabel()->getString());
}

} // namespace
