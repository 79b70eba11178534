// Touch.h -- one finger (or mouse button) on the screen, from its start to its end.
//
// Locations are in design points (origin bottom-left). The EventDispatcher makes one Touch per id
// when it begins and updates it as it moves; listeners may keep a pointer only while it lasts.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/base/Types.h"

namespace plume {

class Touch : public Ref {
  public:
    static Touch* create(int id, Vec2 location);

    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    // Movement since the previous location.
    Vec2 getDelta() const { return _location - _previous; }

    // Used by the dispatcher as the touch moves.
    void setTouchInfo(int id, Vec2 location);

  protected:
    Touch() = default;

  private:
    bool init(int id, Vec2 location);

    int _id = 0;
    Vec2 _location;
    Vec2 _previous;
    Vec2 _start;
};

} // namespace plume
