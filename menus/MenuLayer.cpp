#include "menus/MenuLayer.h"

#include "engine/core/app/Director.h"
#include "engine/core/scene/Sprite.h"

MenuLayer* MenuLayer::create() {
    return plume::createWith<MenuLayer>(&MenuLayer::init);
}

bool MenuLayer::init() {
    if (!plume::Layer::init()) {
        return false;
    }
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    // A missing picture is logged by the sprite; the screen then stays empty rather than failing.
    if (plume::Sprite* background = plume::Sprite::create("imgs/menu_bg.png")) {
        const plume::Size size = background->getContentSize();
        background->setPosition(win.width * 0.5f, win.height * 0.5f);
        if (size.width > 0.f && size.height > 0.f) {
            background->setScale(win.width / size.width, win.height / size.height);
        }
        addChild(background, -1);
    }
    return true;
}
