/*
 * Runs a shot in two phases: fire() checks and charges the tap and starts the charging effect,
 * then fireCallback(), handed to that effect, releases the beam. Between them _chargingOnce
 * remembers whether the shot was the granted one. Releasing a granted shot also asks for the
 * previous cannon back and blocks further fire.
 */
#include "field/SuperWeapon.h"

#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "field/FieldServices.h"
#include "field/FieldTags.h"
#include "field/LightningCharge.h"
#include "toolkit/KTAnimationManager.h"

namespace {

// Where the art puts the sparks on the cannon picture.
constexpr plume::Vec2 kRightSpark{0.73913044f, 0.35882354f};
constexpr plume::Vec2 kLeftSpark{0.24782608f, 0.35882354f};

plume::Animation* animation(const char* name, int frames, float delay) {
    return KTAnimationManager::getInstance()->getAnimationByName(name, frames, delay);
}

} // namespace

SuperWeapon* SuperWeapon::create(int weaponId) {
    return plume::createWith<SuperWeapon>(&SuperWeapon::initSuper, weaponId);
}

bool SuperWeapon::initSuper(int weaponId) {
    if (!initWithWeaponId(weaponId)) {
        return false;
    }
    _once = false;
    _canFire = true;
    const plume::Size size = _cannon->getContentSize();
    for (const plume::Vec2 place : {kRightSpark, kLeftSpark}) {
        plume::Sprite* spark = plume::Sprite::createWithSpriteFrameName("lightning_0.png");
        // A missing picture costs only the sparks; the cannon still initialises.
        if (!spark) {
            break;
        }
        spark->setPosition(place.x * size.width, place.y * size.height);
        spark->setFlippedY(place == kLeftSpark);
        spark->runAction(
            plume::RepeatForever::create(plume::Animate::create(animation("lightning", 4, 0.1f))));
        _cannon->addChild(spark);
    }
    return true;
}

void SuperWeapon::setChangeable(bool once) {
    _once = once;
    _level = 1;
}

bool SuperWeapon::fire(float x, float y) {
    if (!_canFire) {
        return false;
    }
    const plume::Vec2 pivot = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    // A tap below the pivot returns before aiming, so it leaves both the cannon's angle and the
    // shot clock alone.
    if (y < pivot.y) {
        return false;
    }
    const std::int64_t now = KTTools::ktGetMillisecond();
    // This class's 2000 ms hides the base's 300: after a shot at 10000, a tap at 11999 is refused
    // and one at 12000 passes.
    if (now - _lastShotTime < kShotSpacingMillis) {
        return false;
    }
    _lastShotTime = now;
    // The base version aims and takes the price, 300 gold at level 0 and nothing at level 1. The
    // clock is already set, so a refused payment also starts the wait.
    if (!Weapon::fire(x, y)) {
        return false;
    }
    _chargingOnce = _once;
    _cannon->removeChildByTag(kTagChargeSprite);
    LightningCharge::start(*_cannon, kTagChargeSprite, *this,
                           plume::CallFunc::create(this, &SuperWeapon::fireCallback));
    return true;
}

void SuperWeapon::fireCallback() {
    _cannon->removeChildByTag(kTagChargeSprite);
    const plume::Vec2 pivot = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    const plume::Vec2 origin = LightningCharge::beamOrigin(*_cannon, pivot);
    FieldServices* scene = FieldServices::of(*this);
    if (!scene) {
        return;
    }
    // The beam takes the cannon's rotation at release, not one saved when the shot was charged.
    scene->addLight(origin, _cannon->getRotation());
    if (_chargingOnce) {
        _chargingOnce = false;
        scene->setWeaponBackAfterPowerRelease();
        _once = false;
        _canFire = false;
        _level = 0;
    }
}
