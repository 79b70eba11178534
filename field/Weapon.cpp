/*
 * Carries the shared life of a cannon: building its sprite, aiming, charging and changing the bet.
 * A bullet shot enters through acceptBulletShot, which aims, checks and pays before handing the
 * caller a scene to launch into. Level changes end in the virtual resetWeapon, which redraws the
 * cannon from _level, so _level has to be set before it is called.
 */
#include "field/Weapon.h"

#include "data/GameData.h"
#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/base/Log.h"
#include "field/CannonMotion.h"
#include "field/FieldServices.h"
#include "field/ParticlePresets.h"
#include "field/WeaponFrames.h"
#include "field/WeaponTable.h"
#include "toolkit/KTSoundEngine.h"

bool Weapon::initWithWeaponId(int weaponId) {
    if (!Node::init()) {
        return false;
    }
    _weaponId = weaponId;
    _level = 0;
    _lastShotTime = 0;
    // Weapon 2 at level 0 asks for "weapon_2_0_0.png"; without that picture the whole weapon fails
    // to initialise.
    _cannon = plume::Sprite::createWithSpriteFrameName(weaponFrameName(kCannonFrame, weaponId, 0).text);
    if (!_cannon) {
        return false;
    }
    addChild(_cannon);
    return true;
}

plume::Size Weapon::getContentSize() const {
    return _cannon ? _cannon->getContentSize() : plume::Size{};
}

void Weapon::aimAt(float x, float y) {
    const plume::Vec2 pivot = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    // A tap on the pivot itself has no direction.
    if (const std::optional<float> turn = cannon::turnToward(pivot, {x, y})) {
        _cannon->setRotation(*turn);
    }
}

bool Weapon::chargeShot() {
    const int price = shotPrice(_weaponId, _level);
    GameData* data = GameData::shareData();
    if (data->reduceMoney(price)) {
        // Experience grows by the gold paid, so a shot priced at 0 adds none.
        data->exp += price;
        data->dataChanged();
        if (_weaponId != kLightningWeaponId) {
            cannon::recoil(*_cannon);
        }
        return true;
    }
    KTSoundEngine::getInstance()->playEffect("sound/effect_no_bullet.wav");
    // At level 0 the bet is already the lowest, so the change animation is not replayed.
    if (_level > 0) {
        _level = 0;
        resetWeapon();
    }
    return false;
}

bool Weapon::fire(float x, float y) {
    aimAt(x, y);
    return chargeShot();
}

FieldServices* Weapon::acceptBulletShot(float x, float y) {
    // Aiming comes first because the muzzle height tested below moves with the turn.
    aimAt(x, y);
    KTSoundEngine::getInstance()->playEffect("sound/effect_fire.mp3");
    // Refused taps are refused before the charge, so they cost nothing.
    if (y < muzzleInWorld(0.f).y) {
        return nullptr;
    }
    const std::int64_t now = KTTools::ktGetMillisecond();
    if (now - _lastShotTime < kShotSpacingMillis) {
        return nullptr;
    }
    // Set before the picture and gold checks, so a shot refused by either still starts the 300 ms
    // wait.
    _lastShotTime = now;
    if (!hasWeaponFrame(kBulletFrame, _weaponId, _level) || !hasWeaponFrame(kNetFrame, _weaponId, _level)) {
        // Missing art must not turn into gold paid for a shot that cannot leave or cannot catch.
        plume::log("cannon %d at bet %d lacks its bullet or net picture; the shot is not charged", _weaponId,
                   _level);
        return nullptr;
    }
    FieldServices* scene = FieldServices::of(*this);
    // The scene is tested before chargeShot runs, so a cannon outside a scene spends no gold.
    return scene && chargeShot() ? scene : nullptr;
}

plume::Vec2 Weapon::muzzleInWorld(float localX) const {
    // The point is relative to the sprite's anchor, half a height up the cannon's own axis, so
    // localX shifts sideways across the barrel at whatever angle it stands.
    return _cannon->convertToWorldSpaceAR({localX, _cannon->getContentSize().height * 0.5f});
}

void Weapon::showCannonFrame() {
    _cannon->setSpriteFrame(weaponFrameName(kCannonFrame, _weaponId, _level).text);
}

void Weapon::levelUp() {
    _level = _level >= kBetLevelCount - 1 ? 0 : _level + 1;
    resetWeapon();
}

void Weapon::levelDow() {
    _level = _level <= 0 ? kBetLevelCount - 1 : _level - 1;
    resetWeapon();
}

void Weapon::resetWeapon() {
    showCannonFrame();
    // Ends a recoil or an earlier pop-in still running, which would otherwise compete with the new
    // growth from zero scale.
    _cannon->stopAllActions();
    _cannon->setScale(0.f);
    _cannon->runAction(plume::EaseBackOut::create(plume::ScaleTo::create(0.2f, 1.f)));
    if (ParticleChangeWeapon* burst = ParticleChangeWeapon::create()) {
        burst->useTexture("particles/particle_five_pointed.png");
        addChild(burst);
    }
}

void Weapon::fireCallback() {
    showCannonFrame();
}

void Weapon::setLevel(int level) {
    // A level outside 0 to 4 falls back to 0 instead of being clamped: 7 gives 0, not 4.
    _level = level >= 0 && level < kBetLevelCount ? level : 0;
    resetWeapon();
}
