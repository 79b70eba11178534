// Event.h -- what listeners are told: touch events and keyboard events.
//
// A listener may call stopPropagation() to keep the event from the listeners after it.
// getCurrentTarget() is the node of the scene-graph listener being called (null for fixed ones).
// The dispatcher makes each event for one dispatch: a listener must not keep it past its call.
#pragma once

#include <vector>

namespace plume {

class Node;
class Touch;

class Event {
  public:
    enum class Type { TOUCH, KEYBOARD };

    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;

    Type getType() const { return _type; }
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* node) { _currentTarget = node; }

  private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

// A touch's phase, the same from a backend's event pump through the dispatcher to the listeners.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventTouch : public Event {
  public:
    explicit EventTouch(TouchPhase phase) : Event(Type::TOUCH), _phase(phase) {}
    TouchPhase getPhase() const { return _phase; }
    const std::vector<Touch*>& getTouches() const { return _touches; }
    void setTouches(std::vector<Touch*> touches) { _touches = std::move(touches); }

  private:
    TouchPhase _phase;
    std::vector<Touch*> _touches;
};

class EventKeyboard : public Event {
  public:
    using KeyCode = int;
    // The key codes the game and the backends share. Escape on a desktop is the back key.
    static constexpr KeyCode KEY_NONE = 0;
    static constexpr KeyCode KEY_PAUSE = 1;
    static constexpr KeyCode KEY_BACK = 6;
    static constexpr KeyCode KEY_ESCAPE = KEY_BACK;
    static constexpr KeyCode KEY_BACKSPACE = 7;
    static constexpr KeyCode KEY_TAB = 8;
    static constexpr KeyCode KEY_MENU = 15;
    static constexpr KeyCode KEY_ENTER = 35;
    static constexpr KeyCode KEY_SPACE = 59;
    static constexpr KeyCode KEY_LEFT_ARROW = 26;
    static constexpr KeyCode KEY_RIGHT_ARROW = 27;
    static constexpr KeyCode KEY_UP_ARROW = 28;
    static constexpr KeyCode KEY_DOWN_ARROW = 29;
    // Letters A..Z are KEY_A + 0..25, digits 0..9 are KEY_0 + 0..9.
    static constexpr KeyCode KEY_0 = 76;
    static constexpr KeyCode KEY_A = 124;
    static constexpr KeyCode KEY_F1 = 47;

    EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), _code(code), _pressed(pressed) {}
    KeyCode getKeyCode() const { return _code; }
    bool isPressed() const { return _pressed; }

  private:
    KeyCode _code;
    bool _pressed;
};

} // namespace plume
