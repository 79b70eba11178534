#include "engine/core/actions/ColorActions.h"

#include "engine/core/base/Log.h"
#include "engine/core/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace plume {

namespace {
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::clamp(
        std::lround(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t), 0L,
        255L));
}
std::uint8_t offset(std::uint8_t from, std::int16_t delta, float t) {
    return static_cast<std::uint8_t>(
        std::clamp(std::lround(static_cast<float>(from) + static_cast<float>(delta) * t), 0L, 255L));
}
} // namespace

// ---- fades ----------------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return createWith<FadeTo>(&FadeTo::initWithDuration, duration, opacity);
}

bool FadeTo::initWithDuration(float duration, std::uint8_t opacity) {
    _toOpacity = opacity;
    return ActionInterval::initWithDuration(duration);
}

FadeTo* FadeTo::clone() const {
    return create(_duration, _toOpacity);
}

FadeTo* FadeTo::reverse() const {
    log("FadeTo has no reverse");
    return nullptr;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _fromOpacity = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) {
        _target->setOpacity(mix(_fromOpacity, _toOpacity, t));
    }
}

// ---- tints ----------------------------------------------------------------------------------

TintTo* TintTo::create(float duration, Color3B color) {
    return createWith<TintTo>(&TintTo::initWithDuration, duration, color);
}

TintTo* TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return create(duration, Color3B{r, g, b});
}

bool TintTo::initWithDuration(float duration, Color3B color) {
    _to = color;
    return ActionInterval::initWithDuration(duration);
}

TintTo* TintTo::clone() const {
    return create(_duration, _to);
}

TintTo* TintTo::reverse() const {
    log("TintTo has no reverse");
    return nullptr;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (_target) {
        _target->setColor({mix(_from.r, _to.r, t), mix(_from.g, _to.g, t), mix(_from.b, _to.b, t)});
    }
}

TintBy* TintBy::create(float duration, std::int16_t deltaR, std::int16_t deltaG, std::int16_t deltaB) {
    return createWith<TintBy>(&TintBy::initWithDuration, duration, deltaR, deltaG, deltaB);
}

bool TintBy::initWithDuration(float duration, std::int16_t deltaR, std::int16_t deltaG, std::int16_t deltaB) {
    _deltaR = deltaR;
    _deltaG = deltaG;
    _deltaB = deltaB;
    return ActionInterval::initWithDuration(duration);
}

TintBy* TintBy::clone() const {
    return create(_duration, _deltaR, _deltaG, _deltaB);
}

TintBy* TintBy::reverse() const {
    return create(_duration, static_cast<std::int16_t>(-_deltaR), static_cast<std::int16_t>(-_deltaG),
                  static_cast<std::int16_t>(-_deltaB));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintBy::update(float t) {
    if (_target) {
        _target->setColor(
            {offset(_from.r, _deltaR, t), offset(_from.g, _deltaG, t), offset(_from.b, _deltaB, t)});
    }
}

// ---- Blink ----------------------------------------------------------------------------------

Blink* Blink::create(float duration, unsigned blinks) {
    return createWith<Blink>(static_cast<bool (Blink::*)(float, unsigned)>(&Blink::initWithDuration),
                             duration, blinks);
}

bool Blink::initWithDuration(float duration, unsigned blinks) {
    _blinks = blinks == 0 ? 1 : blinks;
    return ActionInterval::initWithDuration(duration);
}

Blink* Blink::clone() const {
    return create(_duration, _blinks);
}

Blink* Blink::reverse() const {
    return create(_duration, _blinks);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _originalVisible = target->isVisible();
}

void Blink::stop() {
    if (_target) {
        _target->setVisible(_originalVisible);
    }
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!_target || t >= 1.f) {
        return;
    }
    // Each blink: hidden for the first half of its slice, shown for the second.
    const float slice = 1.f / static_cast<float>(_blinks);
    _target->setVisible(std::fmod(t, slice) > slice * 0.5f);
}

} // namespace plume
