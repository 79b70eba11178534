// Bullet.h -- one shot in flight from a cannon toward the sky.
//
// The field layer moves it once per tick and opens a net where it meets an animal. A delayed bullet
// (the second and third of a volley) waits invisible and can neither move nor hit until its delay
// has passed.
#pragma once

#include "engine/core/scene/Node.h"
#include "engine/core/scene/Sprite.h"

class Bullet : public plume::Node {
  public:
    static Bullet* create(int weaponId, int level, float x, float y, float rotation, float delay);

    void activeCallback();
    void move();
    bool isOutofScene() const;
    plume::Size getContentSize() const;

    bool isHit() const { return _hit; }
    void setHit(bool hit) { _hit = hit; }
    bool isFlying() const { return _flying; }
    int getWeaponId() const { return _weaponId; }
    int getLevel() const { return _level; }
    float getSpeed() const { return _speed; }
    float getBulletRotation() const { return _rotation; }

  protected:
    Bullet() = default;

  private:
    bool initWithShot(int weaponId, int level, float x, float y, float rotation, float delay);
    void addTrail();

    bool _hit = false;
    int _weaponId = 0;
    int _level = 0;
    bool _flying = false;
    plume::Sprite* _sprite = nullptr;
    float _rotation = 0.f;
    float _speed = 25.f;
    float _x = 0.f, _y = 0.f;
};
