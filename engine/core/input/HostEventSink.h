// HostEventSink.h -- what a program hears from its window system's events, already in the engine's
// terms: the desktop's SDL event pump and the browser's page events both speak it, so the controls
// on top of them (host/HostControls) are written once.
//
// Touches are in design points (origin bottom-left); the mouse is touch 0 and each finger on a
// touch screen gets its own id from 1 up for as long as it is down. The back key is the engine's key
// code 6 (Escape on a keyboard, AC Back on a remote or an Android device). The keys, the wheel and
// the pointer's hovering have no meaning to the engine; a program that gives them one overrides them.
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/input/Event.h"

#include <optional>

namespace plume {

// The keys a program may give a meaning beyond the back key, by what is printed on them. Plus is also
// the = key it shares (no Shift needed), and each of Plus and Minus also the keypad's.
enum class HostKey { Plus, Minus, P, Space, Tab, M };

// The pointer's look over the picture.
enum class HostCursor { Arrow, Crosshair, Hidden };

class HostEventSink {
  public:
    virtual ~HostEventSink() = default;
    virtual void touch(TouchPhase phase, int id, Vec2 designPoint) = 0;
    virtual void backKey() = 0;
    // Focus lost or window minimised / focus and window back. Each arrives once per change.
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    // The window was closed or the user asked the program to end.
    virtual void quitRequested() = 0;

    // A key pressed (held keys do not repeat).
    virtual void keyPressed(HostKey) {}
    // Wheel notches: positive away from the player (up), negative toward.
    virtual void wheel(int) {}
    // The mouse moved with no button held: the design point under it, or nothing over a bar.
    virtual void pointerMoved(std::optional<Vec2>) {}
    // The mouse left the window.
    virtual void pointerLeft() {}
};

} // namespace plume
