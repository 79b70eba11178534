// The ways out of the tutorial: the back key at every step, the exit button whatever is going on,
// the tap after the last step, and the main menu when nobody recorded where the tutorial came from.
#include "TutorialFixture.h"
#include "app/MenuScene.h"
#include "app/RoomSelectScene.h"
#include "engine/core/app/Director.h"
#include "tutorial/TutorialSteps.h"

#include <string>

namespace {

using plumewing::test::TutorialFixture;

plume::Scene* running() {
    return plume::Director::getInstance()->getRunningScene();
}

bool isOn(SCENE_ID scene) {
    switch (scene) {
    case SCENE_MENU:
        return dynamic_cast<MenuScene*>(running()) != nullptr;
    case SCENE_ROOM_SELECT:
        return dynamic_cast<RoomSelectScene*>(running()) != nullptr;
    default:
        return false;
    }
}

class BackKeyAtEveryStep : public TutorialFixture, public ::testing::WithParamInterface<int> {};

// After the first start the tutorial came from the map selection; from help, from the menu. Steps
// alternate between the two, so each origin is left from every kind of step.
TEST_P(BackKeyAtEveryStep, LandsOnTheOrigin) {
    const int step = GetParam();
    if (!TutorialsLayer::isStepTaught(step)) {
        GTEST_SKIP() << "step " << step << " is not taught on this platform";
    }
    const SCENE_ID origin = step % 2 == 0 ? SCENE_ROOM_SELECT : SCENE_MENU;
    startTutorial(origin);
    ASSERT_TRUE(player.playUntil(step));
    game.pressBack();
    game.stepFrames(2);
    EXPECT_TRUE(isOn(origin)) << "step " << step;
    EXPECT_EQ(origin, GameLogic::getInstance()->getCurrentSceneId());
    EXPECT_EQ(nullptr, player.layer());
}

INSTANTIATE_TEST_SUITE_P(Steps, BackKeyAtEveryStep,
                         ::testing::Range(kTutorialWelcomeStep, kTutorialEndStep + 1));

class LeavingTest : public TutorialFixture {};

TEST_F(LeavingTest, WithNoOriginRecordedTheBackKeyAndTheExitGoToTheMainMenu) {
    startTutorial(SCENE_NONE);
    ASSERT_TRUE(player.playUntil(3));
    game.pressBack();
    game.stepFrames(2);
    EXPECT_TRUE(isOn(SCENE_MENU));
    EXPECT_FALSE(game.logContains("Unknown Scene ID!"));

    GameLogic::getInstance()->gotoSceneById(SCENE_TUTORIALS);
    game.stepFrames(2);
    ASSERT_TRUE(player.playUntil(kTutorialEndStep));
    ASSERT_TRUE(player.completeStep());
    game.stepFrames(2);
    EXPECT_TRUE(isOn(SCENE_MENU));
}

// The exit button answers at once: before the first step, in the middle of a drag, and while the
// cannon fan is flying out and every other touch is refused.
TEST_F(LeavingTest, TheExitButtonLeavesWhateverTheTutorialIsDoing) {
    const plume::Vec2 exitButton{0.1f * 1136.f, 0.8f * 640.f};
    struct Case {
        int step;
        const char* doing;
    };
    for (const Case c :
         {Case{kTutorialWelcomeStep, "welcome"}, Case{6, "dragging"}, Case{14, "fan opening"}}) {
        SCOPED_TRACE(c.doing);
        startTutorial(SCENE_MENU);
        ASSERT_TRUE(player.playUntil(c.step));
        if (c.step == 6) {
            game.engine().touchBegan(3, player.handPoint());
            game.engine().touchMoved(3, {400.f, 300.f});
            ASSERT_TRUE(tutorial->isDragging());
        }
        if (c.step == 14) {
            game.tap(player.handPoint());
            ASSERT_TRUE(tutorial->isBusy());
        }
        game.engine().touchBegan(5, exitButton);
        // The button takes the touch for itself: the welcome does not move on.
        EXPECT_EQ(c.step, tutorial->getStep());
        game.engine().touchEnded(5, exitButton);
        game.stepFrames(2);
        EXPECT_TRUE(isOn(SCENE_MENU));
        EXPECT_GE(game.audio().playCount("sound/effect_button_out.wav"), 1u);
        if (c.step == 6) {
            game.engine().touchEnded(3, {400.f, 300.f}); // lifted after the tutorial has gone
            game.stepFrames(1);
        }
    }
}

} // namespace
