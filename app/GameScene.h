// GameScene.h -- the hunting field's scene: the field layer with the bars stacked above it.
//
// One shared instance lives while the player hunts (shareScene() makes it on first use,
// releaseScene() lets it go), so every visit builds a fresh field. Everything that puts something on
// the field -- cannons, props, bars, reward flyers -- goes through its forwarding operations, which do
// nothing when their layer is missing. It loads the field's art when made and unloads it when
// destroyed.
#pragma once

#include "app/KTBaseScene.h"
#include "engine/core/base/Types.h"

class GameMainLayer;
class GameBottomLayer;
class GameTopLayer;
class TaskLayer;

class GameScene : public KTBaseScene {
  public:
    static GameScene* shareScene();
    static void releaseScene();
    // The shared scene if there is one; never makes one. What lives on the field reaches the scene
    // this way: a late call-back after the player has left must not build a new hunt.
    static GameScene* existingScene();

    void onEnter() override;

    void addBullet(int weaponId, int level, float x, float y, float rotation, float delay);
    void addNet(int weaponId, int level, float x, float y, float delay);
    void addNetByCount(int count);
    void addFlyCoin(int amount, const plume::Vec2& position);
    void addAEffect(int kind, plume::Vec2 position);
    void addLight(const plume::Vec2& origin, float rotation);
    void addFlyEgg(plume::Vec2 position);
    void addAnEgg();
    void setOnceSuperWeapon();
    void setWeaponBackAfterPowerRelease();
    // Hides the bars ("hind": the spelling is part of the game's fixed interface, kept as it stands).
    void hindBar();
    void showBar();
    bool isBarShown() const { return _barsShown; }

    GameMainLayer* getMainLayer() const { return _mainLayer; }
    GameBottomLayer* getBottomLayer() const { return _bottomLayer; }
    GameTopLayer* getTopLayer() const { return _topLayer; }
    TaskLayer* getTaskLayer() const { return _taskLayer; }

  private:
    GameScene();
    bool init() override;

    // The scene graph owns the layers; these are plain pointers into it.
    GameMainLayer* _mainLayer = nullptr;
    GameBottomLayer* _bottomLayer = nullptr;
    TaskLayer* _taskLayer = nullptr;
    GameTopLayer* _topLayer = nullptr;
    bool _barsShown = true;
};
