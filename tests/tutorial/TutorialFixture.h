// TutorialFixture.h -- the game launched and the tutorial started from a recorded origin, as the
// main menu starts it, with the driver that plays it by touch.
#pragma once

#include "app/GameLogic.h"
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Scene.h"
#include "menus/MenuLayer.h"
#include "support/GameHarness.h"
#include "support/TutorialPlayer.h"
#include "tutorial/TutorialsLayer.h"

#include <gtest/gtest.h>

namespace plumewing::test {

class TutorialFixture : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.launch()); }

    // From the main menu on screen: its start button on the very first start (the tutorial then
    // leads to the map selection), or its help button (back to the menu). SCENE_NONE starts it the
    // way `--scene 4` does, with nothing recorded.
    void startTutorial(SCENE_ID origin) {
        MenuLayer* menu = nullptr;
        if (plume::Scene* scene = plume::Director::getInstance()->getRunningScene()) {
            for (const auto& child : scene->getChildren()) {
                menu = menu ? menu : dynamic_cast<MenuLayer*>(child.get());
            }
        }
        if (origin == SCENE_ROOM_SELECT) {
            ASSERT_NE(nullptr, menu);
            ASSERT_TRUE(GameData::shareData()->firstPlay);
            menu->startGameCallback(nullptr);
        } else if (origin == SCENE_MENU) {
            ASSERT_NE(nullptr, menu);
            menu->helpCallback(nullptr);
        } else {
            GameLogic::getInstance()->gotoSceneById(SCENE_TUTORIALS);
        }
        game.stepFrames(2);
        ASSERT_EQ(origin, GameLogic::getInstance()->getOriginSceneId());
        tutorial = player.layer();
        ASSERT_NE(nullptr, tutorial);
    }

    GameHarness game;
    TutorialPlayer player{game};
    TutorialsLayer* tutorial = nullptr;
};

} // namespace plumewing::test
