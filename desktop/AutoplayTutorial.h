// AutoplayTutorial.h -- the autoplayer follows the tutorial's hand to the end.
//
// Where the hand pulses it taps; where the hand slides away from a prop it drags the prop onto the
// thickest bunch of birds and lets go; where the hand's words ask to fire it fires at the birds in
// sight. With no hand shown it taps the middle of the screen to go on. A hand that does not move on
// after a few taps makes it fire at birds instead, as a puzzled player would.
#pragma once

#include "desktop/InputDriver.h"

#include <functional>

class TutorialsLayer;

namespace plumewing {

class AutoplayTutorial {
  public:
    using Tap = std::function<void(plume::Vec2)>;

    // The tutorial has just come up.
    void arrive(double now);
    void play(double now, TouchInput& input, const Tap& tap);
    // Lifts a finger still down (the tutorial has gone).
    void letGo(TouchInput& input);

  private:
    void drag(TouchInput& input);
    bool fireAtBird(const TutorialsLayer& layer, const Tap& tap);
    static plume::Vec2 thickestFlock(const TutorialsLayer& layer, plume::Vec2 otherwise);

    static constexpr int kTouchId = InputDriver::kFirstTouchId + 90;
    static constexpr int kDragFrames = 24;

    double _actAt = 0.0;
    bool _down = false;
    int _dragFrame = 0;
    plume::Vec2 _dragFrom, _dragTo, _at;
    // The hand as it was at the last tap, to see that a tap did nothing.
    plume::Vec2 _handAtTap{-1.f, -1.f};
    int _tapsOnSameHand = 0;
    int _puzzledShots = 0;
};

} // namespace plumewing
