// TaskLayer.h -- the column at the left edge of the field: the task button with its panel, the
// golden-egg button with its count, the free-gold button (where the platform offers free gold) and
// the hint bubble that tells of a new, failed or completed task.
//
// A completed task pays its gold as a shower of ten coins into the counter and its experience at
// once, and is saved. The egg button opens the golden-egg bonus while the player holds an egg; an
// egg that flies in from the field makes the button pulse. The layer listens to the player's data
// while it is on the stage. Each bubble or tip shown replaces the one before it, so a quick outcome
// is never hidden by the end of an earlier bubble, and the tip's pulse never grows.
#pragma once

#include "data/KTDataChangeListener.h"
#include "engine/core/scene/Layer.h"

namespace plume {
class Label;
class MenuItemSprite;
class Sprite;
} // namespace plume

class AwardData;
class TaskPanel;

class TaskLayer : public plume::Layer, public KTDataChangeListener {
  public:
    static TaskLayer* create();

    void onEnter() override;
    void onExit() override;

    void onTaskBtn(plume::Ref* sender);
    void onEggBtn(plume::Ref* sender);
    void onFreeGoldBtn(plume::Ref* sender);
    void taskCompletedCallback(AwardData* award);
    void taskCreatedCallback();
    void taskFailedCallback();
    // A flying egg has arrived: one more egg for the bonus.
    void addAnEgg();
    void moveOut();
    void moveIn();
    void datachangeHandler() override;

    TaskPanel* getTaskPanel() const { return _panel; }
    plume::MenuItemSprite* getTaskButton() const { return _taskButton; }
    plume::MenuItemSprite* getEggButton() const { return _eggButton; }
    plume::MenuItemSprite* getFreeGoldButton() const { return _freeGoldButton; }
    plume::Sprite* getTaskTip() const { return _tip; }
    plume::Sprite* getHintBubble() const { return _hint; }
    plume::Label* getHintLabel() const { return _hintLabel; }
    plume::Label* getEggCountLabel() const { return _eggCount; }

  protected:
    TaskLayer() = default;

  private:
    bool init() override;
    void buildButtons();
    void buildHint();
    // Shows `textKey` in the bubble for `seconds`, replacing whatever the bubble was doing.
    void showHint(const char* textKey, float seconds);
    void stopTip();

    plume::MenuItemSprite* _taskButton = nullptr; // children, held by the child list
    plume::MenuItemSprite* _eggButton = nullptr;
    plume::MenuItemSprite* _freeGoldButton = nullptr;
    plume::Label* _eggCount = nullptr;
    plume::Sprite* _tip = nullptr;
    TaskPanel* _panel = nullptr;
    plume::Sprite* _hint = nullptr;
    plume::Label* _hintLabel = nullptr;
    bool _listening = false;
};
