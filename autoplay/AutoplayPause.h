// AutoplayPause.h -- the autoplayer on the pause panel: it waits a moment and presses Resume, or
// Main menu when it means to leave the hunt. It finds both by their captions.
#pragma once

#include "engine/core/base/Types.h"

#include <functional>

namespace plumewing {

class AutoplayPause {
  public:
    using Tap = std::function<void(plume::Vec2)>;

    // One frame; true while the panel is up, so nothing else is tapped under it.
    bool play(double now, bool leave, const Tap& tap);
    int pauses() const { return _pauses; }

  private:
    double _seenAt = -1.0;
    int _pauses = 0;
};

} // namespace plumewing
