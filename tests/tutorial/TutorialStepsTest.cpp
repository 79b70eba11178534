// What single steps of the tutorial do: which taps move on, the bet wrapping, a goal passed in one
// tick, the element put back after the welcome, the hand's hints replacing each other.
#include "tutorial/TutorialSteps.h"

#include "TutorialFixture.h"
#include "engine/core/scene/Sprite.h"
#include "field/AnimalItem.h"
#include "field/Bullet.h"
#include "field/Net.h"

#include <cmath>

namespace {

using plumewing::test::TutorialFixture;

class TutorialStepsTest : public TutorialFixture {
  protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        startTutorial(SCENE_ROOM_SELECT);
    }
    plume::Vec2 elementPoint(int step) const { return tutorial->getElement(step)->getPosition(); }
    // A live bird of the latest wave, well inside the sky.
    const AnimalItem* someBird() const {
        for (const auto& animal : tutorial->getAnimals()) {
            if (!animal->isAnimalDead() && animal->getPositionX() > 300.f && animal->getPositionX() < 900.f) {
                return animal.get();
            }
        }
        return nullptr;
    }
};

TEST_F(TutorialStepsTest, AnyTapMovesOnThroughTheFirstStepsButTheProps) {
    // The camera's step is passed over where the platform does not share.
    ASSERT_FALSE(TutorialsLayer::isStepTaught(kTutorialCameraStep));
    EXPECT_FALSE(tutorial->getElement(kTutorialCameraStep)->isVisible());
    for (const plume::Vec2 at : {plume::Vec2{5.f, 5.f}, plume::Vec2{1130.f, 630.f}, plume::Vec2{568.f, 320.f},
                                 plume::Vec2{200.f, 40.f}}) {
        const int before = tutorial->getStep();
        game.tap(at);
        EXPECT_EQ(before == 1 ? 3 : before + 1, tutorial->getStep()) << at.x << ", " << at.y;
    }
    ASSERT_EQ(4, tutorial->getStep());
    // At the props only the prop button moves on; the sky is shot at meanwhile.
    game.tap({300.f, 400.f});
    game.tap({1058.f, 100.f});
    EXPECT_EQ(4, tutorial->getStep());
    EXPECT_EQ(1u, tutorial->getBullets().size()); // the second tap came inside the shot spacing
    game.tap(elementPoint(4));
    EXPECT_TRUE(tutorial->isBusy());
    game.tap(elementPoint(4)); // refused while the column opens
    game.advanceSeconds(1.4);
    EXPECT_EQ(5, tutorial->getStep());
    for (int prop = 5; prop <= 9; ++prop) {
        EXPECT_FLOAT_EQ(1.f, tutorial->getElement(prop)->getScale()) << prop;
    }
}

TEST_F(TutorialStepsTest, TheWelcomeRaisesTheLevelBarAndLeavesTheBackgroundBehind) {
    auto behindEverything = [this] {
        int count = 0;
        for (const auto& child : tutorial->getChildren()) {
            count += child->getLocalZOrder() < 0 ? 1 : 0;
        }
        return count;
    };
    ASSERT_EQ(1, behindEverything());
    game.tap({568.f, 320.f});
    ASSERT_EQ(0, tutorial->getStep());
    EXPECT_EQ(1, behindEverything());
    EXPECT_EQ(7, tutorial->getElement(0)->getLocalZOrder());
    game.tap({568.f, 320.f});
    EXPECT_EQ(5, tutorial->getElement(0)->getLocalZOrder());
    EXPECT_EQ(7, tutorial->getElement(1)->getLocalZOrder());
}

struct BetCase {
    int step;
    int from;
    int to;
};

class BetStepTest : public TutorialStepsTest, public ::testing::WithParamInterface<BetCase> {};

TEST_P(BetStepTest, TheBetWrapsAtBothEnds) {
    const BetCase c = GetParam();
    ASSERT_TRUE(player.playUntil(c.step));
    tutorial->setWeapon(0, c.from);
    game.tap(player.handPoint());
    EXPECT_EQ(c.to, tutorial->getLevel());
    EXPECT_EQ(0, tutorial->getWeaponId());
    EXPECT_EQ(c.step + 1, tutorial->getStep());
}

INSTANTIATE_TEST_SUITE_P(Bets, BetStepTest,
                         ::testing::Values(BetCase{12, 0, 4}, BetCase{12, 2, 1}, BetCase{13, 4, 0},
                                           BetCase{13, 1, 2}));

class PassedGoalTest : public TutorialStepsTest, public ::testing::WithParamInterface<int> {};

