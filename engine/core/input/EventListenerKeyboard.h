// EventListenerKeyboard.h -- key presses and releases (the back key is EventKeyboard::KEY_BACK, 6).
// Keys only, as the backend reports them: no text input.
#pragma once

#include "engine/core/input/Event.h"
#include "engine/core/input/EventListener.h"

#include <functional>

namespace plume {

class EventListenerKeyboard : public EventListener {
  public:
    static EventListenerKeyboard* create();

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

  protected:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}

  private:
    bool init() { return true; }
};

} // namespace plume
