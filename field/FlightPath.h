// FlightPath.h -- where a flying animal is and how it moves: one of the four ways (MoveTypes.h), its
// heading and speed, its wander's drift and, on a curve, how far along it has come.
//
// A plain value with no picture: AnimalItem holds one, sets its speed from its schedule and steps it
// once per field tick; the path only does the arithmetic, so it can be copied, compared and tested
// on its own.
#pragma once

#include "field/MoveTypes.h"

struct FlightPath {
    MOVE_WAY way = WAY_LINE;
    float heading = 0.f; // degrees counter-clockwise from +x
    float x = 0.f, y = 0.f;
    float previousX = 0.f, previousY = 0.f;
    float speed = 10.f; // points per tick
    int turnCounter = 0;
    bool straight = false; // a wanderer that has been told to fly straight on
    BezierConfig quadratic{};
    _birdBezierConfig cubic{};
    bool isCubic = false;
    float pathLength = 0.f;
    float travelled = 0.f;

    void setQuadratic(const BezierConfig& config);
    void setCubic(const _birdBezierConfig& config);
    // One tick's flight; false once a curve has been flown past its end.
    bool step();
    // Outside the circle of radius r around (cx, cy); along an axis, only once it is also moving
    // away from the centre (one still coming toward it is never outside).
    bool isOutside(float cx, float cy, float r) const;
};
