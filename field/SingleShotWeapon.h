// SingleShotWeapon.h -- a cannon that fires its bullets one behind the other along one line.
#pragma once

#include "field/Weapon.h"

class SingleShotWeapon : public Weapon {
  public:
    static SingleShotWeapon* create(int weaponId, int count);
    bool fire(float x, float y) override;
    int getBulletCount() const { return _count; }

    // Seconds between the bullets of one shot.
    static constexpr float kVolleySpacing = 0.2f;

  protected:
    SingleShotWeapon() = default;

  private:
    bool initWithCount(int weaponId, int count);

    int _count = 1;
};
