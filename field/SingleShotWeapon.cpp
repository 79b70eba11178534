#include "field/SingleShotWeapon.h"

#include "data/KTTools.h"
#include "field/GameScene.h"
#include "toolkit/KTSoundEngine.h"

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
    aimAt(x, y);
    KTSoundEngine::getInstance()->playEffect("sound/effect_fire.mp3");
    const plume::Vec2 muzzle = muzzleInWorld(0.f);
    // Refused taps are refused before the charge, so they cost nothing.
    if (y < muzzle.y) {
        return false;
    }
    const std::int64_t now = KTTools::ktGetMillisecond();
    if (now - _lastShotTime < kShotSpacingMillis) {
        return false;
    }
    _lastShotTime = now;
    GameScene* scene = GameScene::shareScene();
    if (!scene || !chargeShot()) {
        return false;
    }
    for (int i = 0; i < _count; ++i) {
        scene->addBullet(_weaponId, _level, muzzle.x, muzzle.y, _cannon->getRotation(),
                         static_cast<float>(i) * kVolleySpacing);
    }
    return true;
}
