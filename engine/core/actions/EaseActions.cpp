#include "engine/core/actions/EaseActions.h"

#include "engine/core/base/Log.h"

#include <cmath>

namespace plume {

namespace {
constexpr float kBackOvershoot = 1.70158f;

template <typename Ease> Ease* reverseWith(const ActionInterval& inner) {
    ActionInterval* r = inner.reverse();
    if (!r) {
        log("Ease: the eased action has no reverse");
        return nullptr;
    }
    return Ease::create(r);
}
} // namespace

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        log("Ease: null action");
        return false;
    }
    _inner = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    _inner->update(ease(t));
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return createWith<EaseBackIn>(&EaseBackIn::initWithAction, action);
}
EaseBackIn* EaseBackIn::clone() const {
    return create(_inner->clone());
}
ActionEase* EaseBackIn::reverse() const {
    return reverseWith<EaseBackOut>(*_inner);
}
float EaseBackIn::ease(float t) const {
    if (t >= 1.f) {
        return 1.f;
    }
    return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return createWith<EaseBackOut>(&EaseBackOut::initWithAction, action);
}
EaseBackOut* EaseBackOut::clone() const {
    return create(_inner->clone());
}
ActionEase* EaseBackOut::reverse() const {
    return reverseWith<EaseBackIn>(*_inner);
}
float EaseBackOut::ease(float t) const {
    if (t >= 1.f) {
        return 1.f;
    }
    const float u = t - 1.f;
    return u * u * ((kBackOvershoot + 1.f) * u + kBackOvershoot) + 1.f;
}

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) {
    return createWith<EaseExponentialIn>(&EaseExponentialIn::initWithAction, action);
}
EaseExponentialIn* EaseExponentialIn::clone() const {
    return create(_inner->clone());
}
ActionEase* EaseExponentialIn::reverse() const {
    return reverseWith<EaseExponentialOut>(*_inner);
}
float EaseExponentialIn::ease(float t) const {
    if (t <= 0.f) {
        return 0.f;
    }
    if (t >= 1.f) {
        return 1.f;
    }
    return std::exp2(10.f * (t - 1.f));
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    return createWith<EaseExponentialOut>(&EaseExponentialOut::initWithAction, action);
}
EaseExponentialOut* EaseExponentialOut::clone() const {
    return create(_inner->clone());
}
ActionEase* EaseExponentialOut::reverse() const {
    return reverseWith<EaseExponentialIn>(*_inner);
}
float EaseExponentialOut::ease(float t) const {
    if (t >= 1.f) {
        return 1.f;
    }
    return 1.f - std::exp2(-10.f * t);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createWith<EaseIn>(static_cast<bool (EaseIn::*)(ActionInterval*, float)>(&EaseIn::initWithAction),
                              action, rate);
}
bool EaseIn::initWithAction(ActionInterval* action, float rate) {
    _rate = rate > 0.f ? rate : 1.f;
    return ActionEase::initWithAction(action);
}
EaseIn* EaseIn::clone() const {
    return create(_inner->clone(), _rate);
}
ActionEase* EaseIn::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? static_cast<ActionEase*>(EaseOut::create(r, _rate)) : nullptr;
}
float EaseIn::ease(float t) const {
    return t >= 1.f ? 1.f : std::pow(t, _rate);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createWith<EaseOut>(
        static_cast<bool (EaseOut::*)(ActionInterval*, float)>(&EaseOut::initWithAction), action, rate);
}
bool EaseOut::initWithAction(ActionInterval* action, float rate) {
    _rate = rate > 0.f ? rate : 1.f;
    return ActionEase::initWithAction(action);
}
EaseOut* EaseOut::clone() const {
    return create(_inner->clone(), _rate);
}
ActionEase* EaseOut::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? static_cast<ActionEase*>(EaseIn::create(r, _rate)) : nullptr;
}
float EaseOut::ease(float t) const {
    return t >= 1.f ? 1.f : std::pow(t, 1.f / _rate);
}

} // namespace plume
