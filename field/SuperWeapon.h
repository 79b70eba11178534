// SuperWeapon.h -- the lightning cannon: charges for about two seconds, then throws a beam.
//
// Mounted for one free shot (power full or the lightning prop), after which it asks the bar for the
// previous cannon back; or owned and picked from the fan, at 300 gold a shot. It accepts a shot at
// most every 2000 ms and ignores bet changes.
#pragma once

#include "field/Weapon.h"

class SuperWeapon : public Weapon {
  public:
    static SuperWeapon* create(int weaponId);

    bool fire(float x, float y) override;
    void fireCallback() override;
    void levelUp() override {}
    void levelDow() override {}
    void resetWeapon() override {}
    // Mounts it for one shot: the level becomes 1, where the shot is free.
    void setChangeable(bool once);

    bool isCanFire() const { return _canFire; }

    static constexpr std::int64_t kShotSpacingMillis = 2000;

  protected:
    SuperWeapon() = default;

  private:
    bool initSuper(int weaponId);

    bool _once = false;
    bool _canFire = true;
    // The charging shot is the one free shot: a grant that arrives while a paid shot charges waits
    // for the next shot instead of being spent by the paid one.
    bool _chargingOnce = false;
};
