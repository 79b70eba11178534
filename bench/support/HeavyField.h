// HeavyField.h -- the hunting field at the heaviest load its rules allow, for benchmarks.
//
// 45 free birds and the largest (72-member) formation, 30 nets opening over them, 20 bullets in
// flight and eight sprays of the treasure bird's coins (64 coins), on the running GameScene. The
// engine runs on a manual clock that the benchmark moves with its frames, the built assets are on
// the search path, saves go to a temporary folder, and the player is rich (so catches are at their
// hardest and the nets rarely thin the load).
#pragma once

#include "engine/core/base/Clock.h"

class GameMainLayer;

namespace plumewing::bench {

// The clock the field runs on.
plume::ManualClock& heavyFieldClock();
// Which HUD the heavy field is built under.
enum class HeavyHud {
    // The prop column unfolded and the task panel out, after the frames their slides take. Those
    // frames also run the field's own spawners, so birds keep arriving for a while.
    Open,
    // The bars as a new hunt has them, with no frame stepped before the load: nothing new comes to
    // the field for the next second, which a steady-tick measurement needs.
    AsStarted,
};

// Replaces whatever runs with a fresh game scene carrying the load; returns its field layer.
GameMainLayer* buildHeavyField(HeavyHud hud = HeavyHud::Open);
// One 1/60 s engine frame, with the clock moved along.
void stepHeavyFieldFrame();

} // namespace plumewing::bench
