/*
 * Runs the side strip of the hunting screen: a button that opens the task card, a golden egg
 * button with its count, an optional free gold button, and a hint bubble. The task panel drives it
 * through three callbacks for a task created, failed or completed, which start or stop the pulsing
 * tip, show a hint and pay out the award. Between onEnter and onExit the layer listens to
 * GameData, and datachangeHandler turns the stored egg count into the label and the button's
 * enabled state. Gold, experience, eggs and finished tasks live in GameData; the layer keeps just
 * its nodes and the flag that it is listening.
 */
#include "hud/TaskLayer.h"

#include "data/GameData.h"
#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/base/Log.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/Sprite.h"
#include "field/AwardData.h"
#include "field/FieldRandom.h"
#include "field/FieldServices.h"
#include "hud/GoldenEggsLayer.h"
#include "hud/TaskPanel.h"
#include "toolkit/FreeGoldRestMark.h"
#include "toolkit/KTButtonUtils.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/LabelFit.h"
#include "toolkit/PlatformHandler.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using plume::Vec2;

constexpr const char* kSoundIn = "sound/effect_button_in.mp3";
constexpr int kMenuZ = 2;
// Same z as the menu. The tip is added after the menu, so it is drawn over the task button whose
// place and scale it copies.
constexpr int kTipZ = 2;

// Places as fractions of the window.
constexpr Vec2 kTaskButtonPlace{0.068359375f, 0.5859375f};
constexpr Vec2 kEggButtonPlace{0.068359375f, 0.44270834f};
constexpr Vec2 kFreeGoldButtonPlace{0.068359375f, 0.29947916f};
constexpr Vec2 kPanelPlace{0.16601563f, 0.7421875f};
constexpr Vec2 kHintPlace{0.17578125f, 0.6510417f};
// Where the shower of award coins starts, before its spread of up to 50 points each way.
constexpr Vec2 kAwardCoinsPlace{0.1171875f, 0.5598958f};

constexpr float kTaskButtonScale = 0.68f;
constexpr float kFreeGoldButtonScale = 0.7f;
constexpr float kTipPulse = 1.3f;
constexpr float kTipPulseSeconds = 0.5f;
constexpr float kHintGrowSeconds = 0.3f;
constexpr float kHintGap = 4.f; // between an open task card and a hint below it
constexpr float kHintDropSeconds = 0.1f;
constexpr float kNewTaskHintSeconds = 20.f;
constexpr float kFailedHintSeconds = 3.f;
constexpr float kCompletedHintSeconds = 5.f;
constexpr float kEggPulse = 1.2f;
constexpr float kEggPulseSeconds = 0.2f;
constexpr float kSlideSeconds = 0.5f;
// On a window 1024 wide this is -409.6 points, which carries the buttons at 0.068 of the width
// well past the left edge.
constexpr float kSlideOut = -0.4f; // of the window's width
constexpr int kAwardCoins = 10;

constexpr plume::Color4B kEggCountColor{215, 255, 255, 255};
constexpr plume::Color4B kEggCountOutline{7, 41, 99, 255};
constexpr plume::Color4B kFreeGoldColor{252, 240, 114, 255};
constexpr plume::Color4B kFreeGoldOutline{112, 40, 11, 255};
constexpr float kButtonFontSize = 26.f;
constexpr float kHintFontSize = 18.f;
constexpr Vec2 kFreeGoldLabelPlace{0.5f, 0.08f};
constexpr Vec2 kHintLabelPlace{0.57f, 0.6f};
// The hint's words stay inside the bubble's body (the picture less its pointer) in every language.
// Centred at 0.57 of the bubble: the room both sides of that leave inside the bubble's rim.
constexpr float kHintLabelRoom = 0.74f;

plume::Size winSize() {
    return plume::Director::getInstance()->getWinSize();
}

// The result is used as a position inside this layer, so it matches the window just while the
// layer rests at (0, 0); during a slide everything placed with it moves along.
Vec2 onWindow(Vec2 fraction) {
    const plume::Size win = winSize();
    return {fraction.x * win.width, fraction.y * win.height};
}

// Adds in 64 bits and clamps to 0..INT_MAX, so a counter near its top stays there instead of
// wrapping negative: 2147483600 + 100 gives 2147483647. A sum below zero becomes 0.
void addSaturating(int& value, int amount) {
    const long long sum = static_cast<long long>(value) + amount;
    value = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

} // namespace

