// Bubble.h -- a title bubble of the main menu that a finger can pull a little way; it springs back.
//
// The bubble is born where it is first placed. A finger that touches (or slides into) the square
// around the birth point grabs it; the bubble then chases the finger, lagging behind it, and is let
// go when the finger strays more than 190 points from the birth point or lifts. Let go, it springs
// home in 0.5 s and cannot be grabbed again until it is there. Every touch that ends anywhere sends
// the bubble home. While a finger holds it, other fingers neither move nor release it.
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/scene/Node.h"
#include "engine/core/scene/Sprite.h"

namespace plume {
class Event;
class Touch;
} // namespace plume

class Bubble : public plume::Node {
  public:
    // The tag of the bubble's own actions (the spring-back); the menu's banner uses others.
    static constexpr int kReturnActionTag = 0x5bb1;

    // Null when the sprite is missing.
    static Bubble* createWithSprite(plume::Sprite* sprite);
    bool initWithSprite(plume::Sprite* sprite);

    // The first place given becomes the birth point and fixes the grab square around it.
    void setPosition(plume::Vec2 position) override;
    using plume::Node::setPosition;

    void bubbleUpdate(float dt);
    bool onTouchBegan(plume::Touch* touch, plume::Event* event);
    void onTouchMoved(plume::Touch* touch, plume::Event* event);
    void onTouchEnded(plume::Touch* touch, plume::Event* event);
    void onTouchCancelled(plume::Touch* touch, plume::Event* event);
    void returnBornPosition();
    void returnEndCallback();

    int getState() const { return _state; }
    bool isFollowing() const { return _following; }
    bool isReturning() const { return _returning; }
    plume::Vec2 getBornPosition() const { return _bornPosition; }
    plume::Rect getTouchRect() const { return _touchRect; }
    plume::Sprite* getSprite() const { return _sprite; }

    // States.
    static constexpr int kCreated = 1;
    static constexpr int kGrabbed = 2;
    static constexpr int kChasing = -1;
    static constexpr int kSettled = 3;
    static constexpr int kReleased = 4;

  protected:
    Bubble() = default;

  private:
    void grab(const plume::Touch* touch);
    void release();
    // Whether this touch may steer the bubble: any touch while it is free, only its own while held.
    bool steers(const plume::Touch* touch) const;
    plume::Vec2 fingerPoint(const plume::Touch* touch) const;

    float _range = 350.f;
    plume::Rect _touchRect;
    plume::Vec2 _bornPosition;
    bool _born = false;
    plume::Vec2 _lastTouch;
    plume::Vec2 _target;
    plume::Size _bubbleSize;
    plume::Sprite* _sprite = nullptr;
    int _state = kChasing;
    float _lastMoveDistance = 0.f;
    bool _following = false;
    bool _returning = false;
    int _holder = -1;
};
