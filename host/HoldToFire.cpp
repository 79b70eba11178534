#include "host/HoldToFire.h"

#include "engine/core/app/Director.h"
#include "engine/core/base/Clock.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/HostEventSink.h"
#include "host/ScreenView.h"

namespace plumewing {
namespace {

plume::EventDispatcher& dispatcher() {
    return *plume::Director::getInstance()->getEventDispatcher();
}

// Down in the game and nobody's but the field's: no button, panel or desktop dialog took it.
bool reachedTheField(int id) {
    return dispatcher().isTouchDown(id) && !dispatcher().isTouchClaimed(id);
}

} // namespace

HoldToFire::HoldToFire(plume::HostEventSink& game) : _game(game) {}

void HoldToFire::touchDelivered(plume::TouchPhase phase, int id, plume::Vec2 point) {
    switch (phase) {
    case plume::TouchPhase::Began:
        if (!_holding && reachedTheField(id) && screen::isOpenSky(point)) {
            _holding = true;
            _id = id;
            _point = point;
            _lastTap = plume::Clock::nowMillis();
        }
        break;
    case plume::TouchPhase::Moved:
        if (_holding && id == _id) {
            _point = point;
        }
        break;
    case plume::TouchPhase::Ended:
    case plume::TouchPhase::Cancelled:
        if (_holding && id == _id) {
            _holding = false;
        }
        break;
    }
}

void HoldToFire::frame() {
    if (!_holding) {
        return;
    }
    if (!screen::openField() || !dispatcher().isTouchDown(_id)) {
        // Something opened over the field, or the game no longer has the touch (a desktop dialog
        // took it over): the player's next shot is a new press.
        _holding = false;
        return;
    }
    const std::int64_t now = plume::Clock::nowMillis();
    if (now - _lastTap < kRepeatMillis || !screen::isOpenSky(_point)) {
        return;
    }
    _game.touch(plume::TouchPhase::Ended, _id, _point);
    _game.touch(plume::TouchPhase::Began, _id, _point);
    // Read after the tap: the cannon took the time of its shot while the tap was handled, and the
    // next tap must not come sooner than its spacing from that, or the cannon refuses it.
    _lastTap = plume::Clock::nowMillis();
    if (!reachedTheField(_id)) {
        // Claimed after all (a panel the field check does not know): take the tap back unpressed.
        if (dispatcher().isTouchDown(_id)) {
            _game.touch(plume::TouchPhase::Cancelled, _id, _point);
        }
        _holding = false;
    }
}

void HoldToFire::stop() {
    _holding = false;
}

} // namespace plumewing
