// GameMainLayer.h -- the field layer: everything that flies, and the 20-per-second tick over it.
//
// It owns the animals, bullets, nets and lightning beams in lists (one counted reference each, and
// each is also its child). Each tick (gameLoop) switches between free and formation mode, lets open
// nets and beams catch, moves animals and bullets, drops what has left the field, opens nets where
// bullets meet animals, and calls the spawner to keep the sky filled. A tick allocates nothing of
// its own beyond the new nets and new animals it makes.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/scene/Layer.h"
#include "engine/core/scene/Sprite.h"
#include "field/AnimalSpawner.h"

#include <vector>

class AnimalItem;
class Bullet;
class Light;
class Net;

class GameMainLayer : public plume::Layer {
  public:
    static GameMainLayer* create();
    ~GameMainLayer() override;

    void onEnter() override;
    void onExit() override;

    void gameLoop(float dt);
    static bool checkCollision(plume::Vec2 p1, plume::Size s1, plume::Vec2 p2, plume::Size s2, float f1,
                               float f2);
    // "Quene" (queue) and "hind" (hide) in these names: the spelling is part of the game's fixed interface,
    // kept as it stands.
    void readyForQueneShow();

    void addBullet(int weaponId, int level, float x, float y, float rotation, float delay);
    void addNet(int weaponId, int level, float x, float y, float delay);
    void addNetByCount(int count, int weaponId, int level);
    void addLight(const plume::Vec2& origin, float rotation);
    void addFlycoin(int amount, const plume::Vec2& position);
    void addAEffect(int kind, plume::Vec2 position);
    void addFlyEgg(plume::Vec2 position);
    void hindBottomBar();
    void showBottomBar();

    // Spawning (the rules live in AnimalSpawner).
    void birthAnimal();
    void createAnimalQuene();
    void animalCountControl();
    void addAnimal(AnimalItem* animal, float delay);
    void addAnimalCallback(plume::Node* node);

    // What the spawner and tests read and set.
    bool isFormationMode() const { return _formationMode; }
    void setFormationMode(bool on) { _formationMode = on; }
    int getFormationCount() const { return _formationCount; }
    void setFormationCount(int count) { _formationCount = count; }
    int getTickCount() const { return _tickCount; }
    void setTickCount(int ticks) { _tickCount = ticks; }
    int getAnimalCount() const { return _animalCount; }
    float getFieldRadius() const { return _fieldRadius; }
    float getSpawnAngle() const { return _spawnAngle; }

    const std::vector<plume::RefPtr<AnimalItem>>& getAnimals() const { return _animals; }
    const std::vector<plume::RefPtr<Bullet>>& getBullets() const { return _bullets; }
    const std::vector<plume::RefPtr<Net>>& getNets() const { return _nets; }
    const std::vector<plume::RefPtr<Light>>& getLights() const { return _lights; }

    // Free-mode population bounds: always spawn below the first, sometimes up to the second.
    static constexpr int kSureSpawnBelow = 25;
    static constexpr int kMostAnimals = 45;
    static constexpr int kTicksOfFreeMode = 7999;

  protected:
    GameMainLayer() = default;

  private:
    bool init() override;
    void openNet(Net* net);
    void stepNets();
    void stepLights();
    void stepAnimals();
    void stepBullets();
    void spawn();

    std::vector<plume::RefPtr<AnimalItem>> _animals;
    std::vector<plume::RefPtr<Bullet>> _bullets;
    std::vector<plume::RefPtr<Net>> _nets;
    std::vector<plume::RefPtr<Light>> _lights;
    plume::Sprite* _barImage = nullptr;
    float _spawnAngle = 0.f;
    float _fieldRadius = 0.f;
    bool _formationMode = false;
    int _formationCount = 0;
    int _tickCount = 0;
    int _animalCount = 0;
    AnimalSpawner _spawner;
};
