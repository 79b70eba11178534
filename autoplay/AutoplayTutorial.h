// AutoplayTutorial.h -- the autoplayer's way through the guided tutorial (`--scene 4 --autoplay`).
//
// Like a first-time player it decides from the screen alone: the bubble's words, where the hand
// points, what the hand says and whether it slides, where the birds fly. Whenever that picture
// changes it reads it for a moment, then does what it shows: a hand that says "tap" or points at
// something is tapped, a hand that says "fire" is answered with shots at a bird, a sliding hand is
// followed by dragging from it onto a bird; with no hand at all it waits, and taps once the screen
// has stood still for a while (the bird chart asks for a tap and shows no hand). It acts only by
// touches. It logs the words of each new picture, so a screenshot of a given step can be timed.
#pragma once

#include "engine/core/base/Types.h"
#include "host/InputDriver.h"

#include <functional>
#include <string>

class TutorialsLayer;

namespace plumewing {

class AutoplayTutorial {
  public:
    using Tap = std::function<void(plume::Vec2)>;

    // One frame at game time `now`. Taps go through `tap`; a drag uses `input` with its own finger.
    void play(TutorialsLayer& tutorial, double now, TouchInput& input, const Tap& tap);

    // Seconds a new picture is read before anything is done about it; longer than one slide of the
    // hand, so a sliding hand is seen to slide.
    static constexpr double kReadSeconds = 1.5;

  private:
    // What the player reads on the tutorial's screen.
    struct Look {
        bool handShown = false;
        plume::Vec2 handAt;
        std::string handWords;
        std::string tipWords;
        bool operator==(const Look&) const = default;
    };

    static Look lookAt(const TutorialsLayer& tutorial);
    static bool handSlides(const TutorialsLayer& tutorial);
    static bool birdToAimAt(const TutorialsLayer& tutorial, plume::Vec2& at);
    void act(const TutorialsLayer& tutorial, double now, TouchInput& input, const Tap& tap);
    void drag(const TutorialsLayer& tutorial, TouchInput& input);

    Look _look;
    bool _looked = false;
    // The hand has been seen away from its rest since the picture last changed.
    bool _slid = false;
    double _nextAction = 0.0;
    // A drag in progress: its finger, where it started and where it goes, how far along it is.
    bool _dragging = false;
    plume::Vec2 _dragFrom;
    plume::Vec2 _dragTo;
    plume::Vec2 _fingerAt;
    int _dragFrame = 0;
};

} // namespace plumewing
