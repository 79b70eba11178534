/*
 * Shows a message box over the running scene: a dimmed background, a panel picture, a message and,
 * when given, a title and an action button. create() builds all of it; showPrompt() then adds the
 * layer to the scene and pops the panel up. Close button, back key, action button, tap and timer
 * all end in hideLayer(), which shrinks the panel and then removes the layer. They share the
 * _hiding flag, so the first to arrive closes the box and later ones do nothing.
 */
#include "toolkit/PromptLayer.h"

#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/base/Log.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/LayerColor.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "toolkit/FreeGoldRestMark.h"
#include "toolkit/KTButtonUtils.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTPanelListener.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/LabelFit.h"

namespace {

constexpr int kPromptZ = 10;
constexpr std::uint8_t kDimAlpha = 180;
constexpr float kPopInSeconds = 0.7f;
constexpr float kAutoCloseSeconds = 3.f;
constexpr float kHideSeconds = 0.5f;
constexpr float kHiddenScale = 0.1f;
// The title is centred on the panel and must end before the close button in its top right corner.
constexpr float kTitleRoom = 0.68f;
constexpr const char* kCloseSound = "sound/effect_button_out.wav";

constexpr plume::Color4B kTitleColor{249, 198, 65, 255};
constexpr plume::Color4B kTitleOutline{255, 100, 16, 255};
constexpr plume::Color4B kContentColor{92, 28, 26, 255};
constexpr plume::Color4B kButtonTextColor{145, 241, 255, 255};
constexpr plume::Color4B kButtonTextOutline{6, 25, 108, 255};

} // namespace

PromptLayer* PromptLayer::create(PROMPT_TYPE type, const std::string& content, const std::string& title,
                                 const std::string& buttonText) {
    return plume::createWith<PromptLayer>(&PromptLayer::initWithData, type, content, title, buttonText);
}

bool PromptLayer::initWithData(PROMPT_TYPE type, const std::string& content, const std::string& title,
                               const std::string& buttonText) {
    if (!plume::Layer::init()) {
        return false;
    }
    _promptType = type;
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    addChild(plume::LayerColor::create(plume::Color4B{0, 0, 0, kDimAlpha}), -1);

    _panel = plume::Sprite::createWithSpriteFrameName("prompt_bg.png");
    // The panel is the parent and the measure of everything placed below, so creation fails
    // without it. A title, message or button that cannot be made is merely left out.
    if (_panel == nullptr) {
        return false;
    }
    _panel->setPosition(win.width * 0.5f, win.height * 0.5f);
    addChild(_panel);
    const plume::Size box = _panel->getContentSize();

    plume::Menu* menu = plume::Menu::create();
    // With the menu at the panel's origin, the buttons can be placed by fractions of the panel's
    // size.
    menu->setPosition(0.f, 0.f);
    _panel->addChild(menu);
    if (plume::MenuItemSprite* close = KTButtonUtils::createIconBtn(
            "btn_close_nor.png", "btn_close_dow.png", "", [this](plume::Ref*) { closeCallback(); })) {
        close->setPosition(box.width * 0.91f, box.height * 0.88f);
        menu->addChild(close);
    }

    if (!title.empty()) {
        if (plume::Label* label = KTLabelUtils::createLabelWithSizeColorAndOutline(title, 60.f, kTitleColor,
                                                                                   2, kTitleOutline)) {
            label->setPosition(box.width * 0.5f, box.height * 0.9f);
            // On a panel 600 points wide the title gets 408 points and so ends at 504 at the
            // latest, while the close button is centred at 546.
            fitLabelToWidth(*label, box.width * kTitleRoom);
            _panel->addChild(label);
        }
    }

    plume::Label* message = KTLabelUtils::createLabelWithFontSizeAndColor(content, 26.f, kContentColor);
    if (message != nullptr) {
        message->setWidth(box.width * 0.75f);
        message->setPosition(box.width * 0.5f, box.height * 0.5f);
        _panel->addChild(message);
    }

    if (!buttonText.empty()) {
        if (message != nullptr) {
            // Hung from its top edge, a longer message grows down towards the button and not up
            // into the title.
            message->setAnchorPoint({0.5f, 1.f});
            message->setPosition(box.width * 0.5f, box.height * 0.76f);
        }
        if (plume::MenuItemSprite* action = KTButtonUtils::createIconBtnWithLabel(
                "normal_btn_nor.png", "normal_btn_dow.png", buttonText, 24.f, kButtonTextColor, 2,
                kButtonTextOutline, {0.5f, 0.5f}, [this](plume::Ref* sender) { onBtnCallback(sender); })) {
            action->setPosition(box.width * 0.5f, box.height * 0.2f);
            menu->addChild(action);
            _action = action;
        }
    }

    // The back key closes the box as its close button does, whatever the kind.
    KTPanelListener::attach(
        this, [this](plume::Touch* touch, plume::Event* event) { return onTouchBeganHandler(touch, event); },
        [this] { closeCallback(); });
    return true;
}

