#include "app/RoomSelectScene.h"

#include "app/PlatformHandler.h"
#include "menus/RoomSelectLayer.h"
#include "toolkit/KTTextureManager.h"

RoomSelectScene::RoomSelectScene() {
    setBgm("sound/bgm_menu.mp3");
    KTTextureManager* textures = KTTextureManager::getInstance();
    textures->addTextureByPlistFile("res/room_select.plist", "res/room_select.png");
    textures->addTextureByImgFile("imgs/menu_bg.png");
}

RoomSelectScene::~RoomSelectScene() {
    KTTextureManager* textures = KTTextureManager::getInstance();
    textures->removeTextureByPlistFile("res/room_select.plist", "res/room_select.png");
    textures->removeTextureByImgFile("imgs/menu_bg.png");
}

RoomSelectScene* RoomSelectScene::create() {
    return plume::createWith<RoomSelectScene>(&RoomSelectScene::init);
}

bool RoomSelectScene::init() {
    if (!KTBaseScene::init()) {
        return false;
    }
    RoomSelectLayer* layer = RoomSelectLayer::create();
    if (layer == nullptr) {
        return false;
    }
    addChild(layer);
    return true;
}

void RoomSelectScene::onEnter() {
    KTBaseScene::onEnter();
    PlatformHandler::setAdBannerVisible(false);
}
