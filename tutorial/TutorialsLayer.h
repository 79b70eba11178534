// TutorialsLayer.h -- the guided first hunt: a still copy of the HUD over the first map's sky, and 18
// steps that light up one element at a time, explain it in a bubble and point at it with a hand.
//
// Some steps only want a tap; some let the player try the element for real (fire at birds, throw an
// ice or fire area, strike with lightning, drop a net volley, open the cannon fan) and wait until it
// has worked. For that the layer runs a small field of its own every 0.05 s: waves of five birds
// cross the sky until step 10, nets and beams catch whatever they meet for sure, and coins fly and
// sound but credit nothing. Nothing here reads or writes the player's data, and nothing reaches the
// hunting scene: the layer is the field its birds, nets, beams and coins ask (FieldServices). The exit
// button, the back key and any tap after the last step go back to where the tutorial was started from (the
// main menu when nothing was recorded).
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/base/Types.h"
#include "engine/core/input/Event.h"
#include "engine/core/scene/Layer.h"
#include "field/FieldServices.h"

#include <cstdint>
#include <vector>

namespace plume {
class Event;
class Sprite;
class Touch;
} // namespace plume

class AnimalItem;
class Bullet;
class Light;
class Net;
class TipsLayer;

class TutorialsLayer : public plume::Layer, public FieldServices {
  public:
    static TutorialsLayer* create();
    ~TutorialsLayer() override;

    void onEnter() override;
    void onExit() override;

    void gameLoop(float dt);
    bool onTouchBeganHandler(plume::Touch* touch, plume::Event* event);
    void onTouchMovedHandler(plume::Touch* touch, plume::Event* event);
    void onTouchEndedHandler(plume::Touch* touch, plume::Event* event);
    void onTouchCancelledHandler(plume::Touch* touch, plume::Event* event);
    void onKeyReleasedHandler(plume::EventKeyboard::KeyCode keyCode, plume::Event* event);
    void onExitCallback();

    void nextStep();
    void touchHandleByIndex(int step);
    void handTouchTips(const plume::Vec2& position, const char* text);
    void handDDragTips(const plume::Vec2& position);
    void setWeapon(int weaponId, int level);

    // The tutorial's own field: shots cost nothing and catches pay nothing.
    void fire(float x, float y);
    void addBullet(int weaponId, int level, float x, float y, float rotation, float delay) override;
    void addNet(int weaponId, int level, float x, float y, float delay);
    void addNetByCount(int count, int weaponId, int level);
    void addLight(const plume::Vec2& origin, float rotation) override;
    void addAEffect(int kind, plume::Vec2 position) override;
    void addCoin(int amount, const plume::Vec2& position);

    // FieldServices: what a thing on the tutorial's field may ask of it. Coins credit nothing, a
    // volley is the tutorial's own, and the rest (eggs, the cannon's one free lightning shot, the bars)
    // the tutorial's steps do themselves, so those asks change nothing.
    void addNetByCount(int count) override { addNetByCount(count, 0, 0); }
    void addFlyCoin(int amount, const plume::Vec2& position) override { addCoin(amount, position); }
    void addFlyEgg(plume::Vec2) override {}
    void addAnEgg() override {}
    void setOnceSuperWeapon() override {}
    void setWeaponBackAfterPowerRelease() override {}
    void hindBar() override {}
    void showBar() override {}
    void createAnimalQuene();
    void showWeaponBtn();
    void hindWeaponBtn();
    void superWeaponFireCallback();
    static bool checkCollision(plume::Vec2 p1, plume::Size s1, plume::Vec2 p2, plume::Size s2, float f1,
                               float f2);

    int getStep() const { return _step; }
    // False for a step this platform has nothing to show for; it is passed over.
    static bool isStepTaught(int step);
    bool isBusy() const { return _busy; }
    int getProgress() const { return _progress; }
    bool isDoubleGold() const { return _doubleGold; }
    bool isDragging() const { return _dragging; }
    int getWeaponId() const { return _weaponId; }
    int getLevel() const { return _level; }
    // The HUD element that step `step` explains (its tag is the step), or null.
    plume::Node* getElement(int step) const;
    plume::Sprite* getCannon() const { return _cannon; }
    plume::Node* getHand() const { return _hand; }
    plume::Sprite* getRange() const { return _range; }
    TipsLayer* getTips() const { return _tips; }
    const std::vector<plume::RefPtr<AnimalItem>>& getAnimals() const { return _animals; }
    const std::vector<plume::RefPtr<Bullet>>& getBullets() const { return _bullets; }
    const std::vector<plume::RefPtr<Net>>& getNets() const { return _nets; }
    const std::vector<plume::RefPtr<Light>>& getLights() const { return _lights; }

    // Shots of the bullet cannons and of the lightning cannon are at least this far apart.
    static constexpr std::int64_t kShotSpacingMillis = 300;
    static constexpr std::int64_t kLightningSpacingMillis = 2000;
    // A wave of five birds whenever more than this many ticks have passed since the last.
    static constexpr int kWaveTicks = 20;

  protected:
    TutorialsLayer() = default;

  private:
    bool init() override;
    void buildHand();
    void buildExitButton();
    void listen();
    void pointHandForStep();
    void hideHand();
    // The bubble's box on screen (far away while no bubble shows), and the hand's around its fingertip.
    plume::Rect bubbleBox() const;
    plume::Rect handBox() const;
    void setTipsVisible(bool visible);
    void showChart();
    bool isOnElement(const plume::Node& element, plume::Vec2 point) const;
    void startDrag(plume::Touch* touch, plume::Node& element);
    void popPropColumn();
    // Flies the cannon fan's buttons out (or back in) and goes to the next step once the last has landed.
    void swingWeaponFan(bool out);
    void catchForSure(AnimalItem& animal);
    void stepNets();
    void stepLights();
    void stepAnimals();
    void stepBullets();
    void stepGoal();

    int _step = -1;
    bool _busy = false;
    int _progress = 0;
    int _settleTicks = 0;
    bool _doubleGold = false;
    bool _dragging = false;
    // The finger that drags the range marker; others neither move it nor drop it.
    int _dragTouch = -1;
    int _weaponId = 0;
    int _level = 2;
    std::int64_t _lastShotTime = 0;
    int _spawnTicks = kWaveTicks;
    float _fieldRadius = 0.f;
    std::vector<plume::RefPtr<AnimalItem>> _animals;
    std::vector<plume::RefPtr<Bullet>> _bullets;
    std::vector<plume::RefPtr<Net>> _nets;
    std::vector<plume::RefPtr<Light>> _lights;
    // Children of this layer, held by the child list.
    plume::Sprite* _cannon = nullptr;
    plume::Node* _hand = nullptr;
    plume::Sprite* _range = nullptr;
    TipsLayer* _tips = nullptr;
};
