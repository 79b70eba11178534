// WeaponTable.h -- price of a shot and strength of its net, by cannon and bet level.
#pragma once

#include "data/KindCounts.h"

#include <array>

inline constexpr int kBetLevelCount = 5;
inline constexpr int kLightningWeaponId = 4;

using WeaponGrid = std::array<std::array<int, kBetLevelCount>, kWeaponCount>;

// Gold charged for one shot. The lightning cannon costs 300 at level 0; a granted one sits at level 1.
inline constexpr WeaponGrid kShotPrice{{
    {1, 2, 3, 4, 5},
    {2, 4, 6, 8, 10},
    {3, 6, 9, 12, 15},
    {4, 8, 12, 16, 20},
    {300, 0, 0, 0, 0},
}};
// Nets read their own copy, so shot prices can be tuned without changing net strength.
inline constexpr WeaponGrid kNetPrice = kShotPrice;
inline constexpr std::array<float, kWeaponCount> kNetStrengthFactor{0.8f, 0.35f, 1.15f, 0.72f, 2.0f};

// How each cannon is built: one that fires its bullets one behind the other, one that fans them out,
// or the lightning cannon.
enum class CannonBuild { SINGLE_LINE, SPREAD, LIGHTNING };
struct CannonDesign {
    CannonBuild build;
    int bullets;         // bullets of one shot
    float spreadDegrees; // between neighbouring bullets of a spread shot
};
inline constexpr std::array<CannonDesign, kWeaponCount> kCannons{{
    {CannonBuild::SINGLE_LINE, 1, 0.f},
    {CannonBuild::SINGLE_LINE, 3, 0.f},
    {CannonBuild::SINGLE_LINE, 1, 0.f},
    {CannonBuild::SPREAD, 3, 30.f},
    {CannonBuild::LIGHTNING, 1, 0.f},
}};

constexpr bool isWeaponCell(int weaponId, int level) {
    return weaponId >= 0 && weaponId < kWeaponCount && level >= 0 && level < kBetLevelCount;
}
constexpr int shotPrice(int weaponId, int level) {
    return isWeaponCell(weaponId, level) ? kShotPrice[weaponId][level] : 0;
}
constexpr float netStrength(int weaponId, int level) {
    return isWeaponCell(weaponId, level)
               ? kNetStrengthFactor[weaponId] * static_cast<float>(kNetPrice[weaponId][level])
               : 0.f;
}
