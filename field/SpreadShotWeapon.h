// SpreadShotWeapon.h -- a cannon that fires its bullets at once in a fan.
#pragma once

#include "field/Weapon.h"

class SpreadShotWeapon : public Weapon {
  public:
    static SpreadShotWeapon* create(int weaponId, int count, float spread);
    bool fire(float x, float y) override;
    int getBulletCount() const { return _count; }

  protected:
    SpreadShotWeapon() = default;

  private:
    bool initWithSpread(int weaponId, int count, float spread);

    int _count = 3;
    float _spread = 30.f;
};
