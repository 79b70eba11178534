// InputDriver.h -- something that plays the game through its touch screen: the program runs it once
// per frame, and it injects touches and keys exactly as a player's fingers would.
//
// Its touches take the same road as the mouse's (the platform side's overlays first, then the engine's
// event dispatcher), so a driver can neither skip a prompt nor reach into game state. It may look at
// the scene graph to choose where to tap. Ids from 100 up are the driver's; the mouse is 0 and
// fingers 1 and up.
//
// To add one: implement this interface, give the program an option that makes it (see the option
// table in DesktopOptions.cpp), and the frame loop does the rest. At the end of the run finish()
// is called once, for a closing line of figures; false says the driver could not finish its job (the
// run then exits with 1).
#pragma once

#include "engine/core/base/Types.h"

namespace plumewing {

class TouchInput {
  public:
    virtual ~TouchInput() = default;
    virtual void touchBegan(int id, plume::Vec2 designPoint) = 0;
    virtual void touchMoved(int id, plume::Vec2 designPoint) = 0;
    virtual void touchEnded(int id, plume::Vec2 designPoint) = 0;
    virtual void backKey() = 0;
};

class InputDriver {
  public:
    static constexpr int kFirstTouchId = 100;

    virtual ~InputDriver() = default;
    // Called after the frame's own events and before the frame is stepped; `dt` is game seconds.
    virtual void frame(float dt, TouchInput& input) = 0;
    // The run is over (after the last frame, before the game's background transition).
    virtual bool finish() { return true; }
};

} // namespace plumewing
