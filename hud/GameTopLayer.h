// GameTopLayer.h -- the bar along the top of the field: level, title and experience, the free gold
// of a nearly broke player, and the prop button with its folding column of five props.
//
// It turns experience into levels (one per change of the player's data) and opens the hunting
// grounds the new level reaches, with a prompt for each. While gold is below 200 a clock counts a
// minute down and then drops 50 gold from itself. The prop buttons take one prop per use; the bar
// carries out the props that act at once (double gold, a free lightning shot, a volley of nets).
// Double gold never outlives the hunt: the multiplier is 1 when the bar is made and when it leaves.
#pragma once

#include "data/KTDataChangeListener.h"
#include "data/KTDataSubscription.h"
#include "engine/core/base/Ref.h"
#include "engine/core/scene/Layer.h"

#include <array>

namespace plume {
class Label;
class Menu;
class MenuItem;
class ProgressTimer;
class Sprite;
} // namespace plume

class SkillButton;

class GameTopLayer : public plume::Layer, public KTDataChangeListener {
  public:
    static constexpr int kTagPropButton = 65281;
    static constexpr int kTagClock = 65284;
    static constexpr int kTagPropPanel = 65296;
    static constexpr int kFreeGoldBelow = 200;
    static constexpr int kFreeGoldSeconds = 60;
    static constexpr int kFreeGoldAmount = 50;
    static constexpr int kLevelUpNets = 20;
    static constexpr int kNetVolleyNets = 30;
    static constexpr int kPropButtons = 5;

    static GameTopLayer* create();
    ~GameTopLayer() override;

    void onEnter() override;
    void onExit() override;

    void moveIn();
    void moveOut();
    void showTitle();
    void increaseExp(float dt);
    void propCallback(plume::Ref* sender);
    void propStartCallback(SkillButton* button);
    void propEndCallback(SkillButton* button);
    void datachangeHandler() override;
    void timerTick(float dt);
    void resetTimer();

    // Experience the level asks for before the next: level^2 x 200 + 500.
    static double expNeeded(int level);

    bool isTimerActive() const { return _timerActive; }
    int getTimerSeconds() const { return _timerSeconds; }
    bool isIntroRunning() const { return _introRunning; }
    bool isPropPanelOpen() const { return _propPanelOpen; }
    bool isPropPanelMoving() const { return _propPanelMoving; }
    SkillButton* getPropButton(int index) const;
    plume::MenuItem* getPropMenuButton() const { return _propButton; }
    plume::ProgressTimer* getExpBar() const { return _expBar; }
    plume::Label* getLevelLabel() const { return _levelLabel; }
    plume::Label* getTitleLabel() const { return _titleLabel; }
    plume::Sprite* getClock() const { return _clock; }
    plume::Label* getClockLabel() const { return _clockLabel; }

  protected:
    GameTopLayer() = default;

  private:
    bool init() override;
    void buildPropColumn();
    void buildLevelBar();
    void buildClock();
    void levelUp();
    void turnPropButton();
    void openColumn();
    void closeColumn();
    void columnStillCallback();
    void showLevel();

    bool _timerActive = false;
    int _timerSeconds = kFreeGoldSeconds;
    int _introPercent = 0;
    bool _introRunning = false;
    bool _entered = false; // the first moveIn, when the hunt starts, has run
    bool _propPanelOpen = false;
    bool _propPanelMoving = false;
    int _propButtonTurns = 0;
    KTDataSubscription _dataListening; // on the data listener list while on the stage
    std::array<plume::RefPtr<SkillButton>, kPropButtons> _propButtons;
    plume::MenuItem* _propButton = nullptr;
    plume::Sprite* _propPanel = nullptr;
    float _propPanelOpenScaleY = 1.f;
    plume::Sprite* _levelBar = nullptr;
    plume::Sprite* _levelNameBg = nullptr;
    plume::Sprite* _levelBg = nullptr;
    plume::ProgressTimer* _expBar = nullptr;
    plume::Label* _levelLabel = nullptr;
    plume::Label* _titleLabel = nullptr;
    float _titleScale = 1.f;
    float _titleRoom = 0.f;  // width about the title's place that keeps clear of the badge
    plume::Vec2 _titlePlace; // where the title is centred
    float _ribbonFrom = 0.f; // the ribbon's span beside the badge, for a title too long for
    float _ribbonTo = 0.f;   // its place
    plume::Sprite* _clock = nullptr;
    plume::Label* _clockLabel = nullptr;
};
