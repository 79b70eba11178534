// EventListenerTouch.h -- touch listeners: one touch at a time with claiming, or all touches at once.
//
// One-by-one: onTouchBegan is asked for each new touch; returning true claims it, and only then does
// the listener get that touch's moves and its end or cancel, wherever the finger goes. With
// swallowing on, a claimed touch reaches no listener after this one. A listener without
// onTouchBegan claims nothing.
//
// All-at-once: gets, per event, the touches of that phase that no earlier listener swallowed.
#pragma once

#include "engine/core/input/EventListener.h"

#include <functional>
#include <vector>

namespace plume {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
  public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }
    bool hasClaimed(const Touch* touch) const;

  protected:
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

  private:
    friend class EventDispatcher;
    bool init() { return true; }

    bool _swallow = false;
    std::vector<const Touch*> _claimed;
};

class EventListenerTouchAllAtOnce : public EventListener {
  public:
    static EventListenerTouchAllAtOnce* create();

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

  protected:
    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE) {}

  private:
    bool init() { return true; }
};

} // namespace plume
