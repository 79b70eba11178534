/*
 * Takes a prop button from the touch to the end of its cooldown. onTouchBeganHandle() either
 * spends a prop at once or picks up the range marker, which onTouchEndedHandle() turns into a
 * burst. Both ways meet in useOne(), which lowers the count in the shared GameData, and in
 * startCooldown(), whose end arrives in timeEndCallback(). A change of the data comes back through
 * datachangeHandler(), which redraws the count and the look. _touching, _cooling and _empty decide
 * whether the next touch is taken.
 */
#include "hud/SkillButton.h"

#include "data/GameData.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/base/Log.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerTouch.h"
#include "engine/core/input/Touch.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/ProgressTimer.h"
#include "engine/core/scene/Sprite.h"
#include "field/FieldServices.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTSoundEngine.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kClockFrame = "btn_prop_bg.png";
constexpr const char* kRangeFrame = "skill_effect_range.png";
constexpr const char* kSoundIn = "sound/effect_button_in.mp3";
constexpr int kClockZ = 1;
constexpr int kCountZ = 10;
// Marks the cooldown action, so that it can be found and stopped on the clock or, where there is
// no clock, on the button itself.
constexpr int kCooldownTag = 0x5C11;
constexpr float kRangeTurnSeconds = 4.f;
constexpr float kCountFontSize = 30.f;
constexpr plume::Color4B kCountColor{255, 245, 93, 255};
constexpr plume::Color4B kCountOutline{111, 38, 18, 255};
constexpr int kCountOutlineWidth = 2;
// The count's art was drawn for a 76-point button.
constexpr float kCountDesignWidth = 76.f;

// Guards the arrays indexed by prop: the counts in GameData, kCooldownSeconds and kRangeRadius.
// _index takes a new value only after this check.
bool validIndex(int index) {
    return index >= 0 && index < SkillButton::kPropKinds;
}

std::string propFrame(int index, const char* look) {
    char name[32];
    std::snprintf(name, sizeof name, "btn_prop_%d_%s.png", index, look);
    return name;
}

int heldCount(int index) {
    return GameData::shareData()->propCount[static_cast<std::size_t>(index)];
}

} // namespace

SkillButton* SkillButton::create(int index) {
    return plume::createWith<SkillButton>(&SkillButton::initWithIndex, index);
}

SkillButton::~SkillButton() = default;

// Prop 2, for example, looks for btn_prop_2_nor.png and btn_prop_2_dis.png. The result speaks for
// the first only; the second may be missing, and initDisplayStyle() then keeps the normal look.
bool SkillButton::takeFrames(int index) {
    auto& frames = plume::SpriteFrameCache::getInstance();
    _normalFrame = frames.getSpriteFrameByName(propFrame(index, "nor"));
    _emptyFrame = frames.getSpriteFrameByName(propFrame(index, "dis"));
    return _normalFrame != nullptr;
}

bool SkillButton::initWithIndex(int index) {
    if (!Node::init()) {
        return false;
    }
    if (!validIndex(index)) {
        plume::log("there is no prop %d; no button for it", index);
        return false;
    }
    _index = index;
    takeFrames(index);
    _button = _normalFrame ? plume::Sprite::createWithSpriteFrame(_normalFrame.get()) : nullptr;
    if (_button) {
        addChild(_button);
    }
    if (plume::Sprite* face = plume::Sprite::createWithSpriteFrameName(kClockFrame)) {
        _clock = plume::ProgressTimer::create(face);
        _clock->setType(plume::ProgressTimer::Type::RADIAL);
        _clock->setPercentage(0.f);
        addChild(_clock, kClockZ);
    }
    const plume::Size size = getBtnSize();
    // In the button's own space, centred on its origin: a 76 by 76 picture gives a rectangle from
    // -38 to 38 both ways.
    _touchRect = plume::Rect(-size.width / 2.f, -size.height / 2.f, size.width, size.height);
    _countLabel = KTLabelUtils::createLabelWithSizeColorAndOutline("0", kCountFontSize, kCountColor,
                                                                   kCountOutlineWidth, kCountOutline);
    if (_countLabel) {
        _countLabel->setAnchorPoint({1.f, 0.f});
        _countLabel->setPosition(size.width / 2.f, -size.height / 2.f);
        // The count grows with the button: on a picture 114 points wide the scale is 114 / 76 =
        // 1.5.
        _countLabel->setScale(size.width / kCountDesignWidth);
        addChild(_countLabel, kCountZ);
    }
    initDisplayStyle();

    auto* listener = plume::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](plume::Touch* t, plume::Event* e) { return onTouchBeganHandle(t, e); };
    listener->onTouchMoved = [this](plume::Touch* t, plume::Event* e) { onTouchMovedHandle(t, e); };
    listener->onTouchEnded = [this](plume::Touch* t, plume::Event* e) { onTouchEndedHandle(t, e); };
    listener->onTouchCancelled = [this](plume::Touch* t, plume::Event* e) { onTouchCancelledHandle(t, e); };
    plume::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                 this);
    return true;
}

