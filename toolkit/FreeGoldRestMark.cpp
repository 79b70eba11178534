/*
 * Keeps a countdown over a button in step with the seconds RewardAdRest reports. Creation, the
 * per-frame update and a tap each read those seconds afresh and pass them to show(), the one place
 * where the text, its visibility and the button's tint follow the rest. The value last shown is
 * kept, and isResting() and getShownTime() answer from it without asking again.
 */
#include "toolkit/FreeGoldRestMark.h"

#include "engine/core/actions/Actions.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/RewardAdRest.h"

#include <cstdio>

namespace {

// of() finds the mark among the button's children by this tag, so no other child of the button may
// carry it.
constexpr int kMarkTag = 40517;
// The top bar's clock face yellow, outlined in the brown of the free-gold words.
constexpr plume::Color4B kTimeColor{248, 238, 98, 255};
constexpr plume::Color4B kTimeOutline{112, 40, 11, 255};
constexpr float kTimeFontSize = 30.f;
constexpr int kTimeOutlineWidth = 3;
constexpr plume::Color3B kDimmed{110, 110, 110};
constexpr plume::Color3B kLit{255, 255, 255};
constexpr float kHopSeconds = 0.12f;
constexpr float kHopScale = 1.35f;

// Minutes are not padded but seconds are: 65 gives "1:05" and 239 gives "3:59".
std::string minutesAndSeconds(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

} // namespace

FreeGoldRestMark* FreeGoldRestMark::attachTo(plume::MenuItemSprite* button, plume::Vec2 timePlace) {
    if (button == nullptr) {
        return nullptr;
    }
    FreeGoldRestMark* mark =
        plume::createWith<FreeGoldRestMark>(&FreeGoldRestMark::initOn, button, timePlace);
    if (mark) {
        // Above the button's pictures and words.
        button->addChild(mark, 10, kMarkTag);
    }
    return mark;
}

FreeGoldRestMark* FreeGoldRestMark::of(const plume::Node* button) {
    return button ? dynamic_cast<FreeGoldRestMark*>(button->getChildByTag(kMarkTag)) : nullptr;
}

bool FreeGoldRestMark::initOn(plume::MenuItemSprite* button, plume::Vec2 timePlace) {
    if (!Node::init()) {
        return false;
    }
    _button = button;
    const plume::Size size = button->getContentSize();
    _time = KTLabelUtils::createLabelWithSizeColorAndOutline("", kTimeFontSize, kTimeColor, kTimeOutlineWidth,
                                                             kTimeOutline);
    if (_time) {
        _time->setAnchorPoint({0.5f, 0.5f});
        _time->setPosition(size.width * timePlace.x, size.height * timePlace.y);
        _time->setVisible(false);
        addChild(_time);
    }
    scheduleUpdate();
    // _secondsShown starts at 0, so with no rest under way this returns at once and the button
    // keeps its own colour.
    show(RewardAdRest::secondsLeft());
    return true;
}

void FreeGoldRestMark::update(float) {
    show(RewardAdRest::secondsLeft());
}

void FreeGoldRestMark::show(int seconds) {
    if (seconds == _secondsShown) {
        return;
    }
    // The pictures are tinted only when the rest begins or ends: 240 to 239 changes just the text,
    // 1 to 0 lights them again.
    const bool restChanged = (seconds > 0) != (_secondsShown > 0);
    _secondsShown = seconds;
    if (_time) {
        _time->setString(seconds > 0 ? minutesAndSeconds(seconds) : std::string());
        _time->setVisible(seconds > 0);
    }
    if (restChanged) {
        const plume::Color3B look = seconds > 0 ? kDimmed : kLit;
        for (plume::Node* picture : {_button->getNormalImage(), _button->getSelectedImage()}) {
            if (picture) {
                picture->setColor(look);
            }
        }
    }
}

bool FreeGoldRestMark::refusesTap() {
    // Read again here, since the rest may have begun or ended after the last frame's update.
    show(RewardAdRest::secondsLeft());
    if (!isResting()) {
        return false;
    }
    if (_time) {
        // A second tap in mid-hop would otherwise start from a half-grown scale, with two hops
        // pulling at the same label.
        _time->stopAllActions();
        _time->setScale(1.f);
        _time->runAction(plume::Sequence::create(plume::ScaleTo::create(kHopSeconds, kHopScale),
                                                 plume::ScaleTo::create(kHopSeconds, 1.f)));
    }
    return true;
}

std::string FreeGoldRestMark::getShownTime() const {
    return _secondsShown > 0 ? minutesAndSeconds(_secondsShown) : std::string();
}
