// FieldServices.h -- what the things on a hunting field ask of the field they live on: the cannons,
// the birds, the flying eggs, and the bars' props and panels put shots, nets, coins, beams and
// effects on it, and slide its bars away while a panel is open.
//
// A thing finds its field as an ancestor in the scene graph (of()), so it asks the field it is on
// and never the shared scene: the game scene (app/GameScene) is one, and so is the tutorial's field.
// Off the stage (removed, or a late call-back after the player has left) it finds none, and what it
// would have added is simply not added.
#pragma once

#include "engine/core/base/Types.h"

namespace plume {
class Node;
}

class FieldServices {
  public:
    // The nearest ancestor of `node` (or `node` itself) that is a field; null when there is none.
    static FieldServices* of(plume::Node& node);

    virtual void addBullet(int weaponId, int level, float x, float y, float rotation, float delay) = 0;
    virtual void addNetByCount(int count) = 0;
    virtual void addFlyCoin(int amount, const plume::Vec2& position) = 0;
    virtual void addAEffect(int kind, plume::Vec2 position) = 0;
    virtual void addLight(const plume::Vec2& origin, float rotation) = 0;
    virtual void addFlyEgg(plume::Vec2 position) = 0;
    // An egg that reached the counter.
    virtual void addAnEgg() = 0;
    // The cannon becomes the lightning cannon for one shot, and back after it.
    virtual void setOnceSuperWeapon() = 0;
    virtual void setWeaponBackAfterPowerRelease() = 0;
    // Slides the bars away while a panel lies over the field ("hind": the spelling is part of the
    // game's fixed interface), and back.
    virtual void hindBar() = 0;
    virtual void showBar() = 0;

  protected:
    FieldServices() = default;
    ~FieldServices() = default;
    FieldServices(const FieldServices&) = default;
    FieldServices& operator=(const FieldServices&) = default;
};
