/*
 * Builds the top bar piece by piece above the window, slides it in, and then fills the experience
 * bar in small steps. Changes of the player's data arrive in datachangeHandler, which levels the
 * player up, redraws the bar and title, and sets the flag that lets the once-a-second timerTick
 * count. Presses of the prop button go through openColumn or closeColumn, which both lock the
 * column through turnPropButton until columnStillCallback frees it. Used props come back through
 * the start and end callbacks, which change the shared gold multiplier or ask the field for help.
 * A picture or label that could not be created stays null, and the methods that use it check for
 * that.
 */
#include "hud/GameTopLayer.h"

#include "data/GameData.h"
#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/ProgressTimer.h"
#include "engine/core/scene/Sprite.h"
#include "field/FieldServices.h"
#include "hud/LevelTitles.h"
#include "hud/PropColumnFrame.h"
#include "hud/SkillButton.h"
#include "toolkit/KTButtonUtils.h"
#include "toolkit/KTFillBar.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/LabelFit.h"
#include "toolkit/PromptLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

using plume::Vec2;

constexpr const char* kSoundIn = "sound/effect_button_in.mp3";
constexpr const char* kSoundLevelUp = "sound/effect_levelup.mp3";

// Places as fractions of the window.
constexpr Vec2 kPropButtonPlace{0.95f, 0.925f};
constexpr Vec2 kLevelBarPlace{0.06f, 0.9114583f};
constexpr Vec2 kClockPlace{0.85f, 0.925f};
// The layer waits a quarter of the window above its place while it is slid out.
constexpr float kSlidOutHeight = 0.25f;
constexpr float kSlideSeconds = 0.5f;

// The prop buttons stand one panel height / 5.7 apart below the prop button.
constexpr float kPropSpacingDivisor = 5.7f;
constexpr float kTurnSeconds = 0.2f;
// Added to the 0.2 s turn, this keeps the column locked for 0.8 s. The last of the five buttons
// starts after 4 x 0.15 = 0.6 s and is done at 0.75 s, so no button is still scaling when touches
// come back.
constexpr float kColumnBusySeconds = 0.6f;
constexpr float kPanelOpenSeconds = 0.6f;
// Longer than the 0.8 s lock, so the column can be opened again while the panel is still folding;
// openColumn therefore stops the panel's running action first.
constexpr float kPanelCloseSeconds = 1.0f;
constexpr float kPropPopSeconds = 0.15f;
// Marks the scale action on a prop button, so that opening and closing can replace each other's
// action without stopping whatever else runs on that button.
constexpr int kPropScaleTag = 0x70C0;

constexpr float kIntroDelay = 0.4f;
constexpr float kIntroGrowSeconds = 0.7f;
constexpr float kTitleFadeSeconds = 0.7f;
// One percent per step: a bar that ends half full takes 50 steps, about 2.5 s.
constexpr float kIntroStepSeconds = 0.05f;
constexpr float kTimerSeconds = 1.0f;

// Labels were laid out for a 110-point level bar.
constexpr float kLevelBarDesignWidth = 110.f;
constexpr float kLevelFontSize = 48.f;
constexpr plume::Color4B kLevelColor{8, 42, 172, 255};
constexpr float kTitleFontSize = 25.f;
// Titles may fill nine tenths of the width found for them; the rest stays as a margin.
constexpr float kTitleRoom = 0.9f;
// The share of the name ribbon taken by its pointed end.
constexpr float kRibbonPoint = 0.08f;
constexpr plume::Color4B kTitleColor{215, 255, 255, 255};
constexpr plume::Color4B kTitleOutline{7, 41, 99, 255};
constexpr float kClockFontSize = 30.f;
constexpr plume::Color4B kClockColor{248, 238, 98, 255};

// levelUp checks grounds 0 to 2 against their unlock levels, so the unlock and state tables need
// at least this many entries.
constexpr int kMapsOpenedByLevel = 3;

