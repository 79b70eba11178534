#include "engine/core/actions/TransformActions.h"

#include "engine/core/base/Log.h"
#include "engine/core/scene/Node.h"

#include <cmath>

namespace plume {

// ---- MoveBy / MoveTo ------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return createWith<MoveBy>(static_cast<bool (MoveBy::*)(float, Vec2)>(&MoveBy::initWithDuration), duration,
                              delta);
}

bool MoveBy::initWithDuration(float duration, Vec2 delta) {
    _delta = delta;
    return ActionInterval::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
    return create(_duration, _delta);
}

MoveBy* MoveBy::reverse() const {
    return create(_duration, -_delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

void MoveBy::update(float t) {
    if (!_target) {
        return;
    }
    // Whatever moved the node since the last step (another move, the game) shifts our path too.
    const Vec2 current = _target->getPosition();
    _start += current - _previous;
    const Vec2 next = _start + _delta * t;
    _target->setPosition(next);
    _previous = next;
}

MoveTo* MoveTo::create(float duration, Vec2 destination) {
    return createWith<MoveTo>(static_cast<bool (MoveTo::*)(float, Vec2)>(&MoveTo::initWithDuration), duration,
                              destination);
}

bool MoveTo::initWithDuration(float duration, Vec2 destination) {
    _destination = destination;
    return ActionInterval::initWithDuration(duration);
}

MoveTo* MoveTo::clone() const {
    return create(_duration, _destination);
}

MoveTo* MoveTo::reverse() const {
    log("MoveTo has no reverse");
    return nullptr;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    _delta = _destination - _start;
}

// ---- ScaleTo / ScaleBy ----------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createWith<ScaleTo>(&ScaleTo::initWithDuration, duration, scaleX, scaleY);
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return ActionInterval::initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const {
    return create(_duration, _endX, _endY);
}

ScaleTo* ScaleTo::reverse() const {
    log("ScaleTo has no reverse");
    return nullptr;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    _deltaX = _endX - _startX;
    _deltaY = _endY - _startY;
}

void ScaleTo::update(float t) {
    if (_target) {
        _target->setScaleX(_startX + _deltaX * t);
        _target->setScaleY(_startY + _deltaY * t);
    }
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createWith<ScaleBy>(&ScaleBy::initWithDuration, duration, scaleX, scaleY);
}

ScaleBy* ScaleBy::clone() const {
    return create(_duration, _endX, _endY);
}

ScaleBy* ScaleBy::reverse() const {
    if (_endX == 0.f || _endY == 0.f) {
        log("ScaleBy by zero has no reverse");
        return nullptr;
    }
    return create(_duration, 1.f / _endX, 1.f / _endY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    _deltaX = _startX * _endX - _startX;
    _deltaY = _startY * _endY - _startY;
}

// ---- RotateTo / RotateBy --------------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float deltaDegreesClockwise) {
    return createWith<RotateBy>(&RotateBy::initWithDuration, duration, deltaDegreesClockwise);
}

bool RotateBy::initWithDuration(float duration, float deltaDegreesClockwise) {
    _delta = deltaDegreesClockwise;
    return ActionInterval::initWithDuration(duration);
}

RotateBy* RotateBy::clone() const {
    return create(_duration, _delta);
}

RotateBy* RotateBy::reverse() const {
    return create(_duration, -_delta);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (_target) {
        _target->setRotation(_start + _delta * t);
    }
}

RotateTo* RotateTo::create(float duration, float degreesClockwise) {
    return createWith<RotateTo>(&RotateTo::initWithDuration, duration, degreesClockwise);
}

bool RotateTo::initWithDuration(float duration, float degreesClockwise) {
    _destination = degreesClockwise;
    return ActionInterval::initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
    return create(_duration, _destination);
}

RotateTo* RotateTo::reverse() const {
    log("RotateTo has no reverse");
    return nullptr;
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // The short way round.
    _delta = std::fmod(_destination - _start, 360.f);
    if (_delta > 180.f) {
        _delta -= 360.f;
    } else if (_delta < -180.f) {
        _delta += 360.f;
    }
}

// ---- JumpBy / JumpTo ------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, unsigned jumps) {
    return createWith<JumpBy>(
        static_cast<bool (JumpBy::*)(float, Vec2, float, unsigned)>(&JumpBy::initWithDuration), duration,
        delta, height, jumps);
}

bool JumpBy::initWithDuration(float duration, Vec2 delta, float height, unsigned jumps) {
    _delta = delta;
    _height = height;
    _jumps = jumps == 0 ? 1 : jumps;
    return ActionInterval::initWithDuration(duration);
}

JumpBy* JumpBy::clone() const {
    return create(_duration, _delta, _height, _jumps);
}

JumpBy* JumpBy::reverse() const {
    return create(_duration, -_delta, _height, _jumps);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

void JumpBy::update(float t) {
    if (!_target) {
        return;
    }
    const float phase = std::fmod(t * static_cast<float>(_jumps), 1.f);
    const float hop = _height * 4.f * phase * (1.f - phase);
    const Vec2 current = _target->getPosition();
    _start += current - _previous;
    const Vec2 next = _start + Vec2{_delta.x * t, _delta.y * t + hop};
    _target->setPosition(next);
    _previous = next;
}

JumpTo* JumpTo::create(float duration, Vec2 destination, float height, unsigned jumps) {
    return createWith<JumpTo>(
        static_cast<bool (JumpTo::*)(float, Vec2, float, unsigned)>(&JumpTo::initWithDuration), duration,
        destination, height, jumps);
}

bool JumpTo::initWithDuration(float duration, Vec2 destination, float height, unsigned jumps) {
    _destination = destination;
    return JumpBy::initWithDuration(duration, Vec2{}, height, jumps);
}

JumpTo* JumpTo::clone() const {
    return create(_duration, _destination, _height, _jumps);
}

JumpTo* JumpTo::reverse() const {
    log("JumpTo has no reverse");
    return nullptr;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    _delta = _destination - _start;
}

} // namespace plume
