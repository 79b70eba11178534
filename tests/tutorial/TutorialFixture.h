// TutorialFixture.h -- the game launched and the tutorial started from a recorded origin, as the
// main menu starts it, with the driver that plays it by touch.
#pragma once

#include "app/GameLogic.h"
#include "support/GameHarness.h"
#include "support/TutorialPlayer.h"
#include "tutorial/TutorialsLayer.h"

#include <gtest/gtest.h>

namespace plumewing::test {

class TutorialFixture : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.launch()); }

    // SCENE_NONE starts it the way `--scene 4` does, with nothing recorded.
    void startTutorial(SCENE_ID origin) {
        if (origin != SCENE_NONE) {
            GameLogic::getInstance()->setOriginSceneId(origin);
        }
        GameLogic::getInstance()->gotoSceneById(SCENE_TUTORIALS);
        game.stepFrames(2);
        tutorial = player.layer();
        ASSERT_NE(nullptr, tutorial);
    }

    GameHarness game;
    TutorialPlayer player{game};
    TutorialsLayer* tutorial = nullptr;
};

} // namespace plumewing::test
