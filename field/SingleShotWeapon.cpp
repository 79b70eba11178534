/*
 * Turns one accepted shot into a volley whose bullets share muzzle, heading and level and differ
 * only in their delay; a refused shot adds none.
 */
#include "field/SingleShotWeapon.h"

#include "field/FieldServices.h"

SingleShotWeapon* SingleShotWeapon::create(int weaponId, int count) {
    return plume::createWith<SingleShotWeapon>(&SingleShotWeapon::initWithCount, weaponId, count);
}

bool SingleShotWeapon::initWithCount(int weaponId, int count) {
    if (!initWithWeaponId(weaponId)) {
        return false;
    }
    _count = count;
    return true;
}

bool SingleShotWeapon::fire(float x, float y) {
    FieldServices* scene = acceptBulletShot(x, y);
    if (!scene) {
        return false;
    }
    const plume::Vec2 muzzle = muzzleInWorld(0.f);
    for (int i = 0; i < _count; ++i) {
        // The delay grows with the index: three bullets get 0, 0.2 and 0.4 s.
        scene->addBullet(_weaponId, _level, muzzle.x, muzzle.y, _cannon->getRotation(),
                         static_cast<float>(i) * kVolleySpacing);
    }
    return true;
}