plume::Size winSize() {
    return plume::Director::getInstance()->getWinSize();
}

std::string text(const char* key) {
    return KTTextManager::getInstance()->getStringByName(key);
}

// Pads to two places, 7 giving "07"; a longer number is shown in full, and 16 bytes hold any
// 32-bit int.
std::string twoDigits(int n) {
    char shown[16];
    std::snprintf(shown, sizeof shown, "%02d", n);
    return shown;
}

void showAutoPrompt(const std::string& content, const std::string& title) {
    if (PromptLayer* prompt = PromptLayer::create(PROMPT_TYPE_AUTO_CLOSE, content, title, "")) {
        prompt->showPrompt();
    }
}

} // namespace

GameTopLayer* GameTopLayer::create() {
    return plume::createWith<GameTopLayer>(&GameTopLayer::init);
}

// onExit has normally left the list already; leaving again here keeps the list from holding a
// destroyed listener if the layer dies while still joined.
GameTopLayer::~GameTopLayer() {
    _dataListening.leave();
}

// Level 1 asks for 700 and level 10 for 20500. The result is never below 500, so callers can
// divide by it without a zero check.
double GameTopLayer::expNeeded(int level) {
    // In double: a damaged save may load a level whose square overflows an int.
    const double l = level;
    return l * l * 200.0 + 500.0;
}

bool GameTopLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    // A double gold cut short by leaving the last hunt must not carry over into this one.
    GameData::shareData()->goldMultiplier = 1;
    // The pieces must exist before moveIn, which sets their starting opacity and scale and starts
    // their growth.
    buildPropColumn();
    buildLevelBar();
    buildClock();
    setPosition(0.f, kSlidOutHeight * winSize().height);
    moveIn();
    // The tick runs for the layer's whole life; timerTick itself decides whether a second counts.
    schedule(&GameTopLayer::timerTick, kTimerSeconds);
    return true;
}

// Lays out the column folded: panel and buttons have scale 0 and the buttons take no touches until
// the column has been opened. The depths put the panel (-2) behind the props (-1) and both behind
// the prop button (1), so they seem to come out from under it.
void GameTopLayer::buildPropColumn() {
    const plume::Size win = winSize();
    const Vec2 place{kPropButtonPlace.x * win.width, kPropButtonPlace.y * win.height};
    _propButton = KTButtonUtils::createIconBtn("btn_prop_nor.png", "btn_prop_dow.png", "",
                                               [this](plume::Ref* sender) { propCallback(sender); });
    if (_propButton) {
        _propButton->setPosition(place);
        _propButton->setTag(kTagPropButton);
        addChild(plume::Menu::createWithItem(_propButton), 1);
    }
    _propPanel = plume::Sprite::createWithSpriteFrameName("prop_bg.png");
    float spacing = 0.f;
    float lowest = place.y;
    if (_propPanel) {
        // Anchored close to its top edge, the panel unfolds downward from the prop button when its
        // vertical scale grows.
        _propPanel->setAnchorPoint({0.5f, 0.96f});
        _propPanel->setPosition(place);
        _propPanel->setScaleY(0.f);
        addChild(_propPanel, -2, kTagPropPanel);
        spacing = _propPanel->getContentSize().height / kPropSpacingDivisor;
    }
    for (int i = 0; i < kPropButtons; ++i) {
        SkillButton* button = SkillButton::create(i);
        // A prop that cannot be created leaves its slot null and its place empty; the others keep
        // their positions because these depend on the index alone.
        if (!button) {
            continue;
        }
        button->setPosition(place.x, place.y - static_cast<float>(i + 1) * spacing);
        button->setScale(0.f);
        button->setTouchEnabled(false);
        button->setStartCallback(this, &GameTopLayer::propStartCallback);
        button->setEndCallback(this, &GameTopLayer::propEndCallback);
        addChild(button, -1);
        _propButtons[static_cast<std::size_t>(i)] = button;
        // Keeps the bottom edge of the lowest prop, from which the panel's open scale is worked
        // out once all props are placed.
        lowest = std::min(lowest, button->getPositionY() - button->getBtnSize().height / 2.f);
    }
    if (_propPanel) {
        _propPanelOpenScaleY = propcolumn::openScaleY(*_propPanel, lowest, 1.f);
    }
}

