// TutorialPlayer.h -- plays the guided tutorial through the touch screen, as a player who follows the
// hand would, for game-level tests.
//
// It reads only what the player sees (where the hand points, where the birds fly) and acts only by
// taps and drags on the harness, with the manual clock. Each step is done the way it asks: a tap
// where the hand points, shots at birds, the ice or fire area dragged onto a bird, a wait while an
// element animates.
#pragma once

#include "engine/core/base/Types.h"

class TutorialsLayer;

namespace plumewing::test {

class GameHarness;

class TutorialPlayer {
  public:
    explicit TutorialPlayer(GameHarness& game) : _game(game) {}

    // The running tutorial's layer, or null when the tutorial is not on screen.
    TutorialsLayer* layer() const;
    // Where the hand's fingertip is, or the screen centre while it is hidden.
    plume::Vec2 handPoint() const;
    // Does what the current step asks until the step changes (or the tutorial has left); false when
    // nothing changed within `seconds` of game time.
    bool completeStep(double seconds = 40.0);
    // Completes steps until the current step is `step`; false when a step could not be completed.
    bool playUntil(int step);

  private:
    bool waitForStepChange(int from, double seconds, double retryEvery, void (TutorialPlayer::*retry)());
    void shootABird();
    void dragAreaOntoABird();
    // A live bird well inside the sky, clear of the prop column; false when there is none.
    bool birdToAimAt(plume::Vec2& at) const;

    GameHarness& _game;
};

} // namespace plumewing::test
