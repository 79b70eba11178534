/*
 * Builds the room selection scene: the constructor loads the art and names the same music file as
 * the menu, then init() adds the RoomSelectLayer.
 */
#include "app/RoomSelectScene.h"

#include "menus/RoomSelectLayer.h"
#include "toolkit/PlatformHandler.h"

#include <array>

namespace {

constexpr std::array<SceneSheet, 2> kSheets{{
    {"res/room_select.plist", "res/room_select.png"},
    {nullptr, "imgs/menu_bg.png"},
}};

} // namespace

RoomSelectScene::RoomSelectScene() {
    setBgm("sound/bgm_menu.mp3");
    loadSheets(kSheets);
}

RoomSelectScene* RoomSelectScene::create() {
    return plume::createWith<RoomSelectScene>(&RoomSelectScene::init);
}

bool RoomSelectScene::init() {
    return initWithLayer(RoomSelectLayer::create());
}

void RoomSelectScene::onEnter() {
    KTBaseScene::onEnter();
    // The hunt's scene shows the banner when entered, so it is hidden again here.
    PlatformHandler::setAdBannerVisible(false);
}
