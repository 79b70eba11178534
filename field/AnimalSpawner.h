// AnimalSpawner.h -- how the field fills its sky: single animals and flocks in free mode, designed
// formations in formation mode.
//
// The rules only choose and place; the field layer owns what they make (addAnimal). All draws come
// from FieldRandom, so a seeded field spawns the same sky again.
#pragma once

#include "field/MoveTypes.h"

#include <cstdint>

class AnimalItem;
class GameMainLayer;

class AnimalSpawner {
  public:
    // One animal or one flock.
    void birthAnimal(GameMainLayer& field);
    // One formation; the third call of a formation mode ends it instead. ("Quene", queue: the spelling is
    // part of the game's fixed interface, kept as it stands.)
    void createAnimalQuene(GameMainLayer& field);

    // Whether free-mode spawning on ground `map` (GameData currentMap) ever makes a `kind` animal.
    static bool spawnsKind(int map, int kind);

    // At most one treasure animal per this many milliseconds.
    static constexpr std::int64_t kTreasureSpacingMillis = 299999;
    static constexpr float kFormationSpeed = 5.f;

  private:
    struct Entry;

    int chooseKind();
    // The way in for a flock that flies `way`; a curved path takes the next path in turn.
    Entry chooseEntry(const GameMainLayer& field, MOVE_WAY way);
    // The animal, or the animal and `extra` followers, on their way in.
    void buildFlock(GameMainLayer& field, int kind, const Entry& entry, int extra);

    int _pathIndex = 0;
    std::int64_t _lastTreasureTime = 0;
};
