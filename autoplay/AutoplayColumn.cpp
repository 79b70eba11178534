/*
 * Plays the task column in a fixed order: an open bonus comes first, then the hint is read, then
 * the task button is considered and last the egg button. One call sends at most one tap. Each kind
 * of tap has its own earliest next time in game seconds, moved on when its turn is taken.
 */
#include "autoplay/AutoplayColumn.h"

#include "app/GameScene.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/Sprite.h"
#include "host/ScreenView.h"
#include "hud/GoldenEgg.h"
#include "hud/GoldenEggsLayer.h"
#include "hud/TaskLayer.h"
#include "hud/TaskPanel.h"

namespace plumewing {

namespace {

// A player's pace on the bonus screen, and how often the lit column is looked at.
constexpr double kBonusTapPause = 1.0;
constexpr double kEggButtonPause = 8.0;
constexpr double kTaskLookPause = 30.0;
constexpr plume::Vec2 kScreenCentre{568.f, 320.f};

GoldenEggsLayer* openBonus(GameScene& scene) {
    for (const auto& child : scene.getChildren()) {
        if (auto* bonus = dynamic_cast<GoldenEggsLayer*>(child.get())) {
            return bonus;
        }
    }
    return nullptr;
}

bool isLit(const plume::MenuItemSprite* button) {
    return button && button->isEnabled() && button->isShownOnStage();
}

} // namespace

bool AutoplayColumn::play(GameScene& scene, double now, const Tap& tap) {
    if (playBonus(scene, now, tap)) {
        return true;
    }
    TaskLayer* column = scene.getTaskLayer();
    if (!column) {
        return false;
    }
    readHint(*column);
    const plume::Sprite* tip = column->getTaskTip();
    const TaskPanel* panel = column->getTaskPanel();
    // The tap is meant to open the panel, so a panel already visible rules it out. After a tap at
    // 40 s the next look comes at 70 s at the earliest, even if the tip stays up.
    if (now >= _nextTaskLook && tip && tip->isShownOnStage() && panel && !panel->isVisible() &&
        isLit(column->getTaskButton())) {
        _nextTaskLook = now + kTaskLookPause;
        tap(column->getTaskButton()->convertToWorldSpaceAR({}));
        return true;
    }
    if (now >= _nextEggButton && isLit(column->getEggButton())) {
        _nextEggButton = now + kEggButtonPause;
        _nextBonusTap = now + kBonusTapPause; // look at the eggs before picking one
        tap(column->getEggButton()->convertToWorldSpaceAR({}));
        return true;
    }
    return false;
}

void AutoplayColumn::readHint(TaskLayer& column) {
    // A hint that has just grown in says how a task ended.
    const plume::Sprite* hint = column.getHintBubble();
    const bool shown = hint && screen::isShown(*hint);
    // Only the change from hidden to shown counts, so a hint that stays up for many frames adds
    // one task at most. Hints with other words add nothing.
    if (shown && !_hintShown && column.getHintLabel()) {
        const std::string& words = column.getHintLabel()->getString();
        _tasksDone += words == screen::textOf("task_completed_info") ? 1 : 0;
        _tasksFailed += words == screen::textOf("task_failed_lab") ? 1 : 0;
    }
    _hintShown = shown;
}

bool AutoplayColumn::playBonus(GameScene& scene, double now, const Tap& tap) {
    GoldenEggsLayer* bonus = openBonus(scene);
    if (!bonus) {
        return false;
    }
    // Waiting also returns true, which keeps play() from tapping the column behind the bonus.
    if (now < _nextBonusTap) {
        return true;
    }
    _nextBonusTap = now + kBonusTapPause;
    const GoldenEgg* struck = bonus->getChosenEgg();
    // With no egg chosen the next one is tapped. With one chosen but its amount still empty, this
    // turn passes without a tap.
    if (!struck) {
        const GoldenEgg* egg = bonus->getEgg(_nextEgg);
        _nextEgg = (_nextEgg + 1) % GoldenEggsLayer::kEggCount;
        if (egg) {
            const plume::Rect area = egg->getHitArea();
            tap(egg->convertToWorldSpace({area.getMidX(), area.getMidY()}));
        }
    } else if (!struck->getShownAmount().empty()) {
        ++_eggsCollected;
        tap(kScreenCentre);
    }
    return true;
}

} // namespace plumewing
