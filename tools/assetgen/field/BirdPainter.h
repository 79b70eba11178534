// Paints a bird of a given kind in one pose. Birds are seen from above and face up (the game turns
// them); the game draws their shadow itself from the same frame, so none is painted here.
#pragma once

#include "tools/assetgen/field/BirdSpec.h"

#include <cairo.h>

namespace assetgen {

struct BirdPose {
    double rightSpan = 1.0; // wing span factor, 1 = fully spread, smaller = raised or lowered
    double leftSpan = 1.0;
    double lift = 0.0;    // -1 wings down (darker) .. 1 wings up (lighter)
    double fold = 0.0;    // 0 open .. 1 folded back
    double tailFan = 0.0; // -1 closed .. 1 spread
    double tiltDeg = 0.0; // whole-bird rotation, for struggling
    bool dizzy = false;   // struggling: eyes spin, feathers fly
    int frame = 0;
};

// Flap phase `frame` of `count`; frame 0 has the wings spread level.
BirdPose flightPose(int frame, int count);
// One of the four struggle frames.
BirdPose strugglePose(int frame);

void paintBird(cairo_t* cr, double size, const BirdSpec& bird, const BirdPose& pose);

} // namespace assetgen