void GameTopLayer::buildLevelBar() {
    const plume::Size win = winSize();
    _levelBar = plume::Sprite::createWithSpriteFrameName("level_bar_bg.png");
    if (!_levelBar) {
        return;
    }
    _levelBar->setPosition(kLevelBarPlace.x * win.width, kLevelBarPlace.y * win.height);
    addChild(_levelBar);
    const plume::Size bar = _levelBar->getContentSize();
    // Labels scale with the badge picture: a badge 220 wide gives 2, one 110 wide gives 1.
    const float labelScale = bar.width / kLevelBarDesignWidth;

    _levelNameBg = plume::Sprite::createWithSpriteFrameName("level_name_bg.png");
    if (_levelNameBg) {
        _levelNameBg->setAnchorPoint({0.f, 0.5f});
        _levelNameBg->setPosition(bar.width / 2.f, 0.7f * bar.height);
        _levelBar->addChild(_levelNameBg, -1);
        // The title is centred half a badge right of the badge's edge; it keeps clear of the badge
        // and of the ribbon's pointed end.
        const float ribbon = _levelNameBg->getContentSize().width;
        _ribbonFrom = bar.width;
        _ribbonTo = bar.width / 2.f + ribbon * (1.f - kRibbonPoint);
        // With a badge 100 wide and a ribbon 300 wide, the ribbon's usable part runs from 100 to
        // 50 + 276 = 326. The title is centred at 150, with 50 free on the left and 176 on the
        // right; the smaller side counts twice, giving 100 x 0.9 = 90.
        _titleRoom = 2.f * std::min(0.5f * bar.width, _ribbonTo - 1.5f * bar.width) * kTitleRoom;
    }
    _levelBg = plume::Sprite::createWithSpriteFrameName("level_bg.png");
    if (_levelBg) {
        _levelBg->setAnchorPoint({0.f, 0.5f});
        _levelBg->setPosition(bar.width / 2.f, 0.3f * bar.height);
        _levelBar->addChild(_levelBg, -1);
    }
    _expBar = KTFillBar::create("level_bar.png", 0.f);
    if (_expBar) {
        _expBar->setAnchorPoint({0.f, 0.5f});
        _expBar->setPosition(0.96f * bar.width, 0.3f * bar.height);
        _levelBar->addChild(_expBar);
    }
    _levelLabel = KTLabelUtils::createLabelWithFontSizeAndColor("01", kLevelFontSize, kLevelColor);
    if (_levelLabel) {
        _levelLabel->setAnchorPoint({0.5f, 0.5f});
        _levelLabel->setPosition(bar.width / 2.f, bar.height / 2.f);
        _levelLabel->setScale(labelScale);
        _levelBar->addChild(_levelLabel);
    }
    // Starts empty; datachangeHandler puts in the title for the level.
    _titleLabel =
        KTLabelUtils::createLabelWithSizeColorAndOutline("", kTitleFontSize, kTitleColor, 1, kTitleOutline);
    if (_titleLabel) {
        // Place and scale are remembered because a long title is moved and shrunk, and the next
        // one must start from the normal layout again.
        _titlePlace = {1.5f * bar.width, 0.7f * bar.height};
        _titleLabel->setPosition(_titlePlace);
        _titleScale = 0.8f * labelScale;
        _titleLabel->setScale(_titleScale);
        _levelBar->addChild(_titleLabel);
    }
}

