// HuntingField.h -- the hunting field entered the way the game enters it, for tests that play there.
#pragma once

#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "support/GameHarness.h"

namespace plumewing::test {

// Goes to the hunting field and lets two frames pass, so that its scene has taken the stage; returns
// that scene (null if it did not come).
inline GameScene* enterHuntingField(GameHarness& game) {
    GameLogic::getInstance()->gotoSceneById(SCENE_GAME);
    game.stepFrames(2);
    return GameScene::existingScene();
}

} // namespace plumewing::test
