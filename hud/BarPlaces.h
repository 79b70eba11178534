// BarPlaces.h -- where the hunting field's bottom bar lays out its cannon, its buttons, the gold
// counter, the shot's price and the power bar, as fractions of the window. This is the one table of
// them: the bar itself (GameBottomLayer), the tutorial's picture of it (TutorialHud) and whatever
// presses the bar as a player would (the autoplayer, the controls through host/ScreenView) read it.
#pragma once

#include "engine/core/base/Types.h"

namespace barplaces {

inline constexpr plume::Vec2 kCannon{0.5f, 0.1f};
inline constexpr plume::Vec2 kGold{0.0732421875f, 0.078125f};
inline constexpr plume::Vec2 kPause{0.9248046875f, 0.065104164f};
inline constexpr plume::Vec2 kBetUp{0.6171875f, 0.0390625f};
inline constexpr plume::Vec2 kBetDown{0.3828125f, 0.0390625f};
inline constexpr plume::Vec2 kGoldCounter{0.32421875f, 0.0390625f};
inline constexpr plume::Vec2 kPowerBar{0.76171875f, 0.0390625f};
// The price of one shot, under the cannon on the foot of its dome.
inline constexpr plume::Vec2 kShotPrice{0.5f, 0.03f};

// The design window the game lays out in, in points.
inline constexpr float kDesignW = 1136.f;
inline constexpr float kDesignH = 640.f;

// A place of the table in design points, where a player's finger presses it.
constexpr plume::Vec2 inDesign(plume::Vec2 fraction) {
    return {fraction.x * kDesignW, fraction.y * kDesignH};
}

} // namespace barplaces
