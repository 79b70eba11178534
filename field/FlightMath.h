// FlightMath.h -- the small geometric rules shared by animals, spawners and the field loop.
#pragma once

#include "engine/core/base/Types.h"

#include <cmath>

namespace flight {

inline constexpr float kPi = 3.1415925f;

inline float degrees(float radians) {
    return radians * 180.f / kPi;
}
inline float radians(float degrees) {
    return degrees / 180.f * kPi;
}

// Heading in degrees (counter-clockwise from +x, 0 to 360) of a step (dx, dy) with dx != 0, from the
// arctangent folded into the right quadrant.
inline float headingOfStep(float dx, float dy) {
    const float theta = degrees(std::atan(dy / dx));
    if (dy >= 0.f) {
        return dx >= 0.f ? theta : theta + 180.f;
    }
    return dx <= 0.f ? theta + 180.f : theta + 360.f;
}

// Heading of a step along a curve: horizontal steps (and standing still) have no arctangent.
inline float headingAlongCurve(float dx, float dy) {
    if (dy == 0.f) {
        return dx > 0.f ? 0.f : 180.f;
    }
    return headingOfStep(dx, dy);
}

inline plume::Vec2 cubicPoint(plume::Vec2 p0, plume::Vec2 p1, plume::Vec2 p2, plume::Vec2 p3, float t) {
    const float u = 1.f - t;
    return p0 * (u * u * u) + p1 * (3.f * t * u * u) + p2 * (3.f * t * t * u) + p3 * (t * t * t);
}

inline plume::Vec2 quadraticPoint(plume::Vec2 p0, plume::Vec2 p1, plume::Vec2 p2, float t) {
    const float u = 1.f - t;
    return p0 * (u * u) + p1 * (2.f * t * u) + p2 * (t * t);
}

// The field's box test in whole points. Box 1 (a bullet or a net) is centred on its position; box 2
// (an animal) is centred horizontally but hangs down from its position by its full height, which is
// where the picture's body is for the hit feel the game was tuned with.
inline bool boxesMeet(plume::Vec2 p1, plume::Size s1, plume::Vec2 p2, plume::Size s2, float f1, float f2) {
    const int w1 = static_cast<int>(s1.width * f1);
    const int h1 = static_cast<int>(s1.height * f1);
    const int x1 = static_cast<int>(p1.x - static_cast<float>(w1 / 2));
    const int y1 = static_cast<int>(p1.y - static_cast<float>(h1 / 2));
    const int w2 = static_cast<int>(s2.width * f2);
    const int h2 = static_cast<int>(s2.height * f2);
    const int x2 = static_cast<int>(p2.x - static_cast<float>(w2 / 2));
    const int y2 = static_cast<int>(p2.y - static_cast<float>(h2));
    return x2 + w2 > x1 && x1 + w1 > x2 && y2 + h2 > y1 && y1 + h1 > y2;
}

} // namespace flight
