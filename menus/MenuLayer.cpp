#include "menus/MenuLayer.h"

#include "toolkit/KTBackdrop.h"

MenuLayer* MenuLayer::create() {
    return plume::createWith<MenuLayer>(&MenuLayer::init);
}

bool MenuLayer::init() {
    if (!plume::Layer::init()) {
        return false;
    }
    ktAddBackdrop(this, "imgs/menu_bg.png");
    return true;
}