void GameTopLayer::buildClock() {
    const plume::Size win = winSize();
    _clock = plume::Sprite::createWithSpriteFrameName("clock.png");
    if (!_clock) {
        return;
    }
    _clock->setPosition(kClockPlace.x * win.width, kClockPlace.y * win.height);
    _clock->setVisible(false);
    addChild(_clock, 2, kTagClock);
    _clockLabel = KTLabelUtils::createLabelWithFontSizeAndColor(twoDigits(kFreeGoldSeconds), kClockFontSize,
                                                                kClockColor);
    if (_clockLabel) {
        const plume::Size face = _clock->getContentSize();
        _clockLabel->setAnchorPoint({0.5f, 0.5f});
        _clockLabel->setPosition(0.48f * face.width, 0.48f * face.height);
        _clock->addChild(_clockLabel);
    }
}

void GameTopLayer::onEnter() {
    Layer::onEnter();
    _dataListening.join(this);
}

void GameTopLayer::onExit() {
    // Leaving the hunt stops the double gold's clock with everything else: end its effect here.
    GameData::shareData()->goldMultiplier = 1;
    _dataListening.leave();
    Layer::onExit();
}

// Null both for an index outside 0 to 4 and for a prop that could not be created.
SkillButton* GameTopLayer::getPropButton(int index) const {
    if (index < 0 || index >= kPropButtons) {
        return nullptr;
    }
    return _propButtons[static_cast<std::size_t>(index)].get();
}

// Brings the bar in, at the start of the hunt and again after moveOut. Each call restarts the
// experience fill from zero, whatever an earlier call left unfinished.
void GameTopLayer::moveIn() {
    // Besides a slide in progress, this drops a showTitle still waiting on the layer from an
    // earlier call, so that the fill is not started twice.
    stopAllActions();
    runAction(plume::EaseBackOut::create(plume::MoveTo::create(kSlideSeconds, {0.f, 0.f})));
    // The title and its ribbon grow in when the hunt starts; after a panel they come back as they
    // were, so the level's title is never blank while the bar slides in (the bar still fills again).
    const bool entrance = !_entered;
    _entered = true;
    if (_titleLabel) {
        _titleLabel->setVisible(true);
        _titleLabel->stopAllActions();
        _titleLabel->setOpacity(entrance ? 0 : 255);
    }
    if (_expBar) {
        _expBar->setVisible(true);
    }
    if (_levelNameBg) {
        _levelNameBg->stopAllActions();
        _levelNameBg->setScaleX(entrance ? 0.f : 1.f);
        if (entrance) {
            _levelNameBg->runAction(plume::Sequence::create(plume::DelayTime::create(kIntroDelay),
                                                            plume::ScaleTo::create(kIntroGrowSeconds, 1.f)));
        }
    }
    unschedule(&GameTopLayer::increaseExp);
    _introPercent = 0;
    // Set before the wait and not when the fill starts: a data change in between then draws the
    // intro's percentage, still 0, and the bar does not jump to its final length early.
    _introRunning = true;
    if (_expBar) {
        _expBar->setPercentage(0.f);
    }
    if (_levelBg) {
        _levelBg->stopAllActions();
        _levelBg->setScaleX(entrance ? 0.f : 1.f);
    }
    // On the entrance the background piece's own growth leads to showTitle; the other branch waits
    // the same 0.4 + 0.7 = 1.1 s on the layer. One of the two must run, or the fill never starts
    // and the intro never ends.
    if (_levelBg && entrance) {
        _levelBg->runAction(plume::Sequence::create(plume::DelayTime::create(kIntroDelay),
                                                    plume::ScaleTo::create(kIntroGrowSeconds, 1.f),
                                                    plume::CallFunc::create(this, &GameTopLayer::showTitle)));
    } else {
        // Without its background piece, or grown already, the bar still fills after the same wait.
        runAction(plume::Sequence::create(plume::DelayTime::create(kIntroDelay + kIntroGrowSeconds),
                                          plume::CallFunc::create(this, &GameTopLayer::showTitle)));
    }
}

