// GameBottomLayer.h -- the bar along the bottom of the field: cannon, bet, gold counter, power bar,
// store and pause buttons, the price of one shot under the cannon, and the fan of weapon buttons
// that opens from the cannon.
//
// A tap on the field becomes a shot here (the cannon's fire). The bar listens to the player's data
// while it is on the stage: it redraws the counter and the power bar, and when the power counter
// is full it mounts the lightning cannon for one free shot and later gives the previous cannon back.
// Mounting the lightning cannon closes an open fan, so the fan can never stay open over a cannon
// that may neither open nor close it.
#pragma once

#include "data/KTDataChangeListener.h"
#include "data/KTDataSubscription.h"
#include "engine/core/input/EventListenerKeyboard.h"
#include "engine/core/scene/Layer.h"
#include "hud/CannonHandOver.h"

#include <array>

namespace plume {
class Event;
class LabelAtlas;
class Menu;
class ProgressTimer;
class Touch;
} // namespace plume

class KTExitableLayer;
class ShotPriceTag;
class Weapon;

class GameBottomLayer : public plume::Layer, public KTDataChangeListener {
  public:
    static GameBottomLayer* create();
    ~GameBottomLayer() override;

    void onEnter() override;
    void onExit() override;

    void setWeapon(int weaponId, int level);
    void resetGoldNums();
    void setOnceSuperWeapon();
    void setWeaponBackAfterPowerRelease();
    void setWeaponBackCallback();
    void moveOut();
    void moveIn();

    virtual void goldCallback(plume::Ref* sender);
    virtual void pauseCallback(plume::Ref* sender);
    virtual void btnWeaponCallback();
    // The bet's plus button ("Pluse"); "hind" below means hide: the spelling is part of the game's fixed
    // interface, kept as it stands.
    virtual void btnPluseCallback(plume::Ref* sender);
    virtual void btnReduceCallback(plume::Ref* sender);
    virtual void onWeaponCallback(plume::Ref* sender);
    void datachangeHandler() override;

    void panelExitCallback();
    void showWeaponBtn();
    void hindWeaponBtn();
    void showWeaponEndCallback();
    void hindWeaponEndCallback();
    void onTouchesBeganHandle(const std::vector<plume::Touch*>& touches, plume::Event* event);
    void onKeyReleasedHandle(plume::EventKeyboard::KeyCode keyCode, plume::Event* event);

    Weapon* getWeapon() const { return _cannon; }
    int getCurrentWeaponId() const { return _currentWeaponId; }
    bool isPickerOpen() const { return _pickerOpen; }
    bool isPickerMoving() const { return _pickerMoving; }
    bool isLightningInUse() const { return _handOver.isLightningMounted(); }
    plume::Rect getCannonRect() const { return _cannonRect; }
    plume::ProgressTimer* getPowerBar() const { return _powerBar; }
    plume::Menu* getWeaponMenu() const { return _weaponMenu; }
    ShotPriceTag* getShotPriceTag() const { return _priceTag; }
    // The digit shown at place i (0 = units), or "" before the counter exists.
    std::string getGoldDigit(int place) const;

    static constexpr int kPowerFull = 5000;
    static constexpr int kGoldDigits = 7;
    static constexpr int kFanButtons = 5;

  protected:
    GameBottomLayer() = default;

  private:
    bool init() override;
    void buildButtons();
    void buildWeaponFan();
    void buildGoldCounter();
    void buildPowerBar();
    bool fanBusy() const { return _pickerOpen || _pickerMoving; }
    // For the bar's buttons: closes an open fan; true while the fan is out or moving.
    bool fanTakesPress();
    // Flies the fan's buttons out of the cannon (or back in); the fan counts as moving until the last lands.
    void swingWeaponFan(bool out);
    plume::Vec2 cannonPlace() const;
    void fireCannon(plume::Vec2 at);
    bool lockedFanButtonAt(plume::Vec2 at) const;
    void showLockedNote(plume::Vec2 at);
    // Lays a panel over the field with the bars hidden; they come back when it starts closing.
    void openPanel(KTExitableLayer* panel);
    static bool panelOpen();
    // Builds the cannon even when one of the same kind is mounted.
    void mountCannon(int weaponId, int level);
    void mountFreeLightning();
    void grantWhenPowerFull();
    // The price of the mounted cannon's shot at its bet, under the cannon.
    void showShotPrice();
    void redraw();

    Weapon* _cannon = nullptr; // a child, held by the child list
    int _currentWeaponId = 0;
    std::array<plume::LabelAtlas*, kGoldDigits> _digits{};
    bool _pickerOpen = false;
    bool _pickerMoving = false;
    plume::Menu* _weaponMenu = nullptr;
    plume::Rect _cannonRect;
    plume::ProgressTimer* _powerBar = nullptr;
    ShotPriceTag* _priceTag = nullptr; // a child, held by the child list
    CannonHandOver _handOver;
    KTDataSubscription _dataListening; // on the data listener list while on the stage
};
