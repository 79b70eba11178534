// SpawnTables.h -- the designed paths, speed ramps and flock shapes of free-mode spawning.
#pragma once

#include "engine/core/base/Types.h"
#include "field/MoveTypes.h"

#include <array>

struct BezierPath {
    // Fractions of the design size.
    plume::Vec2 start, control1, control2, end;
    // Seconds between members of a flock that follow one another along the curve.
    float flockDelay;
};

inline constexpr int kBezierPathCount = 11;

inline constexpr std::array<BezierPath, kBezierPathCount> kBezierPaths{{
    {{-0.1f, 0.4f}, {0.2f, -0.4f}, {0.6f, 1.2f}, {1.2f, 0.6f}, 0.6f},
    {{0.4f, -0.1f}, {0.5f, 0.5f}, {0.7f, 0.6f}, {1.2f, 0.6f}, 0.4f},
    {{-0.1f, 0.6f}, {0.3f, 0.5f}, {0.7f, 1.5f}, {1.2f, 0.5f}, 0.5f},
    {{-0.1f, 0.6f}, {0.3f, 1.5f}, {0.7f, -0.5f}, {1.2f, 0.5f}, 0.65f},
    {{0.0f, 1.1f}, {0.1f, 1.0f}, {0.7f, -0.5f}, {1.2f, 0.5f}, 0.5f},
    {{1.0f, 1.1f}, {0.7f, 0.4f}, {0.3f, 0.8f}, {0.0f, -0.1f}, 0.5f},
    {{1.1f, 1.1f}, {0.6f, 0.6f}, {0.6f, 0.4f}, {1.1f, -0.1f}, 0.5f},
    {{-0.1f, 0.7f}, {0.4f, 1.3f}, {0.6f, 0.3f}, {1.0f, -0.1f}, 0.5f},
    {{-0.1f, 0.9f}, {0.4f, 0.3f}, {0.8f, 0.3f}, {1.1f, 0.6f}, 0.4f},
    {{-0.1f, 0.4f}, {0.4f, 0.9f}, {0.6f, 0.9f}, {1.1f, 0.5f}, 0.45f},
    {{0.8f, 1.1f}, {0.6f, 0.5f}, {0.3f, 0.9f}, {-0.1f, 0.4f}, 0.55f},
}};

inline constexpr int kSpeedRampsPerPath = 4;
using PathSpeedRamps = std::array<_birdSpeedRange, kSpeedRampsPerPath>;

// Speeds of the small kinds' flocks along each path, in a 1024 x 768 space (scaled by the caller):
// a dash in, a slow glide across the middle, a dash out.
inline constexpr std::array<PathSpeedRamps, kBezierPathCount> kPathSpeedRamps{{
    {{{25, 35, 1.5f}, {10, 10, 0.5f}, {10, 10, 4.5f}, {10, 35, 0.5f}}},
    {{{25, 35, 0.3f}, {30, 10, 0.5f}, {10, 10, 4.5f}, {10, 35, 0.5f}}},
    {{{25, 35, 0.7f}, {30, 10, 0.5f}, {10, 10, 4.5f}, {10, 35, 0.5f}}},
    {{{20, 45, 1.3f}, {30, 10, 0.5f}, {10, 10, 4.5f}, {10, 35, 0.5f}}},
    {{{20, 45, 0.7f}, {30, 10, 0.5f}, {10, 10, 4.5f}, {20, 30, 0.5f}}},
    {{{20, 40, 0.6f}, {30, 10, 0.5f}, {10, 10, 4.5f}, {20, 30, 0.5f}}},
    {{{20, 35, 0.3f}, {30, 10, 0.5f}, {10, 10, 3.5f}, {20, 30, 0.5f}}},
    {{{20, 35, 0.8f}, {30, 10, 0.5f}, {10, 10, 4.3f}, {20, 30, 0.5f}}},
    {{{10, 25, 0.3f}, {20, 10, 0.3f}, {10, 10, 4.3f}, {20, 30, 0.5f}}},
    {{{10, 25, 0.4f}, {20, 10, 0.3f}, {10, 10, 4.3f}, {20, 30, 0.5f}}},
    {{{20, 35, 0.5f}, {30, 10, 0.3f}, {10, 10, 3.5f}, {20, 30, 0.5f}}},
}};

inline constexpr int kFlockShapeCount = 4;
inline constexpr int kFlockMaxMembers = 5;
// Member offsets in picture widths and heights, member 0 first: arrow, row, column, cross.
inline constexpr std::array<std::array<plume::Vec2, kFlockMaxMembers>, kFlockShapeCount> kFlockShapes{{
    {{{0, 1}, {-1, 0}, {1, 0}, {-2, -1}, {2, -1}}},
    {{{0, 0}, {-1, 0}, {1, 0}, {-2, 0}, {2, 0}}},
    {{{0, 0}, {0, -1}, {0, -2}, {0, -3}, {0, -4}}},
    {{{0, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}},
}};
