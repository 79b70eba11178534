/*
 * Builds the main menu scene: the constructor sets the music and loads the sheets, and init() then
 * creates the MenuLayer that draws from them.
 */
#include "app/MenuScene.h"

#include "menus/MenuLayer.h"
#include "toolkit/PlatformHandler.h"

#include <array>

namespace {

constexpr std::array<SceneSheet, 5> kSheets{{
    {"res/common.plist", "res/common.png", true},
    {"res/menu.plist", "res/menu.png"},
    // The level badge and the gold counter's plates, as the field shows them.
    {"res/game_ui.plist", "res/game_ui.png"},
    {nullptr, "imgs/menu_bg.png"},
    {nullptr, "imgs/title_en.png"},
}};

} // namespace

MenuScene::MenuScene() {
    setBgm("sound/bgm_menu.mp3");
    loadSheets(kSheets);
}

MenuScene* MenuScene::create() {
    return plume::createWith<MenuScene>(&MenuScene::init);
}

bool MenuScene::init() {
    return initWithLayer(MenuLayer::create());
}

// Hides the banner, which the hunt's scene turns on, and requests both kinds of advert on every
// entry to the menu.
void MenuScene::onEnter() {
    KTBaseScene::onEnter();
    PlatformHandler::setAdBannerVisible(false);
    PlatformHandler::loadRewardAd();
    PlatformHandler::loadInterstitial();
}