TaskLayer* TaskLayer::create() {
    return plume::createWith<TaskLayer>(&TaskLayer::init);
}

// Only a failure of the base layer stops creation. Each picture, button or panel that cannot be
// built leaves its pointer null, which is why the other methods test the pointers before use.
bool TaskLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    buildButtons();
    _tip = plume::Sprite::createWithSpriteFrameName("task_tip.png");
    if (_tip) {
        _tip->setPosition(onWindow(kTaskButtonPlace));
        _tip->setScale(kTaskButtonScale);
        _tip->setVisible(false);
        addChild(_tip, kTipZ);
    }
    _panel = TaskPanel::create(this, &TaskLayer::taskCompletedCallback, &TaskLayer::taskCreatedCallback,
                               &TaskLayer::taskFailedCallback);
    if (_panel) {
        _panel->setPosition(onWindow(kPanelPlace));
        _panel->setVisible(false);
        addChild(_panel);
    } else {
        plume::log("task panel could not be built; the hunt goes on without tasks");
    }
    buildHint();
    return true;
}

void TaskLayer::buildButtons() {
    // Collects just the buttons that were built, so the menu is not handed a null item.
    std::vector<plume::MenuItem*> items;
    _taskButton = KTButtonUtils::createIconBtn("task_btn_nor.png", "task_btn_dow.png", "",
                                               [this](plume::Ref* sender) { onTaskBtn(sender); });
    if (_taskButton) {
        _taskButton->setPosition(onWindow(kTaskButtonPlace));
        _taskButton->setScale(kTaskButtonScale);
        items.push_back(_taskButton);
    }
    _eggButton = KTButtonUtils::createScaleBtn("btn_egg_nor.png", "btn_egg_dis.png",
                                               [this](plume::Ref* sender) { onEggBtn(sender); });
    if (_eggButton) {
        _eggButton->setPosition(onWindow(kEggButtonPlace));
        _eggCount = KTLabelUtils::createLabelWithSizeColorAndOutline("0", kButtonFontSize, kEggCountColor, 2,
                                                                     kEggCountOutline);
        if (_eggCount) {
            // Anchored by its bottom right corner to the button's, so a longer count grows to the
            // left and stays within the corner.
            _eggCount->setAnchorPoint({1.f, 0.f});
            _eggCount->setPosition(_eggButton->getContentSize().width, 0.f);
            _eggButton->addChild(_eggCount);
        }
        items.push_back(_eggButton);
    }
    if (PlatformHandler::isShowFreeGoldBtn()) {
        _freeGoldButton = KTButtonUtils::createIconBtnWithLabel(
            "free_gold_nor.png", "free_gold_dow.png",
            KTTextManager::getInstance()->getStringByName("menu_str_free_gold"), kButtonFontSize,
            kFreeGoldColor, 2, kFreeGoldOutline, kFreeGoldLabelPlace,
            [this](plume::Ref* sender) { onFreeGoldBtn(sender); });
        if (_freeGoldButton) {
            _freeGoldButton->setPosition(onWindow(kFreeGoldButtonPlace));
            _freeGoldButton->setScale(kFreeGoldButtonScale);
            FreeGoldRestMark::attachTo(_freeGoldButton);
            items.push_back(_freeGoldButton);
        }
    }
    if (plume::Menu* menu = plume::Menu::createWithArray(items)) {
        // With the menu at the origin, the buttons' window places can be used as they are.
        menu->setPosition(0.f, 0.f);
        addChild(menu, kMenuZ);
    }
}

void TaskLayer::buildHint() {
    _hint = plume::Sprite::createWithSpriteFrameName("task_hint.png");
    if (!_hint) {
        return;
    }
    _hint->setPosition(onWindow(kHintPlace));
    // Scale 0 is the bubble's hidden state; showHint grows it to 1 and shrinks it back.
    _hint->setScale(0.f);
    _hintLabel = KTLabelUtils::createLabelWithFontSizeAndColor("", kHintFontSize);
    if (_hintLabel) {
        const plume::Size size = _hint->getContentSize();
        _hintLabel->setAlignment(plume::TextHAlignment::CENTER);
        _hintLabel->setPosition(kHintLabelPlace.x * size.width, kHintLabelPlace.y * size.height);
        _hint->addChild(_hintLabel);
    }
    addChild(_hint);
}

