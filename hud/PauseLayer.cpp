/*
 * Sets up the pause screen: the inherited rows come first, then a main menu button and a continue
 * button on the same panel. Both buttons are built by addButton, which ties each one to a method
 * of this class.
 */
#include "hud/PauseLayer.h"

#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/Sprite.h"
#include "toolkit/GameFlow.h"
#include "toolkit/KTButtonUtils.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/PlatformHandler.h"

namespace {

constexpr float kMusicRow = 0.7f;
constexpr float kSoundRow = 0.49f;
// A fraction of the panel's height. The buttons share this row at 0.3 and 0.7 of the width, evenly
// about the middle.
constexpr float kButtonRow = 0.22f;
constexpr plume::Color4B kButtonTextColor{145, 241, 255, 255};
constexpr plume::Color4B kButtonTextOutline{6, 25, 108, 255};

} // namespace

PauseLayer* PauseLayer::create() {
    return plume::createWith<PauseLayer>(&PauseLayer::init);
}

bool PauseLayer::init() {
    if (!initWithRows(kMusicRow, kSoundRow)) {
        return false;
    }
    addButton("str_main_menu", 0.3f, &PauseLayer::onMainMenu);
    _continue = addButton("str_continue", 0.7f, &PauseLayer::onContinue);
    // Reached only when the rows were built, so a pause screen that fails its setup asks for no
    // interstitial.
    PlatformHandler::showInterstitial();
    return true;
}

// Returns null when the button cannot be built, and the screen opens without it, so `_continue`
// may be null.
plume::MenuItem* PauseLayer::addButton(const char* textKey, float x,
                                       void (PauseLayer::*handler)(plume::Ref*)) {
    plume::MenuItemSprite* button = KTButtonUtils::createIconBtnWithLabel(
        "normal_btn_nor.png", "normal_btn_dow.png", KTTextManager::getInstance()->getStringByName(textKey),
        30.f, kButtonTextColor, 2, kButtonTextOutline, {0.5f, 0.5f},
        [this, handler](plume::Ref* sender) { (this->*handler)(sender); });
    if (button == nullptr) {
        return nullptr;
    }
    const plume::Size box = getPanel()->getContentSize();
    button->setPosition(box.width * x, box.height * kButtonRow);
    menu()->addChild(button);
    return button;
}

void PauseLayer::onMainMenu(plume::Ref*) {
    // A tap that comes while the layer is already quitting is dropped, so it cannot ask for the
    // menu scene again.
    if (quitting) {
        return;
    }
    KTSoundEngine::getInstance()->playEffect("sound/effect_button_in.mp3");
    onQuit();
    GameFlow::get().gotoSceneById(SCENE_MENU);
}

void PauseLayer::onContinue(plume::Ref* sender) {
    onCloseCallback(sender);
}
