// SdlEventSink.h -- what the desktop hears from SDL's events, already in the engine's terms.
//
// Touches are in design points (origin bottom-left); the mouse is touch 0 and each finger on a
// touch screen gets its own id from 1 up for as long as it is down. The back key is the engine's key
// code 6 (Escape on a keyboard, AC Back on a remote or an Android device).
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/input/Event.h"

namespace plume {

class SdlEventSink {
  public:
    virtual ~SdlEventSink() = default;
    virtual void touch(TouchPhase phase, int id, Vec2 designPoint) = 0;
    virtual void backKey() = 0;
    // Focus lost or window minimised / focus and window back. Each arrives once per change.
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    // The window was closed or the user asked the program to end.
    virtual void quitRequested() = 0;
};

} // namespace plume
