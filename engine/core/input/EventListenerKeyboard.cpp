/*
 * Makes keyboard listeners; both callbacks start empty and are set afterwards.
 */
#include "engine/core/input/EventListenerKeyboard.h"

namespace plume {

EventListenerKeyboard* EventListenerKeyboard::create() {
    return createWith<EventListenerKeyboard>(&EventListenerKeyboard::init);
}

} // namespace plume