// Runs once the wait in moveIn is over. Only the entrance leaves the title transparent, so after a
// panel the fade is skipped and just the fill starts.
void GameTopLayer::showTitle() {
    if (_titleLabel && _titleLabel->getOpacity() < 255) {
        _titleLabel->runAction(plume::FadeIn::create(kTitleFadeSeconds));
    }
    schedule(&GameTopLayer::increaseExp, kIntroStepSeconds);
}

// Adds one percent per step until the real progress is reached. Level and experience are read
// afresh each time, so experience gained during the fill moves its end. At level 1 with 350
// experience the progress is 350 / 700 = 0.5 and step 50 is the last.
void GameTopLayer::increaseExp(float) {
    const GameData* data = GameData::shareData();
    ++_introPercent;
    const double progress = static_cast<double>(data->exp) / expNeeded(data->level);
    // A float comparison, and never past a full bar, so a damaged save cannot keep it running.
    if (_introPercent / 100.0 >= progress || _introPercent >= 100) {
        _introRunning = false;
        unschedule(&GameTopLayer::increaseExp);
        if (_expBar) {
            // Ends on the exact share instead of the whole percent: a progress of 0.333 stops at
            // step 34 and then shows 33.3.
            _expBar->setPercentage(static_cast<float>(std::min(progress, 1.0) * 100.0));
        }
        return;
    }
    if (_expBar) {
        _expBar->setPercentage(static_cast<float>(_introPercent));
    }
}

void GameTopLayer::moveOut() {
    // Closed whatever the column is doing, so it never stays open behind the slid-out bar.
    if (_propPanelOpen) {
        KTSoundEngine::getInstance()->playEffect(kSoundIn);
        closeColumn();
    }
    // Also cancels a showTitle waiting on the layer; the next moveIn starts the wait and the fill
    // again.
    stopAllActions();
    runAction(plume::Sequence::create(plume::EaseBackIn::create(plume::MoveTo::create(
                                          kSlideSeconds, {0.f, kSlidOutHeight * winSize().height})),
                                      plume::DelayTime::create(kSlideSeconds)));
}

void GameTopLayer::propCallback(plume::Ref*) {
    KTSoundEngine::getInstance()->playEffect(kSoundIn);
    // A press during the lock is heard but changes nothing, so a turn is not cut short by tapping
    // quickly.
    if (_propPanelMoving) {
        return;
    }
    if (_propPanelOpen) {
        closeColumn();
    } else {
        openColumn();
    }
}

// Shared first half of opening and closing: locks the column, takes touches from the props and
// turns the button by half. The lock ends in columnStillCallback, which reads _propPanelOpen only
// then, so callers may set that flag after this call.
void GameTopLayer::turnPropButton() {
    _propPanelMoving = true;
    for (const auto& button : _propButtons) {
        if (button) {
            button->setTouchEnabled(false);
        }
    }
    if (!_propButton) {
        return;
    }
    // A turn cut short (the bar slid out mid-turn) ends where it was heading.
    _propButton->stopAllActions();
    // Finished turns alternate between 0 and 180 degrees. If the first turn is stopped at 90, the
    // count is 1, so the button is set to 180 before the next half turn; without this it would
    // stay crooked from then on.
    _propButton->setRotation(180.f * static_cast<float>(_propButtonTurns % 2));
    ++_propButtonTurns;
    _propButton->runAction(plume::Sequence::create(
        plume::RotateBy::create(kTurnSeconds, 180.f), plume::DelayTime::create(kColumnBusySeconds),
        plume::CallFunc::create(this, &GameTopLayer::columnStillCallback)));
}

void GameTopLayer::columnStillCallback() {
    _propPanelMoving = false;
    for (const auto& button : _propButtons) {
        if (button) {
            // Props become touchable only if the column ended up open; after a close they stay off
            // while folded away.
            button->setTouchEnabled(_propPanelOpen);
        }
    }
}

