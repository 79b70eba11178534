// BarPlaces.h -- where the hunting field's bottom bar shows its cannon and buttons, in design
// points, as a player learns them: the bar lays them out at these fractions of the window.
#pragma once

#include "engine/core/base/Types.h"

namespace plumewing::barplaces {

inline constexpr float kW = 1136.f;
inline constexpr float kH = 640.f;
inline constexpr plume::Vec2 kCannon{0.5f * kW, 0.1f * kH};
inline constexpr plume::Vec2 kBetUp{0.6171875f * kW, 0.0390625f * kH};
inline constexpr plume::Vec2 kBetDown{0.3828125f * kW, 0.0390625f * kH};
inline constexpr plume::Vec2 kPause{0.9248046875f * kW, 0.065104164f * kH};
inline constexpr plume::Vec2 kGold{0.0732421875f * kW, 0.078125f * kH};

} // namespace plumewing::barplaces
