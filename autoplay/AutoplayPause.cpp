/*
 * Acts as a timer around the pause panel: play() returns true for as long as the panel is up and
 * tries one button after each two-second rest.
 */
#include "autoplay/AutoplayPause.h"

#include "engine/core/scene/MenuItem.h"
#include "host/ScreenView.h"
#include "hud/PauseLayer.h"

namespace plumewing {

namespace {

constexpr double kRestSeconds = 2.0;

} // namespace

bool AutoplayPause::play(double now, bool leave, const Tap& tap) {
    PauseLayer* panel = screen::overlay<PauseLayer>();
    if (!panel) {
        _seenAt = -1.0;
        return false;
    }
    // A negative _seenAt means no panel was up, so a pause is counted once, however many presses
    // it takes.
    if (_seenAt < 0.0) {
        _seenAt = now;
        ++_pauses;
    }
    if (now - _seenAt < kRestSeconds) {
        return true;
    }
    const char* key = leave ? "str_main_menu" : "str_continue";
    if (plume::MenuItem* button = screen::buttonReading(*panel, screen::textOf(key))) {
        tap(screen::placeOf(*button));
    } else if (plume::MenuItem* close = screen::closeButton(*panel)) {
        tap(screen::placeOf(*close));
    }
    _seenAt = now; // a panel still closing is not pressed again at once
    return true;
}

} // namespace plumewing