void TaskLayer::onEnter() {
    Layer::onEnter();
    GameData* data = GameData::shareData();
    if (data->eggCount < 0) {
        plume::log("egg count %d is below zero; it counts as no eggs", data->eggCount);
        data->eggCount = 0;
    }
    // The flag pairs each registration with one removal in onExit, so entering the stage again
    // does not register the layer twice.
    if (!_listening) {
        _listening = true;
        data->addAListener(this);
    }
}

void TaskLayer::onExit() {
    if (_listening) {
        _listening = false;
        GameData::shareData()->removeAListener(this);
    }
    Layer::onExit();
}

void TaskLayer::onTaskBtn(plume::Ref*) {
    KTSoundEngine::getInstance()->playEffect(kSoundIn);
    if (_panel) {
        _panel->setVisible(!_panel->isVisible());
    }
    stopTip();
    if (_hint) {
        // A running hint still has its own shrink ahead of it, so it is stopped first; otherwise
        // two actions would set the scale at once. The new action shrinks from whatever size the
        // bubble has now.
        _hint->stopAllActions();
        _hint->runAction(plume::ScaleTo::create(kHintDropSeconds, 0.f));
    }
}

// The pulse repeats forever, so hiding the tip is not enough: its action must be stopped too, and
// the scale reset because it may stop in mid-pulse.
void TaskLayer::stopTip() {
    if (_tip) {
        _tip->stopAllActions();
        _tip->setScale(kTaskButtonScale);
        _tip->setVisible(false);
    }
}

// Replaces whatever hint is showing and starts again from nothing. The bubble lasts for the given
// seconds plus 0.3 to grow and 0.3 to shrink, so a new task's hint takes 20.6 seconds.
void TaskLayer::showHint(const char* textKey, float seconds) {
    if (!_hint) {
        return;
    }
    _hint->stopAllActions();
    _hint->setScale(0.f);
    // Over an open task card the hint stands below it: "Time's up!" must not hide the card it is about.
    Vec2 place = onWindow(kHintPlace);
    if (_panel && _panel->isVisible()) {
        // Half the full-size height, since the bubble is at scale 0 here and will grow to 1. With
        // its centre at 500, a height of 100 and the card's lower edge at 520, the top would reach
        // 550, so the centre moves to 520 - 4 - 50 = 466.
        const float half = _hint->getContentSize().height / 2.f;
        const plume::Rect card = _panel->getCardBox();
        if (place.y + half > card.getMinY()) {
            place.y = card.getMinY() - kHintGap - half;
        }
    }
    _hint->setPosition(place);
    if (_hintLabel) {
        _hintLabel->setString(KTTextManager::getInstance()->getStringByName(textKey));
        // Undoes the scale left by the last text before fitting, so a short text after a long one
        // is not kept small. The room of 0.74 centred at 0.57 runs from 0.20 to 0.94 of the
        // bubble's width.
        _hintLabel->setScale(1.f);
        fitLabelToWidth(*_hintLabel, kHintLabelRoom * _hint->getContentSize().width);
    }
    _hint->runAction(plume::Sequence::create(plume::ScaleTo::create(kHintGrowSeconds, 1.f),
                                             plume::DelayTime::create(seconds),
                                             plume::ScaleTo::create(kHintGrowSeconds, 0.f)));
}

void TaskLayer::taskCreatedCallback() {
    if (_panel && _panel->isVisible()) {
        return; // the player is looking at the new task already
    }
    if (_tip) {
        _tip->stopAllActions();
        _tip->setScale(kTaskButtonScale);
        _tip->setVisible(true);
        // Absolute scales: a pulse started again never grows from where the last one stopped.
        _tip->runAction(plume::RepeatForever::create(
            plume::Sequence::create(plume::ScaleTo::create(kTipPulseSeconds, kTaskButtonScale * kTipPulse),
                                    plume::ScaleTo::create(kTipPulseSeconds, kTaskButtonScale))));
    }
    showHint("task_new_lab", kNewTaskHintSeconds);
}

void TaskLayer::taskFailedCallback() {
    stopTip();
    showHint("task_failed_lab", kFailedHintSeconds);
}

