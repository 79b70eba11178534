// MoveTypes.h -- the ways an animal can fly and the parameter records of its paths.
#pragma once

#include "engine/core/base/Types.h"

enum MOVE_WAY : int {
    WAY_AXIS = 0,   // along one axis, chosen by the heading
    WAY_LINE = 1,   // straight on at any heading
    WAY_WANDER = 2, // like a line, drifting left and right by 3 degree turns
    WAY_BEZIER = 3, // along a quadratic or cubic curve
};

// A speed ramp: from start to end over duration seconds (points per tick).
struct _birdSpeedRange {
    float start = 0.f;
    float end = 0.f;
    float duration = 0.f;
};

// A cubic curve: start, two control points, end (field points).
struct _birdBezierConfig {
    plume::Vec2 start;
    plume::Vec2 control1;
    plume::Vec2 control2;
    plume::Vec2 end;
};

// A quadratic path the way the animal keeps it: it starts at control1, bends toward control2 and
// ends at endPosition.
struct BezierConfig {
    plume::Vec2 endPosition;
    plume::Vec2 control1;
    plume::Vec2 control2;
};
