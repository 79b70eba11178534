// AnimalSpawner.h -- how the field fills its sky: single animals and flocks in free mode, designed
// formations in formation mode.
//
// The rules only choose and place; the field layer owns what they make (addAnimal). All draws come
// from FieldRandom, so a seeded field spawns the same sky again.
#pragma once

#include <cstdint>

class AnimalItem;
class GameMainLayer;

class AnimalSpawner {
  public:
    // One animal or one flock.
    void birthAnimal(GameMainLayer& field);
    // One formation; the third call of a formation mode ends it instead.
    void createAnimalQuene(GameMainLayer& field);

    // Whether free-mode spawning on ground `map` (GameData currentMap) ever makes a `kind` animal.
    static bool spawnsKind(int map, int kind);

    int getPathIndex() const { return _pathIndex; }
    std::int64_t getLastTreasureTime() const { return _lastTreasureTime; }

    // At most one treasure animal per this many milliseconds.
    static constexpr std::int64_t kTreasureSpacingMillis = 299999;
    static constexpr float kFormationSpeed = 5.f;

  private:
    int chooseKind();

    int _pathIndex = 0;
    std::int64_t _lastTreasureTime = 0;
};