void GameTopLayer::openColumn() {
    turnPropButton();
    _propPanelOpen = true;
    if (_propPanel) {
        _propPanel->stopAllActions();
        _propPanel->runAction(plume::ScaleTo::create(kPanelOpenSeconds, 1.f, _propPanelOpenScaleY));
    }
    for (int i = 0; i < kPropButtons; ++i) {
        if (SkillButton* button = _propButtons[static_cast<std::size_t>(i)].get()) {
            button->stopActionByTag(kPropScaleTag);
            // Props pop up from the top down, 0.15 s apart: the first at once, the fifth after 0.6
            // s.
            plume::Action* pop = plume::Sequence::create(
                plume::DelayTime::create(kPropPopSeconds * static_cast<float>(i)),
                plume::EaseBackOut::create(plume::ScaleTo::create(kPropPopSeconds, 1.f)));
            pop->setTag(kPropScaleTag);
            button->runAction(pop);
        }
    }
}

void GameTopLayer::closeColumn() {
    turnPropButton();
    _propPanelOpen = false;
    if (_propPanel) {
        _propPanel->stopAllActions();
        _propPanel->runAction(plume::ScaleTo::create(kPanelCloseSeconds, 1.f, 0.f));
    }
    for (int i = 0; i < kPropButtons; ++i) {
        if (SkillButton* button = _propButtons[static_cast<std::size_t>(i)].get()) {
            button->stopActionByTag(kPropScaleTag);
            // The reverse order of opening: the lowest prop folds at once and the top one last,
            // after 0.6 s, while the panel shrinks behind them.
            plume::Action* fold = plume::Sequence::create(
                plume::DelayTime::create(kPropPopSeconds * static_cast<float>(kPropButtons - 1 - i)),
                plume::EaseBackIn::create(plume::ScaleTo::create(kPropPopSeconds, 0.f)));
            fold->setTag(kPropScaleTag);
            button->runAction(fold);
        }
    }
}

// Carries out a prop at the moment it is used. Double gold needs only the player's data; the
// lightning shot and the nets are asked of the field and do nothing when none is found.
void GameTopLayer::propStartCallback(SkillButton* button) {
    if (!button) {
        return;
    }
    FieldServices* scene = FieldServices::of(*this);
    switch (button->getIndex()) {
    case SkillButton::kDoubleGold:
        // Stays at 2 until propEndCallback reports the end of this prop or the layer leaves the
        // stage.
        GameData::shareData()->goldMultiplier = 2;
        break;
    case SkillButton::kLightning:
        if (scene) {
            scene->setOnceSuperWeapon();
        }
        break;
    case SkillButton::kNetVolley:
        if (scene) {
            scene->addNetByCount(kNetVolleyNets);
        }
        break;
    default:
        break; // ice and fire act through their bursts
    }
}

// Double gold is the only prop with an effect to undo here; the end of any other is ignored.
void GameTopLayer::propEndCallback(SkillButton* button) {
    if (button && button->getIndex() == SkillButton::kDoubleGold) {
        GameData::shareData()->goldMultiplier = 1;
    }
}

