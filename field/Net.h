// Net.h -- a net that pops open where a bullet met an animal (or where a volley drops it).
//
// 0.1 s after opening it raises its catch flag; on its next tick the field layer gives every live
// animal under it one catchByNet chance and clears the flag. Then it fades out and asks to be
// removed. A net that does not catch only pops open and goes.
#pragma once

#include "engine/core/scene/Node.h"
#include "engine/core/scene/Sprite.h"

class Net : public plume::Node {
  public:
    static Net* create(int weaponId, int level, bool catching, float delay);

    void activeCallback();
    void animCallback();
    void fadeOutCallback();
    bool isCanRemove() const { return _canRemove; }
    plume::Size getContentSize() const;

    bool isCatchNow() const { return _catchNow; }
    void clearCatchNow() { _catchNow = false; }
    float getStrength() const { return _strength; }
    bool isOpened() const { return _opened; }
    int getWeaponId() const { return _weaponId; }
    int getLevel() const { return _level; }

  protected:
    Net() = default;

  private:
    bool initWithNet(int weaponId, int level, bool catching, float delay);

    bool _catchNow = false;
    float _strength = 0.f;
    bool _opened = false;
    int _weaponId = 0;
    int _level = 0;
    bool _canRemove = false;
    plume::Sprite* _sprite = nullptr;
    bool _catching = true;
};
