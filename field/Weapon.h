// Weapon.h -- the cannon on the bottom bar: aims, charges a shot, and shows its id and bet level.
//
// The bullet cannons (SingleShotWeapon, SpreadShotWeapon) launch bullets into the field through the
// game scene; the lightning cannon (SuperWeapon) throws a beam. A shot is charged only when it is
// launched: a tap below the muzzle or too soon after the last shot turns the cannon and costs
// nothing. The bet level wraps 4 -> 0 and 0 -> 4.
#pragma once

#include "engine/core/scene/Node.h"
#include "engine/core/scene/Sprite.h"

#include <cstdint>

class FieldServices;

class Weapon : public plume::Node {
  public:
    // Aims and charges; true when the price was paid.
    virtual bool fire(float x, float y);
    virtual void levelUp();
    // Bet one step down ("levelDow": the spelling is part of the game's fixed interface, kept as it stands).
    virtual void levelDow();
    virtual void resetWeapon();
    virtual void fireCallback();
    virtual void setLevel(int level);

    int getLevel() const { return _level; }
    int getWeaponId() const { return _weaponId; }
    plume::Size getContentSize() const;
    plume::Sprite* getCannonSprite() const { return _cannon; }
    std::int64_t getLastShotTime() const { return _lastShotTime; }

    // Bullet cannons accept one shot per this many milliseconds.
    static constexpr std::int64_t kShotSpacingMillis = 300;

  protected:
    Weapon() = default;
    bool initWithWeaponId(int weaponId);
    // Turns the cannon toward the point (it only ever points into the upper half-plane).
    void aimAt(float x, float y);
    // Charges one shot: gold, experience, recoil. On a refusal (the lack-of-gold notice has been
    // shown) plays the no-bullet sound and drops the bet to the cheapest.
    bool chargeShot();
    // The bullet cannons' start of a shot: turns toward the tap and plays the fire sound, refuses a
    // tap below the muzzle or inside the shot spacing before anything is charged, then charges.
    // The scene to launch into, or null when nothing may be launched.
    FieldServices* acceptBulletShot(float x, float y);
    // The muzzle in world space; follows the cannon's turn.
    plume::Vec2 muzzleInWorld(float localX) const;
    void showCannonFrame();

    int _weaponId = 0;
    plume::Sprite* _cannon = nullptr;
    int _level = 0;
    std::int64_t _lastShotTime = 0;
};
