#include "engine/core/actions/InstantActions.h"

#include "engine/core/base/Log.h"
#include "engine/core/scene/Node.h"

namespace plume {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    _done = true;
    update(1.f);
}

void changeVisibility(Node* target, VisibilityChange change) {
    if (!target) {
        return;
    }
    switch (change) {
    case VisibilityChange::SHOW:
        target->setVisible(true);
        break;
    case VisibilityChange::HIDE:
        target->setVisible(false);
        break;
    case VisibilityChange::TOGGLE:
        target->setVisible(!target->isVisible());
        break;
    }
}

Place* Place::create(Vec2 position) {
    return createWith<Place>(&Place::initWithPosition, position);
}
bool Place::initWithPosition(Vec2 position) {
    _position = position;
    return true;
}
Place* Place::clone() const {
    return create(_position);
}
Place* Place::reverse() const {
    log("Place has no reverse");
    return nullptr;
}
void Place::update(float) {
    if (_target) {
        _target->setPosition(_position);
    }
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createWith<RemoveSelf>(&RemoveSelf::initWithCleanup, cleanup);
}
bool RemoveSelf::initWithCleanup(bool cleanup) {
    _cleanup = cleanup;
    return true;
}
RemoveSelf* RemoveSelf::clone() const {
    return create(_cleanup);
}
RemoveSelf* RemoveSelf::reverse() const {
    log("RemoveSelf has no reverse");
    return nullptr;
}
void RemoveSelf::update(float) {
    if (_target) {
        _target->removeFromParentAndCleanup(_cleanup);
    }
}

CallFunc* CallFunc::create(std::function<void()> callback) {
    return createWith<CallFunc>(&CallFunc::initWithFunction, std::move(callback));
}
bool CallFunc::initWithFunction(std::function<void()> callback) {
    _callback = std::move(callback);
    return true;
}
CallFunc* CallFunc::clone() const {
    return create(_callback);
}
CallFunc* CallFunc::reverse() const {
    return create(_callback);
}
void CallFunc::update(float) {
    if (_callback) {
        _callback();
    }
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) {
    return createWith<CallFuncN>(&CallFuncN::initWithFunction, std::move(callback));
}
bool CallFuncN::initWithFunction(std::function<void(Node*)> callback) {
    _callback = std::move(callback);
    return true;
}
CallFuncN* CallFuncN::clone() const {
    return create(_callback);
}
CallFuncN* CallFuncN::reverse() const {
    return create(_callback);
}
void CallFuncN::update(float) {
    if (_callback) {
        _callback(_target);
    }
}

} // namespace plume
