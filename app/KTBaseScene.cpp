/*
 * The music starts after the base class's entry and stops before its exit.
 */
#include "app/KTBaseScene.h"

#include "toolkit/KTSoundEngine.h"

void KTBaseScene::onEnter() {
    plume::Scene::onEnter();
    KTSoundEngine::getInstance()->playBgm(_bgm, _bgmLoop);
}

void KTBaseScene::onExit() {
    KTSoundEngine::getInstance()->stopBgm(_bgm);
    plume::Scene::onExit();
}
