#include "app/MenuScene.h"

#include "app/PlatformHandler.h"
#include "menus/MenuLayer.h"
#include "toolkit/KTTextureManager.h"

MenuScene::MenuScene() {
    setBgm("sound/bgm_menu.mp3");
    KTTextureManager* textures = KTTextureManager::getInstance();
    textures->addTextureByPlistFile("res/common.plist", "res/common.png");
    textures->addTextureByPlistFile("res/menu.plist", "res/menu.png");
    textures->addTextureByImgFile("imgs/menu_bg.png");
    textures->addTextureByImgFile("imgs/title_en.png");
}

MenuScene::~MenuScene() {
    KTTextureManager* textures = KTTextureManager::getInstance();
    textures->removeTextureByPlistFile("res/menu.plist", "res/menu.png");
    textures->removeTextureByImgFile("imgs/menu_bg.png");
    textures->removeTextureByImgFile("imgs/title_en.png");
}

MenuScene* MenuScene::create() {
    return plume::createWith<MenuScene>(&MenuScene::init);
}

bool MenuScene::init() {
    if (!KTBaseScene::init()) {
        return false;
    }
    MenuLayer* layer = MenuLayer::create();
    if (layer == nullptr) {
        return false;
    }
    addChild(layer);
    return true;
}

void MenuScene::onEnter() {
    KTBaseScene::onEnter();
    PlatformHandler::setAdBannerVisible(false);
    PlatformHandler::loadRewardAd();
    PlatformHandler::loadInterstitial();
}