void SkillButton::onEnter() {
    Node::onEnter();
    _dataListening.join(this);
}

void SkillButton::onExit() {
    // Touches of a node off the stage never end here: a drag in progress is dropped.
    dropRangeMarker();
    _touching = false;
    _dataListening.leave();
    Node::onExit();
}

plume::Size SkillButton::getBtnSize() const {
    return _button ? _button->getContentSize() : plume::Size{};
}

void SkillButton::setCount(int count) {
    if (_countLabel) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", count);
        _countLabel->setString(text);
    }
}

void SkillButton::datachangeHandler() {
    initDisplayStyle();
}

void SkillButton::initDisplayStyle() {
    const int count = heldCount(_index);
    // A damaged save may hold a negative count: the player has none, and sees none.
    setCount(std::max(count, 0));
    // The flag is a copy of the state at the last refresh; onTouchBeganHandle() and useOne() read
    // the count itself again before anything is spent.
    _empty = count < 1;
    plume::SpriteFrame* look = _empty && _emptyFrame ? _emptyFrame.get() : _normalFrame.get();
    if (_button && look) {
        _button->setSpriteFrame(look);
    }
}

void SkillButton::resetSkill(int index) {
    if (!validIndex(index)) {
        plume::log("there is no prop %d; the button stays prop %d", index, _index);
        return;
    }
    dropRangeMarker();
    // The running clock is stopped, or its end would call back later as the end of whatever this
    // button runs by then; the old prop's effect ends now instead.
    if (_clock) {
        _clock->stopActionByTag(kCooldownTag);
        _clock->setPercentage(0.f);
    }
    // startCooldown() puts its action on the clock or on the button, so both places are cleared.
    stopActionByTag(kCooldownTag);
    // The end call-back runs while _index still names the old prop, so an owner that asks the
    // sender for its index learns which effect to end.
    if (_cooling) {
        timeEndCallback();
    }
    _cooling = false;
    _empty = false;
    _index = index;
    takeFrames(index);
    initDisplayStyle();
}

void SkillButton::timeStartCallback() {
    if (_startCallback) {
        _startCallback(this);
    }
}

void SkillButton::timeEndCallback() {
    // Cleared before the owner is called, so the call-back already finds the button out of its
    // cooldown.
    _cooling = false;
    if (_endCallback) {
        _endCallback(this);
    }
}

// A running cooldown goes on. If a drag is dropped here, _touching stays set until the finger
// lifts; onTouchEndedHandle() then finds no marker, spends nothing and only clears the flag.
void SkillButton::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    if (!enabled) {
        dropRangeMarker();
    }
}

bool SkillButton::canBeTouched() const {
    if (!_touchEnabled || !isShownOnStage()) {
        return false;
    }
    // A node folded to scale 0 has no inverse transform: nothing on it can be hit.
    for (const plume::Node* n = this; n; n = n->getParent()) {
        if (n->getScaleX() == 0.f || n->getScaleY() == 0.f) {
            return false;
        }
    }
    return true;
}

