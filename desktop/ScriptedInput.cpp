/*
 * Plays scripted taps and back-key presses into the touch input as the summed frame deltas reach
 * each step's second. frame() first lifts the finger of the previous tap, then fires at most one
 * step, so steps due together spread over successive frames.
 */
#include "desktop/ScriptedInput.h"

#include <algorithm>
#include <utility>

namespace plumewing {

ScriptedInput::ScriptedInput(std::vector<ScriptedStep> steps) : _steps(std::move(steps)) {
    std::stable_sort(_steps.begin(), _steps.end(),
                     [](const ScriptedStep& a, const ScriptedStep& b) { return a.second < b.second; });
}

void ScriptedInput::frame(float dt, TouchInput& input) {
    // Lifted first, because every tap uses the same touch id and a new one may begin on this very
    // frame.
    if (_fingerDown) {
        input.touchEnded(kFirstTouchId, _fingerAt);
        _fingerDown = false;
    }
    _seconds += static_cast<double>(dt);
    // One step a frame: a tap's finger must lift before the next step may start.
    if (_next < _steps.size() && _steps[_next].second <= _seconds) {
        const ScriptedStep& step = _steps[_next++];
        if (step.backKey) {
            input.backKey();
        } else {
            _fingerAt = {step.x, step.y};
            input.touchBegan(kFirstTouchId, _fingerAt);
            _fingerDown = true;
        }
    }
}

} // namespace plumewing
