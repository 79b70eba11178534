// GameScene.h -- the hunting field's scene: the field layer with the bars stacked above it.
//
// One shared instance lives while the player hunts (shareScene() makes it on first use,
// releaseScene() lets it go), so every visit builds a fresh field. Everything that puts something on
// the field -- cannons, birds, props, bars, reward flyers -- asks it through FieldServices (field/),
// and its forwarding operations do nothing when their layer is missing. It loads the field's art when made
// and unloads it when destroyed.
#pragma once

#include "engine/core/base/Types.h"
#include "field/FieldServices.h"
#include "toolkit/KTBaseScene.h"

class GameMainLayer;
class GameBottomLayer;
class GameTopLayer;
class TaskLayer;

class GameScene : public KTBaseScene, public FieldServices {
  public:
    static GameScene* shareScene();
    static void releaseScene();
    // The shared scene if there is one; never makes one. What lives on the field reaches the scene
    // this way: a late call-back after the player has left must not build a new hunt.
    static GameScene* existingScene();

    void onEnter() override;

    // FieldServices
    void addBullet(int weaponId, int level, float x, float y, float rotation, float delay) override;
    void addNetByCount(int count) override;
    void addFlyCoin(int amount, const plume::Vec2& position) override;
    void addAEffect(int kind, plume::Vec2 position) override;
    void addLight(const plume::Vec2& origin, float rotation) override;
    void addFlyEgg(plume::Vec2 position) override;
    void addAnEgg() override;
    void setOnceSuperWeapon() override;
    void setWeaponBackAfterPowerRelease() override;
    void hindBar() override;
    void showBar() override;

    void addNet(int weaponId, int level, float x, float y, float delay);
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
