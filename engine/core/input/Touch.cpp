/*
 * Creates touches and moves them along, remembering one earlier location.
 */
#include "engine/core/input/Touch.h"

namespace plume {

Touch* Touch::create(int id, Vec2 location) {
    return createWith<Touch>(&Touch::init, id, location);
}

bool Touch::init(int id, Vec2 location) {
    _id = id;
    _location = _previous = _start = location;
    return true;
}

void Touch::setTouchInfo(int id, Vec2 location) {
    _id = id;
    // Saved before _location is overwritten; otherwise getDelta() would be zero.
    _previous = _location;
    _location = location;
}

} // namespace plume
