// FieldTags.h -- tags of the short-lived children that the field and its bars look up again.
//
// Each name says what it marks. Several share a value because the game's fixed interface gives the
// short-lived children of a node only two tags; names with one value never meet on the same parent,
// so a lookup cannot find the wrong child.
#pragma once

// The lightning cannon's charge sprite on the cannon.
inline constexpr int kTagChargeSprite = 65297;
// The dimming layer under the open weapon fan, on the bottom bar.
inline constexpr int kTagFanDimming = 65297;
// A burning animal's fire.
inline constexpr int kTagAnimalFire = 65297;
// A frozen animal's frost.
inline constexpr int kTagAnimalFrost = 65298;
// The icon inside a weapon button of the fan.
inline constexpr int kTagWeaponIcon = 65298;