// A beam straight up through a wave catches several birds in one tick: the goal of 2 is passed, not
// met, and the step must still end about half a second later.
TEST_P(PassedGoalTest, AGoalPassedInOneTickStillEndsTheStep) {
    const int step = GetParam();
    ASSERT_TRUE(player.playUntil(step));
    game.advanceSeconds(4.0); // the waves reach the middle of the sky
    game.tap(player.handPoint());
    ASSERT_EQ(1, tutorial->getProgress());
    const AnimalItem* bird = someBird();
    ASSERT_NE(nullptr, bird);
    tutorial->addLight({bird->getPositionX(), 64.f}, 0.f);
    tutorial->gameLoop(0.f);
    EXPECT_GT(tutorial->getProgress(), 2);
    for (int tick = 0; tick < 11 && tutorial->getStep() == step; ++tick) {
        tutorial->gameLoop(0.f);
    }
    EXPECT_EQ(step + 1, tutorial->getStep());
}

INSTANTIATE_TEST_SUITE_P(Steps, PassedGoalTest, ::testing::Values(5, 8));

// The volley's step also ends once its nets have gone, so a volley that falls on an empty stretch of
// sky cannot hold the player; the empty-sky count grows every tick and passes the goal.
TEST_F(TutorialStepsTest, TheNetVolleyEndsItsStepEvenWhenItCatchesNothing) {
    ASSERT_TRUE(player.playUntil(9));
    game.tap(player.handPoint());
    ASSERT_EQ(20u, tutorial->getNets().size());
    ASSERT_EQ(1, tutorial->getProgress());
    for (const auto& net : tutorial->getNets()) {
        net->fadeOutCallback(); // gone before any of them opened
    }
    tutorial->gameLoop(0.f);
    EXPECT_TRUE(tutorial->getNets().empty());
    EXPECT_EQ(2, tutorial->getProgress());
    tutorial->gameLoop(0.f);
    EXPECT_EQ(3, tutorial->getProgress());
    for (int tick = 0; tick < 10 && tutorial->getStep() == 9; ++tick) {
        tutorial->gameLoop(0.f);
    }
    EXPECT_EQ(10, tutorial->getStep());
}

TEST_F(TutorialStepsTest, AHintReplacesTheOneBeforeInsteadOfPilingUp) {
    plume::Node* hand = tutorial->getHand();
    plume::Node* circle = hand->getChildByTag(65329);
    plume::Node* picture = hand->getChildByTag(65330);
    ASSERT_NE(nullptr, circle);
    ASSERT_NE(nullptr, picture);
    for (int round = 0; round < 3; ++round) {
        tutorial->handDDragTips({900.f, 400.f});
        game.advanceSeconds(0.45); // part way through a slide
        tutorial->handTouchTips({300.f, 200.f}, "");
    }
    EXPECT_EQ(plume::Vec2(300.f, 200.f), hand->getPosition());
    EXPECT_EQ(plume::Vec2(0.f, 0.f), picture->getPosition());
    EXPECT_EQ(0u, picture->getNumberOfRunningActions());
    EXPECT_EQ(1u, circle->getNumberOfRunningActions());
    tutorial->handDDragTips({900.f, 400.f});
    tutorial->handDDragTips({900.f, 400.f});
    EXPECT_EQ(1u, picture->getNumberOfRunningActions());
    game.advanceSeconds(3.3); // three whole slides and returns
    EXPECT_NEAR(0.f, picture->getPositionX(), 1.f);
}

TEST_F(TutorialStepsTest, TheFanOpensAboveTheCannonAndClosesOnTheThirdButton) {
    ASSERT_TRUE(player.playUntil(14));
    game.tap(player.handPoint());
    game.advanceSeconds(1.3);
    ASSERT_EQ(15, tutorial->getStep());
    const int tags[] = {65297, 65298, 15, 65300, 65301};
    for (int i = 0; i < 5; ++i) {
        plume::Node* button = tutorial->getChildByTag(tags[i]);
        const float angle = (10.f + 40.f * static_cast<float>(i)) * 3.1415925f / 180.f;
        EXPECT_NEAR(568.f + std::cos(angle) * 256.f * 640.f / 768.f, button->getPositionX(), 0.5f) << i;
        EXPECT_NEAR(64.f + std::sin(angle) * 256.f * 640.f / 768.f, button->getPositionY(), 0.5f) << i;
        EXPECT_TRUE(button->isVisible());
        EXPECT_FLOAT_EQ(1.f, button->getScale());
    }
    EXPECT_EQ(7, tutorial->getElement(15)->getLocalZOrder());
    game.tap(player.handPoint());
    EXPECT_EQ(2, tutorial->getWeaponId());
    EXPECT_EQ(0, tutorial->getLevel());
    game.advanceSeconds(1.3);
    EXPECT_EQ(16, tutorial->getStep());
    EXPECT_FALSE(tutorial->isBusy());
    EXPECT_FLOAT_EQ(0.f, tutorial->getElement(15)->getScale());
}

} // namespace
