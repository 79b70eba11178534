// KindCounts.h -- how many cannons and animal kinds the game has. The player data keeps one entry
// for each (owned cannons, catches by kind) and the field's tables one row for each, so both read
// the count from here.
#pragma once

inline constexpr int kWeaponCount = 5;
inline constexpr int kAnimalKindCount = 20;
