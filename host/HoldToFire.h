// HoldToFire.h -- a button or finger held on the open sky keeps firing: every 300 ms (the cannon's
// own spacing) the held touch is lifted and a new one laid at the pointer, an ordinary tap that is
// paid, refused or answered with the lack-of-gold prompt exactly as a click would be.
//
// It starts only from a press that reached the field itself: one a button or a panel claimed, or one
// on the bar or the cannon, never repeats. It pauses while the pointer is over the bar or a button,
// and stops for good when the touch ends or is cancelled (letting go, focus lost), when the pointer
// leaves the window, when anything is laid over the field (a prompt, a panel), or when a new tap is
// claimed by something after all (that tap is cancelled, so nothing is pressed by it). Time is the
// game's clock (plume::Clock), the one the cannon measures its spacing with.
//
// Does not: decide what a tap does (the game does), or repeat more than one touch at a time.
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/input/Event.h"

#include <cstdint>

namespace plume {
class HostEventSink;
}

namespace plumewing {

class HoldToFire {
  public:
    static constexpr std::int64_t kRepeatMillis = 300;

    // Taps go to `game`, the same road as the player's own touches.
    explicit HoldToFire(plume::HostEventSink& game);

    // A touch that has just been handed to the game.
    void touchDelivered(plume::TouchPhase phase, int id, plume::Vec2 point);
    // Once a frame: the repeat that is due, if any.
    void frame();
    void stop();
    bool isHolding() const { return _holding; }

  private:
    plume::HostEventSink& _game;
    bool _holding = false;
    int _id = 0;
    plume::Vec2 _point;
    std::int64_t _lastTap = 0;
};

} // namespace plumewing
