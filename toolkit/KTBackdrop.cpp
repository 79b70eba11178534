/*
 * Centres a picture in the window and scales each axis separately, so its proportions may change.
 */
#include "toolkit/KTBackdrop.h"

#include "engine/core/app/Director.h"
#include "engine/core/scene/Sprite.h"

plume::Sprite* ktAddBackdrop(plume::Node* parent, const char* imageFile) {
    plume::Sprite* background = plume::Sprite::create(imageFile);
    if (!background) {
        return nullptr;
    }
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    const plume::Size size = background->getContentSize();
    background->setPosition(win.width * 0.5f, win.height * 0.5f);
    // An empty picture would divide by zero; otherwise one 500 wide in a window 1000 wide gets an
    // x scale of 2.
    if (size.width > 0.f && size.height > 0.f) {
        background->setScale(win.width / size.width, win.height / size.height);
    }
    parent->addChild(background, -1);
    return background;
}
