// TapScript.h -- taps given on the command line (--tap X,Y@S), played at their game seconds.
//
// Each tap is a touch that begins at the design point and ends one frame later, on the same road as
// the mouse. It opens what a player's tap would open, so a screenshot can show a panel that only a
// tap brings up. "back@S" presses the back key instead.
#pragma once

#include "host/InputDriver.h"

#include <cstddef>
#include <vector>

namespace plumewing {

struct ScriptedTap {
    plume::Vec2 point;
    double atSeconds = 0.0;
    bool backKey = false;
};

class TapScript final : public InputDriver {
  public:
    // Played in order of their seconds.
    explicit TapScript(std::vector<ScriptedTap> taps);
    void frame(float dt, TouchInput& input) override;

  private:
    std::vector<ScriptedTap> _taps;
    std::size_t _next = 0;
    double _seconds = 0.0;
    bool _fingerDown = false;
    plume::Vec2 _downAt;
};

} // namespace plumewing
