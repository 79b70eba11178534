// WeaponFan.h -- how the cannon picker's buttons fly, on the field's bar and in the tutorial's copy of
// it: out of the cannon onto a half circle above it, growing to full size, and back into the cannon,
// shrinking away; each is turned to 720 degrees on the way, which RotateTo reaches the short way
// round, so a button left upright does not turn. Each button flies a little longer than the one
// before it, so they land one after another from the right.
#pragma once

#include "engine/core/base/Types.h"

namespace plume {
class FiniteTimeAction;
}

class WeaponFan {
  public:
    static float flightSeconds(int index);
    // The flights of button `index`, out to its place and back into the cannon, for the caller to run
    // (alone, or followed by a call-back) on a visible button.
    static plume::FiniteTimeAction* flightOut(plume::Vec2 cannon, int index);
    static plume::FiniteTimeAction* flightIn(plume::Vec2 cannon, int index);

  private:
    // Where button `index` stands while the fan is open around a cannon standing at `cannon`.
    static plume::Vec2 place(plume::Vec2 cannon, int index);
};
