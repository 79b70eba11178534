// LightningCharge.h -- the lightning cannon's charge before its beam leaves, on the field and in the
// tutorial alike: the power-up sound, sparks gathering above the muzzle (12 frames) and the firing
// flash (4 frames), 0.12 s a frame; then the beam leaves from just above the cannon's pivot.
#pragma once

#include "engine/core/base/Types.h"

namespace plume {
class FiniteTimeAction;
class Node;
} // namespace plume

class LightningCharge {
  public:
    // Sounds the charge and plays it on `cannon` as a child tagged `tag`, then runs `onCharged`. With
    // the charge's picture missing, `timer` waits as long instead, so the beam still leaves.
    static void start(plume::Node& cannon, int tag, plume::Node& timer, plume::FiniteTimeAction* onCharged);
    // Where the beam leaves a cannon whose pivot stands at `pivot`.
    static plume::Vec2 beamOrigin(const plume::Node& cannon, plume::Vec2 pivot);
};
