/*
 * Plays a sorted list of timed taps into TouchInput, starting at most one due entry per frame and
 * lifting the finger on the next.
 */
#include "host/TapScript.h"

#include <algorithm>

namespace plumewing {

TapScript::TapScript(std::vector<ScriptedTap> taps) : _taps(std::move(taps)) {
    std::stable_sort(_taps.begin(), _taps.end(),
                     [](const ScriptedTap& a, const ScriptedTap& b) { return a.atSeconds < b.atSeconds; });
}

void TapScript::frame(float dt, TouchInput& input) {
    _seconds += static_cast<double>(dt);
    // The lift takes the whole frame, so a tap due now waits one frame more.
    if (_fingerDown) {
        input.touchEnded(kFirstTouchId, _downAt);
        _fingerDown = false;
        return;
    }
    if (_next >= _taps.size() || _taps[_next].atSeconds > _seconds) {
        return;
    }
    const ScriptedTap& tap = _taps[_next++];
    if (tap.backKey) {
        input.backKey();
        return;
    }
    input.touchBegan(kFirstTouchId, tap.point);
    _downAt = tap.point;
    _fingerDown = true;
}

} // namespace plumewing