void GameTopLayer::datachangeHandler() {
    GameData* data = GameData::shareData();
    // 199 gold starts the clock and 200 stops it. Stopping does not reset the seconds, so a player
    // who drops below the limit again goes on from where the count stood.
    _timerActive = data->gold.getValue() < static_cast<unsigned>(kFreeGoldBelow);
    if (_clock) {
        _clock->setVisible(_timerActive);
    }
    // Comes before the drawing below, so that the bar, title and number show the new level. At
    // level 1, 750 experience passes the 700 needed: the player becomes level 2 with 0 of 1300.
    if (data->exp >= expNeeded(data->level)) {
        levelUp();
    }
    if (_expBar) {
        const double progress = static_cast<double>(data->exp) / expNeeded(data->level);
        // While the intro fills the bar, a data change must not overrule its percentage;
        // increaseExp brings the bar to the real value at the end.
        _expBar->setPercentage(_introRunning ? static_cast<float>(_introPercent)
                                             : static_cast<float>(std::clamp(progress, 0.0, 1.0) * 100.0));
    }
    if (_titleLabel) {
        _titleLabel->setString(text(leveltitles::keyFor(data->level).c_str()));
        // Undoes the move and shrinking of an earlier long title before measuring, otherwise a
        // short title would keep them.
        _titleLabel->setScale(_titleScale);
        _titleLabel->setPosition(_titlePlace);
        if (_titleLabel->getContentSize().width * _titleScale > _titleRoom) {
            // Too long for its place: the whole ribbon beside the badge holds it, drawn smaller
            // only as far as it must be.
            _titleLabel->setPositionX((_ribbonFrom + _ribbonTo) / 2.f);
            // For a ribbon span of 100 to 326 the title is centred at 213 and may be up to 226 x
            // 0.9 = 203.4 wide.
            fitLabelToWidth(*_titleLabel, (_ribbonTo - _ribbonFrom) * kTitleRoom);
        }
    }
    showLevel();
}

// Called when the experience reaches what the level asks for. At the top level the number stays
// put, but the experience is still cleared and the sound, prompt and nets still come.
void GameTopLayer::levelUp() {
    GameData* data = GameData::shareData();
    // Any excess is dropped: one level per change.
    data->exp = 0;
    data->level = data->level >= kMaxLevel ? kMaxLevel : data->level + 1;
    KTSoundEngine::getInstance()->playEffect(kSoundLevelUp);
    const std::string info = KTTools::getFormattedString(text("level_up_info").c_str(), data->level);
    showAutoPrompt(info, text("level_up_title"));
    for (int map = 0; map < kMapsOpenedByLevel; ++map) {
        const auto i = static_cast<std::size_t>(map);
        // Only a ground in state 0 is opened, so its prompt does not come again at later levels.
        // The test is "at least", so a ground whose level was passed earlier is still caught, and
        // several can open at once.
        if (data->level >= mapUnlockLevel[i] && data->mapState[i] == 0) {
            data->mapState[i] = 1;
            char nameKey[32];
            std::snprintf(nameKey, sizeof nameKey, "map_name_%d", map);
            const std::string name = text(nameKey);
            // The level text is repeated in front of the ground's name, and this prompt has no
            // title.
            showAutoPrompt(info + KTTools::getFormattedString(text("level_up_new_map").c_str(), name.c_str()),
                           "");
        }
    }
    if (FieldServices* scene = FieldServices::of(*this)) {
        scene->addNetByCount(kLevelUpNets);
    }
    showLevel();
}

void GameTopLayer::showLevel() {
    if (_levelLabel) {
        _levelLabel->setString(twoDigits(GameData::shareData()->level));
    }
}

// Counts one second while gold is low. From 60, the sixtieth counted tick reaches 0, sends the
// coin and starts a new minute, so a player who stays poor is paid again a minute later.
void GameTopLayer::timerTick(float) {
    if (!_timerActive) {
        return;
    }
    --_timerSeconds;
    if (_clockLabel) {
        _clockLabel->setString(twoDigits(_timerSeconds));
    }
    if (_timerSeconds > 0) {
        return;
    }
    if (FieldServices* scene = FieldServices::of(*this)) {
        // The clock's place with the bar at rest: slid out (pause, store) the clock is above the
        // screen, and the coin would come from nowhere.
        const plume::Size win = winSize();
        const Vec2 from{kClockPlace.x * win.width, kClockPlace.y * win.height};
        scene->addFlyCoin(kFreeGoldAmount, from);
    }
    // Restarts the minute even when no field was found to take the coin; otherwise the count would
    // run below zero.
    resetTimer();
}

void GameTopLayer::resetTimer() {
    _timerSeconds = kFreeGoldSeconds;
    if (_clockLabel) {
        _clockLabel->setString(twoDigits(kFreeGoldSeconds));
    }
}
