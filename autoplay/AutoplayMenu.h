// AutoplayMenu.h -- the autoplayer on the main menu: it looks for a moment, now and then opens the
// awards list and closes it again, and presses Play.
//
// An overlay it finds open (store, awards, settings) is closed with its close button first. It finds
// the buttons by their captions, as a player reads them.
#pragma once

#include "engine/core/base/Types.h"

#include <functional>

namespace plumewing {

class AutoplayMenu {
  public:
    using Tap = std::function<void(plume::Vec2)>;

    // The menu has just come up.
    void arrive(double now);
    void play(double now, const Tap& tap);

  private:
    double _actAt = 0.0;
    int _visits = 0;
    bool _lookedAround = false;
};

} // namespace plumewing
