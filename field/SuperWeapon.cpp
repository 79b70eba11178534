#include "field/SuperWeapon.h"

#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "field/FieldTags.h"
#include "field/GameScene.h"
#include "toolkit/KTAnimationManager.h"
#include "toolkit/KTSoundEngine.h"

namespace {

// Where the art puts the sparks, the charge and the beam's root on the cannon picture.
constexpr plume::Vec2 kRightSpark{0.73913044f, 0.35882354f};
constexpr plume::Vec2 kLeftSpark{0.24782608f, 0.35882354f};
constexpr plume::Vec2 kCharge{0.5f, 1.1176471f};
constexpr float kBeamRoot = 0.14705884f;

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
    if (y < pivot.y) {
        return false;
    }
    const std::int64_t now = KTTools::ktGetMillisecond();
    if (now - _lastShotTime < kShotSpacingMillis) {
        return false;
    }
    _lastShotTime = now;
    if (!Weapon::fire(x, y)) {
        return false;
    }
    _chargingOnce = _once;
    KTSoundEngine::getInstance()->playEffect("sound/effect_powerup.wav");
    const plume::Size size = _cannon->getContentSize();
    _cannon->removeChildByTag(kTagChargeSprite);
    if (plume::Sprite* charge = plume::Sprite::createWithSpriteFrameName("collect_power_0.png")) {
        charge->setPosition(kCharge.x * size.width, kCharge.y * size.height);
        _cannon->addChild(charge, 1, kTagChargeSprite);
        charge->runAction(
            plume::Sequence::create(plume::Animate::create(animation("collect_power", 12, 0.12f)),
                                    plume::Animate::create(animation("weapon_fire", 4, 0.12f)),
                                    plume::CallFunc::create(this, &SuperWeapon::fireCallback)));
    } else {
        // No charge picture: the beam still leaves after the charge time.
        runAction(plume::Sequence::create(plume::DelayTime::create(12 * 0.12f + 4 * 0.12f),
                                          plume::CallFunc::create(this, &SuperWeapon::fireCallback)));
    }
    return true;
}

void SuperWeapon::fireCallback() {
    _cannon->removeChildByTag(kTagChargeSprite);
    const plume::Vec2 pivot = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    const plume::Vec2 origin = pivot + plume::Vec2{0.f, kBeamRoot * _cannon->getContentSize().height};
    GameScene* scene = GameScene::existingScene();
    if (!scene) {
        return;
    }
    scene->addLight(origin, _cannon->getRotation());
    if (_chargingOnce) {
        _chargingOnce = false;
        scene->setWeaponBackAfterPowerRelease();
        _once = false;
        _canFire = false;
        _level = 0;
    }
}
