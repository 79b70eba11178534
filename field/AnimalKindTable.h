// AnimalKindTable.h -- what each of the twenty animal kinds is worth and how it flies.
#pragma once

#include "data/KindCounts.h"

#include <array>

struct AnimalKind {
    int value;        // gold paid for a catch, and the starting resistance to nets
    int flightFrames; // frames of the "fish_%d_0" flap
    float speed;      // points per field tick when spawned in free mode
    int largestFlock; // flock size bound for kinds 0 to 8
};

// Carries the golden egg; lightning passes it by.
inline constexpr int kEggCarrierKind = 11;
// Sprays coins at every net that reaches it; at most one per five minutes.
inline constexpr int kTreasureKind = 19;

inline constexpr std::array<AnimalKind, kAnimalKindCount> kAnimalKinds{{
    {1, 4, 5.6f, 5},  {2, 6, 5.0f, 5},   {2, 6, 4.8f, 5},  {4, 6, 4.5f, 2},  {7, 5, 4.0f, 2},
    {10, 6, 3.5f, 2}, {20, 6, 4.5f, 2},  {40, 5, 4.2f, 2}, {80, 6, 3.7f, 1}, {100, 6, 2.8f, 1},
    {90, 6, 2.7f, 1}, {100, 6, 2.5f, 1}, {80, 7, 3.2f, 1}, {60, 5, 3.8f, 1}, {70, 5, 3.0f, 1},
    {70, 4, 3.0f, 1}, {60, 6, 4.0f, 1},  {70, 6, 3.0f, 1}, {80, 6, 3.8f, 1}, {100, 8, 2.7f, 1},
}};

// Out-of-range kinds are treated as kind 0 rather than read past the table.
constexpr const AnimalKind& animalKind(int kind) {
    return kAnimalKinds[kind >= 0 && kind < kAnimalKindCount ? kind : 0];
}
