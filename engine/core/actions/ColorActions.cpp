/*
 * Computes opacity, colour and visibility from progress and writes them to the node. The relative
 * tint and the blink first remember the node's state at start. The tint works from that remembered
 * colour at each step, so rounding does not build up, and the blink restores the remembered
 * visibility when it finishes.
 */
#include "engine/core/actions/ColorActions.h"

#include "engine/core/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace plume {

namespace {
// The clamp matters because an ease can push t outside [0, 1]: from 100 to 250 at t = 1.1 gives
// 265, which is held at 255 instead of wrapping round in eight bits.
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

void TintByEffect::start(Node& node) {
    from = node.getColor();
}

void TintByEffect::apply(Node& node, float t) {
    node.setColor({offset(from.r, r, t), offset(from.g, g, t), offset(from.b, b, t)});
}

std::optional<TintByEffect> TintByEffect::reversed() const {
    return TintByEffect{static_cast<std::int16_t>(-r), static_cast<std::int16_t>(-g),
                        static_cast<std::int16_t>(-b)};
}

// ---- Blink ----------------------------------------------------------------------------------

void BlinkEffect::start(Node& node) {
    wasVisible = node.isVisible();
}

void BlinkEffect::apply(Node& node, float t) {
    // At t = 1 the remainder could be 0, which would hide the node; finish() sets the final
    // visibility.
    if (t >= 1.f) {
        return;
    }
    // Each blink: hidden for the first half of its slice, shown for the second.
    const float slice = 1.f / static_cast<float>(blinks == 0 ? 1 : blinks);
    // With 2 blinks a slice is 0.5: t = 0.2 hides the node, t = 0.3 shows it, and t = 0.6 hides it
    // again.
    node.setVisible(std::fmod(t, slice) > slice * 0.5f);
}

void BlinkEffect::finish(Node& node) {
    node.setVisible(wasVisible);
}

} // namespace plume
