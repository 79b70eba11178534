/*
 * Sets up the tutorial's scene: the constructor chooses the music and the sprite sheets and init()
 * hands over the layer, so both are set by the time TutorialsLayer is created.
 */
#include "app/TutorialsScene.h"

#include "toolkit/PlatformHandler.h"
#include "tutorial/TutorialsLayer.h"

#include <array>

namespace {

constexpr std::array<SceneSheet, 7> kSheets{{
    {"res/tutorials.plist", "res/tutorials.png"},
    {"res/game_ui.plist", "res/game_ui.png"},
    {"res/fishs_0.plist", "res/fishs_0.png"},
    {"res/fishs_3.plist", "res/fishs_3.png"},
    {"res/weapon_0.plist", "res/weapon_0.png"},
    {"res/weapon_2.plist", "res/weapon_2.png"},
    {"res/super_weapon.plist", "res/super_weapon.png"},
}};

} // namespace

TutorialsScene::TutorialsScene() {
    setBgm("sound/bgm_map.mp3");
    loadSheets(kSheets);
}

TutorialsScene* TutorialsScene::create() {
    return plume::createWith<TutorialsScene>(&TutorialsScene::init);
}

bool TutorialsScene::init() {
    return initWithLayer(TutorialsLayer::create());
}

// The banner is hidden on each entry, after the base class has done its own entering.
void TutorialsScene::onEnter() {
    KTBaseScene::onEnter();
    PlatformHandler::setAdBannerVisible(false);
}
