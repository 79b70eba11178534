/*
 * Moves a sprite after a finger by splitting the work between touch handlers and a repeating tick.
 * The handlers record where the finger is and how fast it moved, and decide when a grab starts or
 * ends; the tick reads those values and walks the bubble toward the finger. The state field links
 * the two: a grab restarts the tick, while settling or a release makes the tick stop itself.
 * initWithSprite has to run before the first setPosition, because the grab square is built from
 * the size computed there. Until the spring home ends, the returning flag blocks new grabs.
 */
#include "menus/Bubble.h"

#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerTouch.h"
#include "engine/core/input/Touch.h"

namespace {

constexpr float kUpdateInterval = 1.f / 60.f;
// The picture's bubble fills this much of its frame; the rest is glow.
constexpr float kBubbleShare = 320.f / 466.f;
// How far the bubble lags: within this many points of the allowed reach it counts as arrived.
constexpr float kSlack = 160.f;
// A chasing bubble with less than this left to go counts as settled; a fresh grab is exempt on its
// first tick.
constexpr float kSettleDistance = 10.f;
// The two speed rules meet at this value: a finger move of 50 gives a step of 50 + 10 = 60, the
// same as the fixed fast step, so the step never jumps.
constexpr float kFastFinger = 50.f;
constexpr float kFastStep = 60.f;
constexpr float kSlowStepBonus = 10.f;
constexpr float kReturnSeconds = 0.5f;
constexpr const char* kUpdateKey = "bubbleUpdate";

} // namespace

Bubble* Bubble::createWithSprite(plume::Sprite* sprite) {
    if (sprite == nullptr) {
        return nullptr;
    }
    return plume::createWith<Bubble>(&Bubble::initWithSprite, sprite);
}

// The sprite must not be null here; only createWithSprite checks it. With no touch yet, the target
// is the bubble's own place, so the first tick finds nothing to chase, settles and stops the timer
// until a grab.
bool Bubble::initWithSprite(plume::Sprite* sprite) {
    if (!Node::init()) {
        return false;
    }
    _sprite = sprite;
    addChild(sprite);
    const float side = sprite->getContentSize().width * kBubbleShare;
    _bubbleSize = {side, side};
    _state = kCreated;
    schedule([this](float dt) { bubbleUpdate(dt); }, kUpdateInterval, kUpdateKey);

    auto* listener = plume::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](plume::Touch* touch, plume::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](plume::Touch* touch, plume::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](plume::Touch* touch, plume::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](plume::Touch* touch, plume::Event* event) {
        onTouchCancelled(touch, event);
    };
    plume::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                 this);
    return true;
}

// Only the first call sets the birth point; later ones just move the node. For a frame 466 wide
// the square's side is 320, so a birth at (500, 300) with a centred anchor gives a square from
// (340, 140) to (660, 460). The square stays there while the bubble moves.
void Bubble::setPosition(plume::Vec2 position) {
    if (!_born) {
        _born = true;
        _bornPosition = position;
        _target = position;
        const plume::Vec2 anchor = _sprite ? _sprite->getAnchorPoint() : plume::Vec2{0.5f, 0.5f};
        _touchRect =
            plume::Rect{position.x - _bubbleSize.width * anchor.x, position.y - _bubbleSize.height * anchor.y,
                        _bubbleSize.width, _bubbleSize.height};
    }
    plume::Node::setPosition(position);
}

