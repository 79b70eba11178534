/*
 * Passes bent progress to an inner action that shares the wrapper's target and duration. Starting
 * and stopping are forwarded too, so the inner action can set up and clean up its own run.
 */
#include "engine/core/actions/EaseActions.h"

#include "engine/core/base/Log.h"

#include <cmath>

namespace plume {

namespace {
constexpr float kBackOvershoot = 1.70158f;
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

ActionInterval* ActionEase::innerReverse() const {
    ActionInterval* reversed = _inner->reverse();
    if (!reversed) {
        log("Ease: the eased action has no reverse");
    }
    return reversed;
}

float easeBackIn(float t) {
    if (t >= 1.f) {
        return 1.f;
    }
    return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot);
}

// Mirrors easeBackIn as 1 - easeBackIn(1 - t): at t = 0.5 that curve gives about -0.088 and this
// one about 1.088, so inner actions must accept progress outside [0, 1].
float easeBackOut(float t) {
    if (t >= 1.f) {
        return 1.f;
    }
    const float u = t - 1.f;
    return u * u * ((kBackOvershoot + 1.f) * u + kBackOvershoot) + 1.f;
}

float easeExponentialIn(float t) {
    // The formula gives 2^-10 at t = 0, not 0, so the start is pinned.
    if (t <= 0.f) {
        return 0.f;
    }
    if (t >= 1.f) {
        return 1.f;
    }
    return std::exp2(10.f * (t - 1.f));
}

float easeExponentialOut(float t) {
    if (t >= 1.f) {
        return 1.f;
    }
    return 1.f - std::exp2(-10.f * t);
}

} // namespace plume