void PromptLayer::showPrompt() {
    plume::Scene* scene = plume::Director::getInstance()->getRunningScene();
    // Tested before showLayer(), so a prompt that cannot be shown makes no sound either.
    if (scene == nullptr) {
        plume::log("PromptLayer: no running scene to show the prompt on");
        return;
    }
    showLayer();
    scene->addChild(this, kPromptZ);
}

void PromptLayer::showLayer() {
    KTSoundEngine::getInstance()->playEffect(kCloseSound);
    _panel->setScale(0.f);
    plume::FiniteTimeAction* popIn = plume::EaseBackOut::create(plume::ScaleTo::create(kPopInSeconds, 1.f));
    // The wait starts when the pop-in ends: the box begins to shrink after 0.7 + 3 = 3.7 seconds
    // and is removed 0.5 seconds later, unless something closes it sooner.
    if (_promptType == PROMPT_TYPE_AUTO_CLOSE) {
        _panel->runAction(plume::Sequence::create(popIn, plume::DelayTime::create(kAutoCloseSeconds),
                                                  plume::CallFunc::create(this, &PromptLayer::hideLayer)));
    } else {
        _panel->runAction(popIn);
    }
}

void PromptLayer::hideLayer() {
    // A prompt closes once: a second tap or the auto-close arriving while it shrinks changes nothing.
    if (_hiding) {
        return;
    }
    _hiding = true;
    // A pop-in still running would pull the scale against the shrinking, and a pending auto-close
    // has no more use, so both are stopped first.
    _panel->stopAllActions();
    // The layer is removed only as the last step. Until then it stays in the scene and goes on
    // claiming touches, so nothing below reacts during the half second of shrinking.
    _panel->runAction(
        plume::Sequence::create(plume::EaseBackIn::create(plume::ScaleTo::create(kHideSeconds, kHiddenScale)),
                                plume::CallFunc::create([this] { removeFromParentAndCleanup(true); })));
}

void PromptLayer::closeCallback() {
    // hideLayer() makes the same test, but by then the sound would have been played again.
    if (_hiding) {
        return;
    }
    KTSoundEngine::getInstance()->playEffect(kCloseSound);
    hideLayer();
}

void PromptLayer::onBtnCallback(plume::Ref*) {
    // Once the prompt is going away its buttons are dead, so the action cannot run twice.
    if (_hiding) {
        return;
    }
    // When the button's rest mark refuses the tap, the call ends before the sound and the hiding,
    // so the box stays open and the button can be tapped again later.
    if (FreeGoldRestMark* rest = FreeGoldRestMark::of(_action); rest && rest->refusesTap()) {
        return;
    }
    KTSoundEngine::getInstance()->playEffect(kCloseSound);
    // Hiding comes first so that _hiding is already set if the callback leads back to this prompt.
    // The callback runs at once, while the box is still shrinking, not after it has gone.
    hideLayer();
    if (_btnCallback) {
        _btnCallback();
    }
}

bool PromptLayer::onTouchBeganHandler(plume::Touch*, plume::Event*) {
    // For this kind, a touch that reaches the layer closes it, on the panel as well as beside it,
    // and without the closing sound. Other kinds only claim the touch.
    if (_promptType == PROMPT_TYPE_TAP_CLOSE) {
        hideLayer();
    }
    return true;
}
