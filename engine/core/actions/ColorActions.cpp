#include "engine/core/actions/ColorActions.h"

#include "engine/core/base/Log.h"
#include "engine/core/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace plume {

namespace {
std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float t) {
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

std::uint8_t OpacityProperty::get(Node* node) {
    return node->getOpacity();
}

void OpacityProperty::set(Node* node, std::uint8_t opacity) {
    node->setOpacity(opacity);
}

std::uint8_t OpacityProperty::mix(std::uint8_t from, std::uint8_t to, float t) {
    return mixChannel(from, to, t);
}

// ---- tints ----------------------------------------------------------------------------------

Color3B ColorProperty::get(Node* node) {
    return node->getColor();
}

void ColorProperty::set(Node* node, Color3B color) {
    node->setColor(color);
}

Color3B ColorProperty::mix(Color3B from, Color3B to, float t) {
    return {mixChannel(from.r, to.r, t), mixChannel(from.g, to.g, t), mixChannel(from.b, to.b, t)};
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
