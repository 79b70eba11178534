#include "engine/core/actions/ProgressActions.h"

#include "engine/core/base/Log.h"
#include "engine/core/scene/Node.h"

namespace plume {

namespace {
ProgressTarget* progressTargetOf(Node* node, const char* what) {
    auto* target = dynamic_cast<ProgressTarget*>(node);
    if (!target) {
        log("%s: the node has no percentage to drive; nothing happens", what);
    }
    return target;
}
} // namespace

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return createWith<ProgressTo>(&ProgressTo::initWithDuration, duration, percentage);
}

bool ProgressTo::initWithDuration(float duration, float percentage) {
    _to = percentage;
    return ActionInterval::initWithDuration(duration);
}

ProgressTo* ProgressTo::clone() const {
    return create(_duration, _to);
}

ProgressTo* ProgressTo::reverse() const {
    log("ProgressTo has no reverse");
    return nullptr;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _progress = progressTargetOf(target, "ProgressTo");
    _from = _progress ? _progress->getPercentage() : 0.f;
}

void ProgressTo::update(float t) {
    if (_progress && _target) {
        _progress->setPercentage(_from + (_to - _from) * t);
    }
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return createWith<ProgressFromTo>(&ProgressFromTo::initWithDuration, duration, fromPercentage,
                                      toPercentage);
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
    _from = fromPercentage;
    _to = toPercentage;
    return ActionInterval::initWithDuration(duration);
}

ProgressFromTo* ProgressFromTo::clone() const {
    return create(_duration, _from, _to);
}

ProgressFromTo* ProgressFromTo::reverse() const {
    return create(_duration, _to, _from);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _progress = progressTargetOf(target, "ProgressFromTo");
}

void ProgressFromTo::update(float t) {
    if (_progress && _target) {
        _progress->setPercentage(_from + (_to - _from) * t);
    }
}

} // namespace plume
