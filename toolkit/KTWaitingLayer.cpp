/*
 * Draws a dark layer with a message and a count of seconds, and attaches a panel listener without
 * handlers, so touches and the back key stop here. init() builds the labels, onEnter() starts a
 * one-second timer that calls waitLoop(), and onExit() stops it. The count is not set back, so a
 * layer that enters the stage again counts on from where it stood.
 */
#include "toolkit/KTWaitingLayer.h"

#include "engine/core/app/Director.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/LayerColor.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTPanelListener.h"

namespace {
constexpr std::uint8_t kCurtainAlpha = 220;
constexpr const char* kWaitTimer = "waitLoop";
} // namespace

KTWaitingLayer* KTWaitingLayer::create() {
    return plume::createWith<KTWaitingLayer>(&KTWaitingLayer::init);
}

bool KTWaitingLayer::init() {
    if (!plume::Layer::init()) {
        return false;
    }
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    addChild(plume::LayerColor::create(plume::Color4B{0, 0, 0, kCurtainAlpha}));
    _msgLabel = KTLabelUtils::createLabelWithFontSizeAndColor("", 28.f, kLabelDefaultColor);
    _countLabel = KTLabelUtils::createLabelWithFontSizeAndColor("0", 36.f, kLabelDefaultColor);
    // setMsg() and waitLoop() use the labels without testing them, so creation fails when either
    // is absent.
    if (_msgLabel == nullptr || _countLabel == nullptr) {
        return false;
    }
    _msgLabel->setPosition(win.width * 0.5f, win.height * 0.65f);
    _countLabel->setPosition(win.width * 0.5f, win.height * 0.5f);
    addChild(_msgLabel);
    addChild(_countLabel);
    KTPanelListener::attach(this);
    return true;
}

void KTWaitingLayer::setMsg(const std::string& text) {
    _msgLabel->setString(text);
}

void KTWaitingLayer::waitLoop(float) {
    ++_count;
    _countLabel->setString(std::to_string(_count));
}

void KTWaitingLayer::onEnter() {
    plume::Layer::onEnter();
    schedule([this](float dt) { waitLoop(dt); }, 1.f, kWaitTimer);
}

void KTWaitingLayer::onExit() {
    unschedule(kWaitTimer);
    plume::Layer::onExit();
}
