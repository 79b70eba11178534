/*
 * Computes each button's place from the cannon and the window height, and builds both flights as a
 * move, a turn and a scaling that run together under one easing.
 */
#include "hud/WeaponFan.h"

#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"

#include <cmath>

namespace {

// The buttons stand at 10, 50, 90, 130 and 170 degrees, 256 points out on a 768-point-high window.
constexpr float kFirstDegrees = 10.f;
constexpr float kDegreesApart = 40.f;
constexpr float kRadius = 256.f;
constexpr float kRadiusWindowHeight = 768.f;
constexpr float kFirstSeconds = 0.5f;
constexpr float kSecondsApart = 0.05f;
constexpr float kTurnToDegrees = 720.f;

} // namespace

plume::Vec2 WeaponFan::place(plume::Vec2 cannon, int index) {
    // Index 0 is at the lower right and index 2 at 90 degrees, straight above the cannon.
    const float angle = (kFirstDegrees + kDegreesApart * static_cast<float>(index)) * 3.1415925f / 180.f;
    // A window 384 points high halves the radius to 128.
    const float radius = kRadius * plume::Director::getInstance()->getWinSize().height / kRadiusWindowHeight;
    return cannon + plume::Vec2{radius * std::cos(angle), radius * std::sin(angle)};
}

float WeaponFan::flightSeconds(int index) {
    // Button 0 takes 0.5 seconds and button 4 takes 0.7.
    return kFirstSeconds + kSecondsApart * static_cast<float>(index);
}

plume::FiniteTimeAction* WeaponFan::flightOut(plume::Vec2 cannon, int index) {
    const float seconds = flightSeconds(index);
    // The easing wraps the whole group, so place and size both overshoot slightly before they
    // settle.
    return plume::EaseBackOut::create(plume::Spawn::create(
        plume::MoveTo::create(seconds, place(cannon, index)),
        plume::RotateTo::create(seconds, kTurnToDegrees), plume::ScaleTo::create(seconds, 1.f)));
}

plume::FiniteTimeAction* WeaponFan::flightIn(plume::Vec2 cannon, int index) {
    const float seconds = flightSeconds(index);
    return plume::EaseBackIn::create(plume::Spawn::create(plume::MoveTo::create(seconds, cannon),
                                                          plume::RotateTo::create(seconds, kTurnToDegrees),
                                                          plume::ScaleTo::create(seconds, 0.f)));
}
