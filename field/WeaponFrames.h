// WeaponFrames.h -- the sprite-frame names of a cannon's pictures (cannon, bullet, net) by weapon id
// and bet level, and whether the loaded sheets hold them.
#pragma once

#include "engine/core/assets/SpriteFrameCache.h"

#include <cstdio>

struct WeaponFrameName {
    // Ids and levels have one digit each, so the names fit with room to spare.
    char text[32];
};

// A name is the prefix, the weapon id, '_', the level and the suffix.
struct WeaponPicture {
    const char* prefix;
    const char* suffix;
};

inline constexpr WeaponPicture kCannonFrame{"weapon_", "_0.png"};
inline constexpr WeaponPicture kBulletFrame{"bullet_", ".png"};
inline constexpr WeaponPicture kNetFrame{"net_", ".png"};

inline WeaponFrameName weaponFrameName(WeaponPicture picture, int weaponId, int level) {
    WeaponFrameName name{};
    std::snprintf(name.text, sizeof name.text, "%s%d_%d%s", picture.prefix, weaponId, level, picture.suffix);
    return name;
}

inline bool hasWeaponFrame(WeaponPicture picture, int weaponId, int level) {
    return plume::SpriteFrameCache::getInstance().findSpriteFrame(
               weaponFrameName(picture, weaponId, level).text) != nullptr;
}
