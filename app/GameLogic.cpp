/*
 * Switches between scenes by id and keeps one shared GameLogic. A switch makes the new scene
 * first, hands it to the director, and only then drops the hunt and records the new id, so a
 * failure on the way changes nothing.
 */
#include "app/GameLogic.h"

#include "app/GameScene.h"
#include "app/MenuScene.h"
#include "app/RoomSelectScene.h"
#include "app/TutorialsScene.h"
#include "engine/core/app/Director.h"
#include "engine/core/base/Log.h"

namespace {

GameLogic* gInstance = nullptr;

KTBaseScene* makeScene(SCENE_ID id) {
    switch (id) {
    case SCENE_MENU:
        return MenuScene::create();
    case SCENE_GAME:
        return GameScene::shareScene();
    case SCENE_ROOM_SELECT:
        return RoomSelectScene::create();
    case SCENE_TUTORIALS:
        return TutorialsScene::create();
    case SCENE_NONE:
        break;
    }
    return nullptr;
}

} // namespace

GameLogic* GameLogic::getInstance() {
    if (gInstance == nullptr) {
        gInstance = new GameLogic();
        GameFlow::install(gInstance);
    }
    return gInstance;
}

// Each registration is withdrawn before the delete, so neither is left pointing at freed memory,
// and only if it is still this object: another one installed since stays.
void GameLogic::releaseInstance() {
    if (gInstance != nullptr && &GameDataNotices::get() == gInstance) {
        GameDataNotices::install(nullptr);
    }
    if (gInstance != nullptr && &GameFlow::get() == gInstance) {
        GameFlow::install(nullptr);
    }
    delete gInstance;
    gInstance = nullptr;
}

void GameLogic::gotoSceneById(SCENE_ID id) {
    // Asking for the scene already recorded as current does nothing, so a second request for
    // SCENE_GAME does not restart the hunt.
    if (id == _currentSceneId) {
        return;
    }
    if (id < SCENE_MENU || id > SCENE_TUTORIALS) {
        plume::log("Unknown Scene ID!");
        return;
    }
    KTBaseScene* scene = _sceneMaker != nullptr ? _sceneMaker(id) : makeScene(id);
    if (scene == nullptr) {
        // Handing the engine no scene would leave a black screen with no way back.
        plume::log("scene %d could not be made; the running scene stays", static_cast<int>(id));
        return;
    }
    plume::Director* director = plume::Director::getInstance();
    if (director->getRunningScene() == nullptr) {
        director->runWithScene(scene);
    } else {
        director->replaceScene(scene);
    }
    // Leaving the hunt drops its shared instance, so the next shareScene() builds a new field.
    // This comes after the null check above, since a failed switch must leave the hunt intact.
    if (_currentSceneId == SCENE_GAME) {
        GameScene::releaseScene();
    }
    _currentSceneId = id;
}

void GameLogic::setOriginSceneId(SCENE_ID id) {
    _originSceneId = id;
}

void GameLogic::backToOriginScene() {
    if (_originSceneId == SCENE_NONE) {
        // Started straight into a screen (a desktop start option): the way back is the main menu, not
        // a dead end.
        plume::log("no origin scene recorded; back to the main menu");
        gotoSceneById(SCENE_MENU);
        return;
    }
    gotoSceneById(_originSceneId);
}