plume::Vec2 Bubble::fingerPoint(const plume::Touch* touch) const {
    // The grab square and the birth point are in the parent's space.
    const plume::Node* parent = getParent();
    return parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool Bubble::steers(const plume::Touch* touch) const {
    return !_following || touch->getId() == _holder;
}

void Bubble::grab(const plume::Touch* touch) {
    // A new gesture starts from rest: the last one's speed must not throw the first chase step.
    _lastMoveDistance = 0.f;
    _holder = touch->getId();
    schedule([this](float dt) { bubbleUpdate(dt); }, kUpdateInterval, kUpdateKey);
    _following = true;
    _state = kGrabbed;
}

void Bubble::release() {
    _state = kReleased;
    returnBornPosition();
}

// Accepts every touch, even one outside the square, so that its later moves can slide into the
// square and grab, and its end is reported. A second finger is accepted too, but steers filters
// out what it does.
bool Bubble::onTouchBegan(plume::Touch* touch, plume::Event*) {
    if (!steers(touch)) {
        return true;
    }
    const plume::Vec2 finger = fingerPoint(touch);
    _lastTouch = finger;
    _target = finger;
    if (_touchRect.containsPoint(finger) && !_following && !_returning) {
        grab(touch);
    }
    return true;
}

// The speed is the distance between two successive move events. A grab made here moves nothing
// itself: it clears that speed and leaves the first step to the tick.
void Bubble::onTouchMoved(plume::Touch* touch, plume::Event*) {
    if (!steers(touch)) {
        return;
    }
    const plume::Vec2 finger = fingerPoint(touch);
    _lastMoveDistance = finger.distance(_lastTouch);
    _lastTouch = finger;
    _target = finger;
    if (_touchRect.containsPoint(finger) && !_following) {
        if (!_returning) {
            grab(touch);
        }
        return;
    }
    if (!_following) {
        return;
    }
    const float fromBirth = finger.distance(_bornPosition);
    if (fromBirth > _range - kSlack && !_returning) {
        release();
    } else if (_state == kSettled) {
        // A settled bubble has no running tick, so the move event places it right under the
        // finger.
        const float reach = _range / (_range + kSlack);
        if (reach * fromBirth + kSlack > _range) {
            release();
        } else {
            plume::Node::setPosition(finger);
        }
    }
}

void Bubble::onTouchEnded(plume::Touch* touch, plume::Event*) {
    if (!steers(touch)) {
        return;
    }
    _state = kReleased;
    returnBornPosition();
    _following = false;
    _holder = -1;
}

void Bubble::onTouchCancelled(plume::Touch* touch, plume::Event* event) {
    onTouchEnded(touch, event);
}

void Bubble::bubbleUpdate(float) {
    const float step = _lastMoveDistance > kFastFinger ? kFastStep : _lastMoveDistance + kSlowStepBonus;
    // Release only changes the state; the timer is taken off here, on the next tick, and grab
    // schedules it again.
    if (_state == kReleased) {
        unschedule(kUpdateKey);
        return;
    }
    const plume::Vec2 here = getPosition();
    // How much farther the bubble may go toward the finger: it stays behind by the slack.
    const float ahead =
        (_range - kSlack) * _target.distance(_bornPosition) / _range - here.distance(_bornPosition);
    if (ahead + kSlack > _range) {
        unschedule(kUpdateKey);
        return;
    }
    // At or past its allowed reach the bubble has arrived; dividing by a zero reach would throw it
    // off to nowhere, as a grab right on the birth point would.
    if (ahead <= 0.f || (_state != kGrabbed && ahead < kSettleDistance)) {
        _state = kSettled;
        unschedule(kUpdateKey);
        return;
    }
    _state = kChasing;
    // The step is scaled by the remaining reach, not by the gap to the finger. With the finger 100
    // points out and the bubble resting at home, ahead is 190 * 100 / 350 = 54.3 and the step is
    // 10, so the bubble covers 10 / 54.3 of the gap, about 18 points.
    const plume::Vec2 next = here + (_target - here) * (step / ahead);
    const float reach = _range / (_range + kSlack);
    // This lets go when the next place would lie more than 190 * 510 / 350, about 277 points, from
    // the birth point.
    if (reach * next.distance(_bornPosition) + kSlack > _range) {
        _state = kReleased;
        returnBornPosition();
    } else {
        plume::Node::setPosition(next);
    }
}

// Callers set the released state first, so that the tick does not pull against the spring. The
// early return keeps a second touch end from starting another spring on top of the running one.
void Bubble::returnBornPosition() {
    if (_returning) {
        return;
    }
    _following = false;
    _holder = -1;
    _returning = true;
    plume::Action* back = runAction(plume::Sequence::create(
        plume::EaseBackOut::create(plume::MoveTo::create(kReturnSeconds, _bornPosition)),
        plume::CallFunc::create(this, &Bubble::returnEndCallback)));
    back->setTag(kReturnActionTag);
}

void Bubble::returnEndCallback() {
    _following = false;
    _returning = false;
}
