// AutoplayProps.h -- the autoplayer's hand on the prop column: now and then it opens the column,
// uses one prop that shows lit (not greyed, no clock running) and folds the column again.
//
// Touch props are tapped; ice and fire are dragged from their button onto the thickest flock in
// sight and let go there. It acts only by touches, on its own touch id, and looks only at what the
// screen shows. A prompt or the bar sliding away makes it let go and start over later.
#pragma once

#include "host/InputDriver.h"
#include "hud/GameTopLayer.h"

#include <array>
#include <random>

class GameScene;

namespace plumewing {

class AutoplayProps {
  public:
    explicit AutoplayProps(std::mt19937& random) : _random(random) {}

    // One frame of the hand; true while it has the column in use, so the player's other hand waits.
    bool frame(GameScene& scene, double now, TouchInput& input);
    // Lifts a finger still down (a prompt came up): a drag ends where it is.
    void letGo(TouchInput& input);
    int propsUsed() const { return _used; }

  private:
    enum class Step { Idle, Opening, Dragging, Closing };

    void press(TouchInput& input, plume::Vec2 at);
    void countUses(GameTopLayer& top);
    bool choose(GameScene& scene, GameTopLayer& top, TouchInput& input);
    plume::Vec2 thickestFlock(GameScene& scene) const;
    double uniform(double low, double high);

    static constexpr int kTouchId = InputDriver::kFirstTouchId + 80;

    std::mt19937& _random;
    Step _step = Step::Idle;
    double _nextUse = 20.0;
    double _stepAt = 0.0;
    bool _down = false;
    bool _liftNextFrame = false;
    plume::Vec2 _at;
    plume::Vec2 _dragFrom, _dragTo;
    int _dragFrame = 0;
    int _used = 0;
    std::array<bool, GameTopLayer::kPropButtons> _cooling{}; // as last seen
};

} // namespace plumewing
