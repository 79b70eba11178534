// AutoplayTutorial.h -- the autoplayer's way through the guided tutorial (`--scene 4 --autoplay`).
//
// Like a first-time player it reads each step for a moment and then does what the hand shows: it
// taps where the hand points, shoots at a bird while a prop waits for a catch, drags the ice or fire
// area onto a bird and lets go, and waits while the screen animates. It looks only at what is on
// screen (the step's hand, the birds) and acts only by touches. It names each step it reaches in the
// log, so a screenshot of a given step can be timed.
#pragma once

#include "desktop/InputDriver.h"
#include "engine/core/base/Types.h"

#include <functional>

class TutorialsLayer;

namespace plumewing {

class AutoplayTutorial {
  public:
    using Tap = std::function<void(plume::Vec2)>;

    // One frame at game time `now`. Taps go through `tap`; a drag uses `input` with its own finger.
    void play(TutorialsLayer& tutorial, double now, TouchInput& input, const Tap& tap);

    // Seconds a step is read before anything is done about it.
    static constexpr double kReadSeconds = 1.5;

  private:
    void drag(TutorialsLayer& tutorial, TouchInput& input);
    static bool birdToAimAt(const TutorialsLayer& tutorial, plume::Vec2& at);

    int _step = -2;
    double _nextAction = 0.0;
    // A drag in progress: its finger, where it started and where it goes, how far along it is.
    bool _dragging = false;
    plume::Vec2 _dragFrom;
    plume::Vec2 _dragTo;
    int _dragFrame = 0;
};

} // namespace plumewing
