/*
 * Launches one shot as a fan of bullets that leave together. The base class checks and charges the
 * tap first, then mirrored pairs and a centre bullet go to the scene it returned.
 */
#include "field/SpreadShotWeapon.h"

#include "field/FieldServices.h"

SpreadShotWeapon* SpreadShotWeapon::create(int weaponId, int count, float spread) {
    return plume::createWith<SpreadShotWeapon>(&SpreadShotWeapon::initWithSpread, weaponId, count, spread);
}

bool SpreadShotWeapon::initWithSpread(int weaponId, int count, float spread) {
    if (!initWithWeaponId(weaponId)) {
        return false;
    }
    _count = count;
    _spread = spread;
    return true;
}

bool SpreadShotWeapon::fire(float x, float y) {
    FieldServices* scene = acceptBulletShot(x, y);
    if (!scene) {
        return false;
    }
    // Read only after acceptBulletShot has turned the cannon, so the muzzle and rotation belong to
    // this tap.
    const plume::Vec2 muzzle = muzzleInWorld(0.f);
    const float rotation = _cannon->getRotation();
    const float height = _cannon->getContentSize().height;
    const float n = static_cast<float>(_count);
    // Side pairs first, each offset sideways by a share of the cannon's height; the centre last.
    for (int k = 1; k <= (_count - 1) / 2; ++k) {
        const float kf = static_cast<float>(k);
        // With 3 bullets and a spread of 30, k = 1 gives offsets of plus and minus a third of the
        // height, turned 30 degrees either way.
        const plume::Vec2 right = muzzleInWorld(kf * height / n);
        scene->addBullet(_weaponId, _level, right.x, right.y, rotation + kf * _spread, 0.f);
        const plume::Vec2 left = muzzleInWorld(-kf * height / n);
        scene->addBullet(_weaponId, _level, left.x, left.y, rotation - kf * _spread, 0.f);
    }
    scene->addBullet(_weaponId, _level, muzzle.x, muzzle.y, rotation, 0.f);
    return true;
}
