/*
 * Builds a shot from its weapon picture and flies it in a straight line at a speed fixed on
 * creation. An undelayed shot gets its trail and starts flying at once; a delayed one does both in
 * activeCallback. The caller's tick then drives move(), which does not check the flying flag
 * itself, so callers must test isFlying() first.
 */
#include "field/Bullet.h"

#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "field/FlightMath.h"
#include "field/ParticlePresets.h"
#include "field/WeaponFrames.h"

#include <cmath>

namespace {
// A bullet picture 65 points wide flies 25 points per tick; wider pictures fly faster.
constexpr float kBaseSpeed = 25.f;
constexpr float kBaseWidth = 65.f;

} // namespace

Bullet* Bullet::create(int weaponId, int level, float x, float y, float rotation, float delay) {
    return plume::createWith<Bullet>(&Bullet::initWithShot, weaponId, level, x, y, rotation, delay);
}

bool Bullet::initWithShot(int weaponId, int level, float x, float y, float rotation, float delay) {
    if (!Node::init()) {
        return false;
    }
    _weaponId = weaponId;
    _level = level;
    _rotation = rotation;
    _sprite = plume::Sprite::createWithSpriteFrameName(weaponFrameName(kBulletFrame, weaponId, level).text);
    if (!_sprite) {
        return false;
    }
    addChild(_sprite);
    _sprite->setRotation(rotation);
    // A picture 130 points wide gives 25 * (130 / 65) = 50 points per tick.
    _speed = kBaseSpeed * (_sprite->getContentSize().width / kBaseWidth);
    if (delay > 0.f) {
        _sprite->setOpacity(0);
        _sprite->runAction(plume::Sequence::create(plume::DelayTime::create(delay),
                                                   plume::CallFunc::create(this, &Bullet::activeCallback)));
    } else {
        addTrail();
        _flying = true;
    }
    _x = x;
    _y = y;
    setPosition(x, y);
    return true;
}

void Bullet::addTrail() {
    // Without a trail the bullet still flies.
    if (ParticleBullet* trail = ParticleBullet::create()) {
        trail->useTexture("particles/particle_star.png");
        addChild(trail);
    }
}

void Bullet::activeCallback() {
    _sprite->setOpacity(255);
    addTrail();
    _flying = true;
}

void Bullet::move() {
    // Rotation 0 points straight up and 90 points right, so 90 - rotation turns it into the
    // counterclockwise angle that cos and sin expect.
    const float r = flight::radians(90.f - _rotation);
    _x += _speed * std::cos(r);
    _y += _speed * std::sin(r);
    setPosition(_x, _y);
}

bool Bullet::isOutofScene() const {
    // A waiting bullet never counts as out, wherever it was placed.
    if (!_flying) {
        return false;
    }
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    return !plume::Rect(0, 0, win.width, win.height).containsPoint(getPosition());
}

plume::Size Bullet::getContentSize() const {
    return _sprite ? _sprite->getContentSize() : plume::Size{};
}
