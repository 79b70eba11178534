/*
 * Each call to play() is one frame and does at most one thing: carry a running drag on, wait, or
 * start the action the current step calls for. The step number chooses between tapping where the
 * hand points, shooting at a bird and dragging onto one. play() puts the finger down and drag()
 * moves and lifts it over the following frames, both working on the shared drag fields.
 */
#include "desktop/AutoplayTutorial.h"

#include "engine/core/base/Log.h"
#include "field/AnimalItem.h"
#include "tutorial/TutorialsLayer.h"

#include <cmath>

namespace plumewing {

namespace {

constexpr int kDragFinger = InputDriver::kFirstTouchId + 60;
constexpr int kDragFrames = 24;
constexpr plume::Vec2 kCentre{568.f, 320.f};
constexpr plume::Vec2 kCannon{568.f, 64.f};
// Bullets cover about 25 points a tick, the tutorial's birds 4 points a tick to the left.
constexpr float kBulletPerTick = 25.f;
constexpr float kBirdPerTick = 4.f;

// What a step asks for once its element has been tapped.
constexpr double kShotPause = 0.4;
constexpr double kLightningPause = 2.1;
constexpr double kDragAgainPause = 1.5;

plume::Vec2 handPoint(const TutorialsLayer& tutorial) {
    const plume::Node* hand = tutorial.getHand();
    return hand && hand->isVisible() ? hand->getPosition() : kCentre;
}

} // namespace

// Takes the first live bird in list order inside the x range, not the nearest. A bird at (868,
// 464) is 500 points from the cannon, so 20 ticks away, and the aim moves 80 points left to x =
// 788.
bool AutoplayTutorial::birdToAimAt(const TutorialsLayer& tutorial, plume::Vec2& at) {
    for (const auto& animal : tutorial.getAnimals()) {
        const plume::Vec2 p = animal->getPosition();
        if (!animal->isAnimalDead() && p.x > 250.f && p.x < 900.f) {
            const float ticks = std::hypot(p.x - kCannon.x, p.y - kCannon.y) / kBulletPerTick;
            at = {p.x - kBirdPerTick * ticks, p.y - animal->getAnimalSize().height * 0.5f};
            return true;
        }
    }
    return false;
}

void AutoplayTutorial::play(TutorialsLayer& tutorial, double now, TouchInput& input, const Tap& tap) {
    // Comes before the step and busy checks, so the finger is still lifted when the step changes
    // during a drag.
    if (_dragging) {
        drag(tutorial, input);
        return;
    }
    const int step = tutorial.getStep();
    if (step != _step) {
        _step = step;
        _nextAction = now + kReadSeconds;
        plume::log("autoplay: tutorial step %d at %.2f s", step, now);
    }
    if (tutorial.isBusy() || now < _nextAction) {
        return;
    }
    plume::Vec2 bird;
    switch (step) {
    case 5:
    case 8:
        if (tutorial.getProgress() == 0) {
            tap(handPoint(tutorial));
            _nextAction = now + kShotPause;
        } else if (birdToAimAt(tutorial, bird)) {
            tap(bird);
            _nextAction = now + (step == 8 ? kLightningPause : kShotPause);
        }
        break;
    case 6:
    case 7:
        if (birdToAimAt(tutorial, bird)) {
            _dragging = true;
            _dragFrom = handPoint(tutorial);
            _dragTo = bird;
            _dragFrame = 0;
            input.touchBegan(kDragFinger, _dragFrom);
            // Counted from the touch down, so the drag's own frames use up part of this pause.
            _nextAction = now + kDragAgainPause;
        }
        break;
    default:
        tap(handPoint(tutorial));
        _nextAction = now + kReadSeconds;
        break;
    }
}

void AutoplayTutorial::drag(TutorialsLayer& tutorial, TouchInput& input) {
    ++_dragFrame;
    // The area follows a bird that keeps flying while the finger moves toward it.
    _dragTo.x -= kBirdPerTick / 3.f;
    const float along = static_cast<float>(_dragFrame) / static_cast<float>(kDragFrames);
    const plume::Vec2 at = _dragFrom + (_dragTo - _dragFrom) * along;
    // Frame 24, or a drag the tutorial has already ended, goes on to the lift.
    if (_dragFrame < kDragFrames && tutorial.isDragging()) {
        input.touchMoved(kDragFinger, at);
        return;
    }
    input.touchEnded(kDragFinger, at);
    _dragging = false;
}

} // namespace plumewing
