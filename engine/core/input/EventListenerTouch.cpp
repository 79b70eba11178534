/*
 * Creates the two kinds of touch listener, with their callbacks still empty, and looks up claimed
 * touches.
 */
#include "engine/core/input/EventListenerTouch.h"

#include <algorithm>

namespace plume {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createWith<EventListenerTouchOneByOne>(&EventListenerTouchOneByOne::init);
}

// Matches by address, not by touch id, without reading the touch.
bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return std::find(_claimed.begin(), _claimed.end(), touch) != _claimed.end();
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return createWith<EventListenerTouchAllAtOnce>(&EventListenerTouchAllAtOnce::init);
}

} // namespace plume