// A null award ends the call before anything changes, tip and hint included.
void TaskLayer::taskCompletedCallback(AwardData* award) {
    if (!award) {
        return;
    }
    stopTip();
    showHint("task_completed_info", kCompletedHintSeconds);
    GameData* data = GameData::shareData();
    // A coin flyer pays its amount once per gold multiplier (the double-gold prop), so the coins are
    // made worth 1 / multiplier of their share; the last coin takes what the division leaves.
    const int multiplier = std::max(1, data->goldMultiplier);
    // An award of 1010 with a multiplier of 2 gives a total of 505 and a share of 50: nine coins
    // carry 50 and the last 505 - 450 = 55. Paid twice over, that makes 1010. The multiplier is
    // held at 1 or more, so the division cannot be by zero.
    const int total = award->awardGold / multiplier;
    const int share = total / kAwardCoins;
    if (FieldServices* scene = FieldServices::of(*this)) {
        const Vec2 origin = onWindow(kAwardCoinsPlace);
        for (int i = 0; i < kAwardCoins; ++i) {
            const float dx = 50.f - static_cast<float>(FieldRandom::next31() % 100);
            const float dy = 50.f - static_cast<float>(FieldRandom::next31() % 100);
            const int amount = i + 1 < kAwardCoins ? share : total - share * (kAwardCoins - 1);
            scene->addFlyCoin(amount, origin + Vec2{dx, dy});
        }
    } else {
        // With no field to fly coins across, the award is added at once and undivided.
        data->addMoney(award->awardGold);
    }
    addSaturating(data->exp, award->awardExp);
    addSaturating(data->tasksDone, 1);
    // Saved after experience and the task count have been raised, so both are in what is written;
    // listeners are told last and read the finished values.
    data->saveNecessaryData();
    data->dataChanged();
}

// The count is tested here as well, because the button's enabled state is only as fresh as the
// last call of datachangeHandler.
void TaskLayer::onEggBtn(plume::Ref*) {
    KTSoundEngine::getInstance()->playEffect(kSoundIn);
    // The bonus spends the egg when it pays; a bonus that cannot open keeps it.
    if (GameData::shareData()->eggCount > 0) {
        GoldenEggsLayer::showEggLayer();
    }
}

void TaskLayer::onFreeGoldBtn(plume::Ref*) {
    KTSoundEngine::getInstance()->playEffect(kSoundIn);
    // A rest mark may turn the tap down after the click has sounded; a button without a mark goes
    // straight on to the ad. No gold is added here.
    if (FreeGoldRestMark* rest = FreeGoldRestMark::of(_freeGoldButton); rest && rest->refusesTap()) {
        return;
    }
    PlatformHandler::showRewardAd();
}

void TaskLayer::addAnEgg() {
    if (_eggButton) {
        _eggButton->stopAllActions();
        // Back to full size first, so eggs that come in quick succession each pulse from 1 to 1.2
        // and do not build on a half-finished pulse.
        _eggButton->setScale(1.f);
        _eggButton->runAction(plume::Sequence::create(plume::ScaleTo::create(kEggPulseSeconds, kEggPulse),
                                                      plume::ScaleTo::create(kEggPulseSeconds, 1.f)));
    }
    GameData::shareData()->addAnEgg();
}

void TaskLayer::datachangeHandler() {
    // Clamped here as well as in onEnter, since the count may change while the layer is on stage.
    // Zero eggs disables the button and shows "0".
    const int eggs = std::max(0, GameData::shareData()->eggCount);
    if (_eggButton) {
        _eggButton->setEnabled(eggs > 0);
    }
    if (_eggCount) {
        _eggCount->setString(KTTools::getFormattedString("%d", eggs));
    }
}

// Stops the layer's own slide but not the actions of its children, so a hint or pulse runs on
// while sliding. Targets are absolute, so moveIn called halfway through still ends exactly at (0,
// 0).
void TaskLayer::moveOut() {
    stopAllActions();
    runAction(
        plume::EaseBackIn::create(plume::MoveTo::create(kSlideSeconds, {kSlideOut * winSize().width, 0.f})));
}

void TaskLayer::moveIn() {
    stopAllActions();
    runAction(plume::EaseBackOut::create(plume::MoveTo::create(kSlideSeconds, {0.f, 0.f})));
}
