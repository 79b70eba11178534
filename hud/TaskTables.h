// TaskTables.h -- the numbers of the hunting tasks: time limits, goals and awards.
//
// Every table is indexed by the task's difficulty (0 to 2), drawn once per task; the award and extra
// type tables also by the hunting ground (GameData currentMap).
#pragma once

#include <array>

inline constexpr int kTaskDifficultyCount = 3;
inline constexpr int kTaskAwardMapCount = 3;
inline constexpr int kTaskTypeCount = 19;

// Seconds: the limit of a catching task, or how long a playing task lasts.
inline constexpr std::array<int, kTaskDifficultyCount> taskTimeTable{120, 300, 600};
// Animals of any type that a "catch any" task asks for.
inline constexpr std::array<int, kTaskDifficultyCount> huntAllCountTable{50, 150, 300};

using TaskAwardRow = std::array<int, kTaskDifficultyCount>;
inline constexpr std::array<TaskAwardRow, kTaskAwardMapCount> taskAwardGoldTable{{
    {100, 200, 400},
    {100, 200, 400},
    {100, 200, 400},
}};
inline constexpr std::array<TaskAwardRow, kTaskAwardMapCount> taskAwardExpTable{{
    {10, 30, 100},
    {100, 300, 1000},
    {1000, 3000, 10000},
}};

// Types 0 to 11 can be asked for on every ground; from this type on, only on the ground that opens
// them (up to the next ground's start; the last ground's up to kTaskTypeCount).
inline constexpr int kTaskCommonTypeCount = 12;
inline constexpr std::array<int, 4> taskExtraTypeStart{0, 12, 16, 18};

// Animals of one type that a "catch this type" task asks for, by type and difficulty.
inline constexpr std::array<std::array<int, kTaskDifficultyCount>, kTaskTypeCount> huntTypeCountTable{{
    {15, 50, 80}, // 0
    {10, 40, 60}, // 1
    {10, 40, 60}, // 2
    {8, 25, 50},  // 3
    {6, 20, 35},  // 4
    {5, 16, 30},  // 5
    {4, 12, 25},  // 6
    {4, 10, 20},  // 7
    {4, 9, 18},   // 8
    {3, 8, 16},   // 9
    {3, 7, 15},   // 10
    {2, 6, 12},   // 11
    {5, 12, 25},  // 12
    {4, 10, 20},  // 13
    {3, 7, 15},   // 14
    {3, 7, 15},   // 15
    {2, 4, 9},    // 16
    {2, 4, 9},    // 17
    {2, 4, 9},    // 18
}};