bool SkillButton::useOne() {
    GameData* data = GameData::shareData();
    // A reference into GameData, so the decrement below changes the player's own count. Listeners
    // are told afterwards and read the new number.
    int& count = data->propCount[static_cast<std::size_t>(_index)];
    if (count < 1) {
        return false;
    }
    --count;
    data->dataChanged();
    return true;
}

// Starts the clock at 100 percent and runs it down to 0 over the prop's time, 2 seconds for prop
// 4. The call-back is the last step of the same sequence, so stopping the action also stops the
// call.
void SkillButton::startCooldown() {
    _cooling = true;
    if (!_clock) {
        // Without its clock face the button still keeps its cooldown.
        plume::Action* cooldown =
            plume::Sequence::create(plume::DelayTime::create(kCooldownSeconds[_index]),
                                    plume::CallFunc::create(this, &SkillButton::timeEndCallback));
        cooldown->setTag(kCooldownTag);
        runAction(cooldown);
        return;
    }
    // An earlier countdown must not survive next to the new one, or its end would clear _cooling
    // too soon.
    _clock->stopActionByTag(kCooldownTag);
    plume::Action* cooldown =
        plume::Sequence::create(plume::ProgressFromTo::create(kCooldownSeconds[_index], 100.f, 0.f),
                                plume::CallFunc::create(this, &SkillButton::timeEndCallback));
    cooldown->setTag(kCooldownTag);
    _clock->runAction(cooldown);
}

void SkillButton::dropRangeMarker() {
    if (_rangeMarker) {
        _rangeMarker->removeFromParentAndCleanup(true);
        _rangeMarker.reset();
    }
}

bool SkillButton::onTouchBeganHandle(plume::Touch* touch, plume::Event*) {
    // _touching turns away a second finger while the first is held, since one marker and one flag
    // serve the whole button.
    if (_touching || _cooling || _empty || !canBeTouched()) {
        return false;
    }
    if (!_touchRect.containsPoint(convertToNodeSpace(touch->getLocation()))) {
        return false;
    }
    // A placed prop costs nothing yet: count and cooldown are left for the moment the finger
    // lifts.
    if (isPlaced()) {
        if (!_rangeMarker) {
            _rangeMarker = plume::Sprite::createWithSpriteFrameName(kRangeFrame);
            if (!_rangeMarker) {
                return false; // no marker to drag, nothing to place
            }
            const float width = _rangeMarker->getContentSize().width;
            if (width > 0.f) {
                // Brings half the picture's width to the prop's radius: a picture 240 wide needs
                // 180 / 120 = 1.5.
                _rangeMarker->setScale(static_cast<float>(kRangeRadius[_index]) / (width * 0.5f));
            }
            _rangeMarker->runAction(
                plume::RepeatForever::create(plume::RotateBy::create(kRangeTurnSeconds, 360.f)));
            addChild(_rangeMarker.get());
        }
        _touching = true;
        return true;
    }
    // Asked before the owner's start call-back, so that no effect begins without a prop to pay for
    // it.
    if (heldCount(_index) < 1) {
        return false;
    }
    _touching = true;
    KTSoundEngine::getInstance()->playEffect(kSoundIn);
    // The cooldown starts before useOne() tells the data listeners, so they find the button
    // already cooling.
    timeStartCallback();
    startCooldown();
    useOne();
    return true;
}

void SkillButton::onTouchMovedHandle(plume::Touch* touch, plume::Event*) {
    if (_touching && _rangeMarker) {
        // The marker is a child of the button, so the touch is brought into the button's space;
        // the burst itself gets the touch's location unconverted.
        _rangeMarker->setPosition(convertToNodeSpace(touch->getLocation()));
    }
}

void SkillButton::onTouchEndedHandle(plume::Touch* touch, plume::Event*) {
    if (_touching && _rangeMarker) {
        dropRangeMarker();
        // One prop for one burst: none left (spent meanwhile), no burst.
        if (useOne()) {
            if (FieldServices* scene = FieldServices::of(*this)) {
                scene->addAEffect(_index, touch->getLocation());
            }
            startCooldown();
        }
    }
    _touching = false;
}

void SkillButton::onTouchCancelledHandle(plume::Touch*, plume::Event*) {
    dropRangeMarker();
    _touching = false;
}
