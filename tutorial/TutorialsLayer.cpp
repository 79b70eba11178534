/*
 * Builds the tutorial layer's children, turns touches into actions and moves from step to step. A
 * touch enters onTouchBeganHandler, which looks up the current row with tutorialStep and then
 * advances, starts a drag, calls touchHandleByIndex or fires. The tick in gameLoop shares _step,
 * _progress and _dragging with this code: catches raise _progress, and nextStep follows once the
 * row's goal is met. Only nextStep changes _step, and it places the bubble before the hand because
 * the hand keeps clear of the bubble. Steps that play an animation set _busy, which refuses
 * touches until a timed callback reaches nextStep.
 */
#include "tutorial/TutorialsLayer.h"

#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerKeyboard.h"
#include "engine/core/input/EventListenerTouch.h"
#include "engine/core/input/Touch.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/LayerColor.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/Sprite.h"
#include "field/AnimalItem.h"
#include "field/Bullet.h"
#include "field/FieldRandom.h"
#include "field/Light.h"
#include "field/Net.h"
#include "hud/PropColumnFrame.h"
#include "hud/TipsLayer.h"
#include "hud/WeaponFan.h"
#include "toolkit/GameFlow.h"
#include "toolkit/KTButtonUtils.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/PlatformHandler.h"
#include "tutorial/HandPlace.h"
#include "tutorial/TutorialHud.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/TutorialTags.h"

#include <algorithm>
#include <cmath>

namespace {

using plume::Vec2;

// gameLoop counts ticks and ignores the elapsed time, so a change here also changes the wave
// spacing, the pause after a goal and the pace of whatever moves once per tick.
constexpr float kTickSeconds = 0.05f;
// The heights work as a set: resting elements at 5 lie under the bubble and the dimming at 6, the
// element being explained is lifted over them to 7, and the hand at 8 covers everything else.
constexpr int kElementZ = 5;
constexpr int kTipsZ = 6;
constexpr int kRaisedZ = 7;
constexpr int kHandZ = 8;
constexpr plume::Color4B kChartDimming{20, 20, 20, 200};
constexpr plume::Color4B kHandWordsColor{255, 255, 255, 255};
constexpr plume::Color4B kHandWordsOutline{24, 36, 74, 255};
constexpr const char* kTapToGoOn = "help_tips_touch_next";
constexpr const char* kWelcome = "help_tips_welcome";
constexpr const char* kTapToFire = "help_tips_fire";
constexpr const char* kAllDone = "help_tips_end";
// The prop button's turn and the pauses after it before the column's first step.
constexpr float kPropTurnSeconds = 0.2f;
// With the turn these add up to 0.2 + 0.6 + 0.5 = 1.3 s, longer than the panel's 1 s and than the
// last prop, which starts at 4 * 0.15 = 0.6 s and is done at 0.75 s. If they were shorter, the
// next step would begin while the column is still opening.
constexpr float kPropPauses[] = {0.6f, 0.5f};
constexpr float kPanelOpenSeconds = 1.f;
constexpr float kPropPopSeconds = 0.15f;
constexpr float kPropPopSpacing = 0.15f;
constexpr float kFanRest = 0.5f;

plume::Size winSize() {
    return plume::Director::getInstance()->getWinSize();
}

Vec2 centre() {
    const plume::Size win = winSize();
    return {win.width / 2.f, win.height / 2.f};
}

// Must stay equal to the place setWeapon gives the cannon, since the fan's flights are computed
// from this point.
Vec2 cannonPlace() {
    const plume::Size win = winSize();
    return {win.width / 2.f, 0.1f * win.height};
}

// A null or empty key gives an empty string without a lookup; handTouchTips relies on this for a
// hand without words.
std::string textOf(const char* key) {
    return key && *key ? KTTextManager::getInstance()->getStringByName(key) : std::string{};
}

} // namespace

TutorialsLayer* TutorialsLayer::create() {
    return plume::createWith<TutorialsLayer>(&TutorialsLayer::init);
}

// Defined here and not in the header because destroying the RefPtr vectors needs the full
// AnimalItem, Bullet, Net and Light types, which the header only declares.
TutorialsLayer::~TutorialsLayer() = default;

bool TutorialsLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    // stepAnimals removes a bird farther than this from the window's centre. In a window 1000 wide
    // it is 750, while the right edge, where the waves start, is 500 across from the centre.
    _fieldRadius = 0.75f * winSize().width;
    addTutorialHud(this);
    // Looked up only after addTutorialHud has added the elements. The camera is hidden under the
    // same condition that makes nextStep pass over its step, so the two always agree.
    if (plume::Node* camera = getElement(kTutorialCameraStep); camera && !isStepTaught(kTutorialCameraStep)) {
        camera->setVisible(false);
    }
    setWeapon(0, 2);
    _range = plume::Sprite::createWithSpriteFrameName("skill_effect_range.png");
    if (_range) {
        _range->setVisible(false);
        addChild(_range, kRaisedZ);
    }
    _tips = TipsLayer::create();
    if (_tips) {
        _tips->setPosition(0.f, 0.f);
        addChild(_tips, kTipsZ);
    }
    // The hand must exist before the welcome, because handTouchTips does nothing without it.
    buildHand();
    buildExitButton();
    FieldRandom::reseedFromClock(static_cast<std::uint32_t>(KTTools::ktGetMillisecond() / 1000));
    // The first step has no bubble: the hand's words greet the player and say how to begin.
    handTouchTips(centre(), kWelcome);
    listen();
    return true;
}

// The node's own origin is the fingertip: ring, picture and words are placed around it, so moving
// _hand to a point makes the finger touch that point. A picture that fails to load is left out,
// and the code that uses the parts checks for each one.
void TutorialsLayer::buildHand() {
    _hand = plume::Node::create();
    if (!_hand) {
        return;
    }
    addChild(_hand, kHandZ);
    if (plume::Sprite* circle = plume::Sprite::createWithSpriteFrameName("circle.png")) {
        _hand->addChild(circle, 0, kTagHandCircle);
    }
    float below = 0.f;
    if (plume::Sprite* picture = plume::Sprite::createWithSpriteFrameName("hand.png")) {
        // The anchor is where the fingertip lies in the picture. For a picture 100 high, 78 of it
        // hang below the origin, so the words start at -78 - 8 = -86, just under the hand.
        picture->setAnchorPoint({0.2f, 0.78f});
        _hand->addChild(picture, 1, kTagHandPicture);
        below = 0.78f * picture->getContentSize().height;
    }
    // The words stand on the sky, pale in places: an outline keeps them readable on any of it.
    if (plume::Label* words = KTLabelUtils::createLabelWithSizeColorAndOutline("", 24.f, kHandWordsColor, 2,
                                                                               kHandWordsOutline)) {
        // Anchored at the top middle, so longer text grows downwards and sideways and not up into
        // the picture.
        words->setAnchorPoint({0.5f, 1.f});
        words->setAlignment(plume::TextHAlignment::CENTER);
        words->setPosition(0.f, -below - 8.f);
        _hand->addChild(words, 2, kTagHandLabel);
    }
}

void TutorialsLayer::buildExitButton() {
    const plume::Size win = winSize();
    // The button has its own callback, which does not look at _busy, so the player can leave while
    // an animation holds the steps.
    plume::MenuItemSprite* exit = KTButtonUtils::createIconBtnWithLabel(
        "tutorials_exit_nor.png", "tutorials_exit_dow.png", textOf("btn_str_exit"), 28.f,
        {249, 218, 122, 255}, 2, {46, 14, 2, 255}, {0.5f, 0.5f}, [this](plume::Ref*) { onExitCallback(); });
    if (!exit) {
        return;
    }
    exit->setPosition(0.1f * win.width, 0.8f * win.height);
    if (plume::Menu* menu = plume::Menu::createWithItem(exit)) {
        // With the menu at the origin, the position given to the button counts in the layer's
        // coordinates.
        menu->setPosition(0.f, 0.f);
        addChild(menu, kRaisedZ);
    }
}

void TutorialsLayer::listen() {
    auto* dispatcher = plume::Director::getInstance()->getEventDispatcher();
    auto* touches = plume::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](plume::Touch* touch, plume::Event* event) {
        return onTouchBeganHandler(touch, event);
    };
    touches->onTouchMoved = [this](plume::Touch* touch, plume::Event* event) {
        onTouchMovedHandler(touch, event);
    };
    touches->onTouchEnded = [this](plume::Touch* touch, plume::Event* event) {
        onTouchEndedHandler(touch, event);
    };
    touches->onTouchCancelled = [this](plume::Touch* touch, plume::Event* event) {
        onTouchCancelledHandler(touch, event);
    };
    // The callbacks capture this layer, so the listener is registered with it as its node and must
    // not outlive it.
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
    auto* keys = plume::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](plume::EventKeyboard::KeyCode code, plume::Event* event) {
        onKeyReleasedHandler(code, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
}

void TutorialsLayer::onEnter() {
    Layer::onEnter();
    // Scheduled on each entry and taken off by the same key in onExit, so the field stands still
    // while the layer is off the stage.
    schedule([this](float dt) { gameLoop(dt); }, kTickSeconds, "gameLoop");
}

void TutorialsLayer::onExit() {
    unschedule("gameLoop");
    Layer::onExit();
}

plume::Node* TutorialsLayer::getElement(int step) const {
    // Untagged children carry -1: only real steps name an element.
    return step >= 0 && step < kTutorialEndStep ? getChildByTag(step) : nullptr;
}

void TutorialsLayer::onKeyReleasedHandler(plume::EventKeyboard::KeyCode keyCode, plume::Event*) {
    if (keyCode == plume::EventKeyboard::KEY_BACK) {
        GameFlow::get().backToOriginScene();
    }
}

void TutorialsLayer::onExitCallback() {
    KTSoundEngine::getInstance()->playEffect("sound/effect_button_out.wav");
    GameFlow::get().backToOriginScene();
}

// Reached from taps, from timed callbacks and from stepGoal. The check at the top makes a call
// after the end harmless. All per-step state is cleared first, so progress or a drag left from one
// step cannot count for the next.
void TutorialsLayer::nextStep() {
    if (_step >= kTutorialEndStep) {
        return;
    }
    _busy = false;
    _progress = 0;
    _settleTicks = 0;
    _dragging = false;
    _dragTouch = -1;
    setTipsVisible(true);
    if (_range) {
        _range->setVisible(false);
    }
    // Before the first step nothing has been raised: the welcome has no element to put back.
    if (plume::Node* finished = getElement(_step)) {
        // The chart covers the scene and is hidden when done; other elements stay in view and only
        // sink back under the bubble's height.
        if (_step == kTutorialChartStep) {
            finished->setVisible(false);
        } else {
            reorderChild(finished, kElementZ);
        }
    }
    ++_step;
    // Passes over any run of untaught steps, and the bound ends the loop even if the last step
    // were one of them.
    while (_step < kTutorialEndStep && !isStepTaught(_step)) {
        ++_step;
    }
    if (_step == kTutorialEndStep) {
        setTipsVisible(false);
        handTouchTips(centre(), kAllDone);
        return;
    }
    plume::Node* element = getElement(_step);
    if (element) {
        reorderChild(element, kRaisedZ);
    }
    if (_step <= kTutorialLastTipStep) {
        if (_tips && element) {
            _tips->setTipString(_step, element->getPosition());
        }
    } else {
        showChart();
    }
    // Comes last because the hand's place depends on where setTipString has put the bubble, or on
    // showChart having hidden it.
    pointHandForStep();
}

bool TutorialsLayer::isStepTaught(int step) {
    // The field shows no camera where the platform cannot share: a step about it would teach a
    // button the player never meets.
    return step != kTutorialCameraStep || PlatformHandler::isShowShareBtn();
}

void TutorialsLayer::setTipsVisible(bool visible) {
    if (_tips) {
        _tips->setVisible(visible);
    }
}

void TutorialsLayer::showChart() {
    // At the bubble's height, the dimming covers the resting elements, while the chart, already
    // raised by nextStep, stays bright above it.
    if (plume::LayerColor* dim = plume::LayerColor::create(kChartDimming)) {
        addChild(dim, kTipsZ, kTagTutorialChartDimming);
    }
    setTipsVisible(false);
    if (plume::Node* chart = getElement(kTutorialChartStep)) {
        chart->setVisible(true);
    }
}

// Hands that only ask for a tap carry words and may be shifted; hands on an element carry none and
// stand exactly on it. A missing element falls back to the centre, where onTouchBeganHandler lets
// any tap move on.
void TutorialsLayer::pointHandForStep() {
    const TutorialStep* step = tutorialStep(_step);
    plume::Node* element = getElement(_step);
    if (!step) {
        return;
    }
    const plume::Size win = winSize();
    switch (step->hand) {
    case TutorialHand::Centre:
        handTouchTips(centre(), kTapToGoOn);
        break;
    case TutorialHand::Upper:
        handTouchTips({win.width / 2.f, 0.75f * win.height}, kTapToGoOn);
        break;
    case TutorialHand::OnElement:
        handTouchTips(element ? element->getPosition() : centre(), "");
        break;
    case TutorialHand::DragOnElement:
        handDDragTips(element ? element->getPosition() : centre());
        break;
    case TutorialHand::Hidden:
        hideHand();
        break;
    }
}

// The text is a key, not the words themselves. The words are set before the hand is placed,
// because handBox measures them to find room beside the bubble. With an empty key the hand goes
// exactly to the given position.
void TutorialsLayer::handTouchTips(const Vec2& position, const char* text) {
    if (!_hand) {
        return;
    }
    auto* words = dynamic_cast<plume::Label*>(_hand->getChildByTag(kTagHandLabel));
    if (words) {
        words->setString(textOf(text));
    }
    // A hand with words of its own says "tap anywhere": it may stand wherever the bubble is not.
    const bool freeStanding = words && !words->getString().empty();
    _hand->setPosition(freeStanding ? tutorialhand::clearOf(bubbleBox(), handBox(), position, winSize())
                                    : position);
    _hand->setVisible(true);
    // A hint replaces the one before: its forever-actions must not pile up or push the hand aside.
    if (plume::Node* circle = _hand->getChildByTag(kTagHandCircle)) {
        // The pulse grows for 0.5 s and snaps back in 0.1 s. Resetting the scale to 0.5 makes each
        // new hint start from the small ring, wherever the old pulse stopped.
        circle->stopAllActions();
        circle->setScale(0.5f);
        circle->runAction(plume::RepeatForever::create(
            plume::Sequence::create(plume::ScaleTo::create(0.5f, 1.f), plume::ScaleTo::create(0.1f, 0.5f))));
    }
    if (plume::Node* picture = _hand->getChildByTag(kTagHandPicture)) {
        picture->stopAllActions();
        // A drag hint stopped halfway leaves the picture off the fingertip; later moves are
        // relative and would carry that offset along.
        picture->setPosition(0.f, 0.f);
    }
}

// handTouchTips runs first to stop old actions and put the picture back at the origin; only then
// is the slide added. The ring stays on the element while the picture moves.
void TutorialsLayer::handDDragTips(const Vec2& position) {
    handTouchTips(position, "");
    if (plume::Node* picture = _hand ? _hand->getChildByTag(kTagHandPicture) : nullptr) {
        const Vec2 slide = tutorialhand::slideClearOf(bubbleBox(), handBox(), position);
        // The second move undoes the first exactly, so each round of 1.1 s ends where it began and
        // the picture does not drift.
        picture->runAction(plume::RepeatForever::create(plume::Sequence::create(
            plume::MoveBy::create(1.f, slide), plume::MoveBy::create(0.1f, {-slide.x, -slide.y}))));
    }
}

plume::Rect TutorialsLayer::bubbleBox() const {
    // The bubble's body, which holds the words; its pointer may reach under the fingertip.
    plume::Node* body = _tips ? _tips->getBody() : nullptr;
    if (!body || !_tips->isVisible() || !_tips->getFrame()->isVisible()) {
        // Far off screen: nothing to keep clear of.
        return {-1e6f, -1e6f, 0.f, 0.f};
    }
    const plume::Size size = body->getContentSize();
    // Two opposite corners are converted to this layer's space and then sorted with min and abs,
    // so the box keeps a positive size even if the bubble is mirrored.
    const Vec2 low = convertToNodeSpace(body->convertToWorldSpace({0.f, 0.f}));
    const Vec2 high = convertToNodeSpace(body->convertToWorldSpace({size.width, size.height}));
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
            std::abs(high.y - low.y)};
}

// Returns the union of the parts, relative to the fingertip, which is always inside because all
// four sides start at 0. Needs a non-null _hand; both callers check that first.
plume::Rect TutorialsLayer::handBox() const {
    // Around the fingertip: the ring at its full size, the picture where it rests, and the words.
    float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;
    auto add = [&](const plume::Rect& r) {
        left = std::min(left, r.getMinX());
        bottom = std::min(bottom, r.getMinY());
        right = std::max(right, r.getMaxX());
        top = std::max(top, r.getMaxY());
    };
    if (plume::Node* circle = _hand->getChildByTag(kTagHandCircle)) {
        const plume::Size size = circle->getContentSize();
        add({-size.width / 2.f, -size.height / 2.f, size.width, size.height});
    }
    if (plume::Node* picture = _hand->getChildByTag(kTagHandPicture)) {
        const plume::Size size = picture->getContentSize();
        const Vec2 anchor = picture->getAnchorPoint();
        // For a picture 100 by 100 anchored at (0.2, 0.78) this spans -20 to 80 across and -78 to
        // 22 up.
        add({-anchor.x * size.width, -anchor.y * size.height, size.width, size.height});
    }
    auto* words = dynamic_cast<plume::Label*>(_hand->getChildByTag(kTagHandLabel));
    if (words && !words->getString().empty()) {
        add(words->getBoundingBox());
    }
    return {left, bottom, right - left, top - bottom};
}

// The endless actions are stopped as well as hidden; handTouchTips starts the ring again when the
// hand returns, and handDDragTips the slide.
void TutorialsLayer::hideHand() {
    if (!_hand) {
        return;
    }
    _hand->setVisible(false);
    for (int tag : {kTagHandCircle, kTagHandPicture}) {
        if (plume::Node* part = _hand->getChildByTag(tag)) {
            part->stopAllActions();
        }
    }
}

// Takes the element as anchored at its middle and unscaled: one of 80 by 60 at (100, 100) spans 60
// to 140 and 70 to 130. Touch and element positions are compared directly, so the layer must stay
// at the origin.
bool TutorialsLayer::isOnElement(const plume::Node& element, Vec2 point) const {
    const plume::Size size = element.getContentSize();
    const Vec2 at = element.getPosition();
    const plume::Rect box(at.x - size.width / 2.f, at.y - size.height / 2.f, size.width, size.height);
    return box.containsPoint(point);
}

// Returns true only when a drag starts, since the move and end handlers are needed for that touch
// alone. The order of the checks matters: the end comes before the row lookup, and the element
// before the shot, so a tap on the element never fires.
bool TutorialsLayer::onTouchBeganHandler(plume::Touch* touch, plume::Event*) {
    if (_busy) {
        return false;
    }
    const Vec2 at = touch->getLocation();
    if (_step >= kTutorialEndStep) {
        onExitCallback();
        return false;
    }
    const TutorialStep* step = tutorialStep(_step);
    // A step without a row, such as the welcome before the first step, is treated like one that
    // wants any tap.
    if (!step || step->tap == TutorialTap::AnyTap) {
        nextStep();
        return false;
    }
    plume::Node* element = getElement(_step);
    if (!element) {
        // Its picture is missing: there is nothing to point at or to try, so any tap moves on.
        nextStep();
        return false;
    }
    if (isOnElement(*element, at)) {
        if (step->tap == TutorialTap::DragElement) {
            startDrag(touch, *element);
            return true;
        }
        // Once the action has started, more taps on the element do nothing; without this a second
        // tap could throw another volley while the first is still counting.
        if (_progress == 0) {
            touchHandleByIndex(_step);
        }
        return false;
    }
    if (!_dragging && _cannon && at.y > _cannon->getPositionY()) {
        fire(at.x, at.y);
    }
    return false;
}

void TutorialsLayer::startDrag(plume::Touch* touch, plume::Node& element) {
    // Done once per step: after a drop _progress is 1, so another drag of the prop moves the
    // marker without repeating the step's action.
    if (_progress == 0) {
        touchHandleByIndex(_step);
        setTipsVisible(false);
    }
    if (_range) {
        _range->setPosition(element.getPosition());
        _range->setVisible(true);
    }
    _dragging = true;
    _dragTouch = touch->getId();
}

void TutorialsLayer::onTouchMovedHandler(plume::Touch* touch, plume::Event*) {
    if (_dragging && touch->getId() == _dragTouch && _range) {
        _range->setPosition(touch->getLocation());
    }
}

// Drops the area and sets _progress to 1, but leaves _dragging set. stepAnimals needs it to notice
// the first bird frozen or burning, which then clears it; until then it also keeps taps from
// firing.
void TutorialsLayer::onTouchEndedHandler(plume::Touch* touch, plume::Event*) {
    if (!_dragging || touch->getId() != _dragTouch) {
        return;
    }
    _dragTouch = -1;
    const TutorialStep* step = tutorialStep(_step);
    addAEffect(step ? step->area : 0, touch->getLocation());
    if (_range) {
        _range->setVisible(false);
    }
    setTipsVisible(false);
    _settleTicks = 0;
    _progress = 1;
}

void TutorialsLayer::onTouchCancelledHandler(plume::Touch* touch, plume::Event*) {
    // A drag the system took away drops nothing; a tap on the prop tries again.
    if (touch->getId() == _dragTouch) {
        _dragTouch = -1;
        if (_range) {
            _range->setVisible(false);
        }
    }
}

// Runs what the row's action names. Actions with a goal set _progress to 1 and leave the rest to
// the tick, those with an animation set _busy and wait for a callback, and the bet buttons advance
// at once.
void TutorialsLayer::touchHandleByIndex(int step) {
    plume::Node* element = getElement(step);
    const TutorialStep* row = tutorialStep(step);
    switch (row ? row->action : TutorialAction::None) {
    case TutorialAction::OpenProps:
        _busy = true;
        if (element) {
            element->runAction(plume::Sequence::create(
                plume::RotateBy::create(kPropTurnSeconds, 180.f), plume::DelayTime::create(kPropPauses[0]),
                plume::DelayTime::create(kPropPauses[1]),
                plume::CallFunc::create(this, &TutorialsLayer::nextStep)));
        }
        popPropColumn();
        hideHand();
        setTipsVisible(false);
        break;
    case TutorialAction::DoubleGold:
        // The bubble is hidden before the hand is placed, so bubbleBox reports nothing to avoid
        // and the hand can stand at the centre.
        setTipsVisible(false);
        _doubleGold = true;
        _progress = 1;
        _settleTicks = 0;
        handTouchTips(centre(), kTapToFire);
        break;
    case TutorialAction::Ice:
        // Doubling lasts until this prop is first touched, so catches in any steps between still
        // pay twice. _progress stays 0 here, because the drop sets it.
        _doubleGold = false;
        break;
    case TutorialAction::Lightning:
        setTipsVisible(false);
        handTouchTips(centre(), kTapToFire);
        setWeapon(4, 0);
        _progress = 1;
        _settleTicks = 0;
        break;
    case TutorialAction::NetVolley:
        // Gives back an ordinary cannon in place of the lightning one that an earlier step may
        // have set.
        setWeapon(0, 2);
        setTipsVisible(false);
        addNetByCount(20, 0, 0);
        _progress = 1;
        _settleTicks = 0;
        break;
    case TutorialAction::BetDown:
        // Levels run from 0 to 4 and wrap: 2 goes down to 1, and 0 goes to 4. BetUp mirrors this,
        // with 4 going to 0.
        setWeapon(_weaponId, _level == 0 ? 4 : _level - 1);
        nextStep();
        break;
    case TutorialAction::BetUp:
        setWeapon(_weaponId, _level == 4 ? 0 : _level + 1);
        nextStep();
        break;
    case TutorialAction::OpenFan:
        _busy = true;
        setTipsVisible(false);
        showWeaponBtn();
        break;
    case TutorialAction::PickThirdCannon:
        _busy = true;
        setTipsVisible(false);
        hindWeaponBtn();
        // Weapon ids count from 0, so 2 is the third cannon.
        setWeapon(2, 0);
        break;
    default:
        break;
    }
}

void TutorialsLayer::popPropColumn() {
    const plume::Size win = winSize();
    if (plume::Node* panel = getChildByTag(kTagTutorialPropPanel)) {
        float lowest = panel->getPositionY();
        for (int i = 0; i < 5; ++i) {
            if (const plume::Node* prop = getChildByTag(kTagTutorialFirstProp + i)) {
                // The lower edge of a prop anchored at its middle. The content size ignores scale,
                // so the measure holds even before the prop has popped to full size.
                lowest = std::min(lowest, prop->getPositionY() - prop->getContentSize().height / 2.f);
            }
        }
        panel->runAction(plume::ScaleTo::create(kPanelOpenSeconds, 1.f,
                                                propcolumn::openScaleY(*panel, lowest, win.height / 768.f)));
    }
    for (int i = 0; i < 5; ++i) {
        if (plume::Node* prop = getChildByTag(kTagTutorialFirstProp + i)) {
            // The props start 0.15 s apart, at 0, 0.15, 0.3, 0.45 and 0.6 s, and ease slightly
            // past full size before settling.
            prop->runAction(plume::Sequence::create(
                plume::DelayTime::create(kPropPopSpacing * static_cast<float>(i)),
                plume::EaseBackOut::create(plume::ScaleTo::create(kPropPopSeconds, 1.f))));
        }
    }
}

void TutorialsLayer::showWeaponBtn() {
    hideHand();
    swingWeaponFan(true);
}

void TutorialsLayer::hindWeaponBtn() {
    hideHand();
    swingWeaponFan(false);
}

void TutorialsLayer::swingWeaponFan(bool out) {
    constexpr int kButtons = static_cast<int>(kTagTutorialCannonButtons.size());
    for (int i = 0; i < kButtons; ++i) {
        plume::Node* button = getChildByTag(kTagTutorialCannonButtons[static_cast<std::size_t>(i)]);
        if (!button) {
            continue;
        }
        if (out) {
            button->setVisible(true);
        }
        // Stops a flight still under way, so that an old one and the new one do not pull the
        // button two ways.
        button->stopAllActions();
        button->runAction(out ? WeaponFan::flightOut(cannonPlace(), i)
                              : WeaponFan::flightIn(cannonPlace(), i));
    }
    // Timed on the layer, not on the last button: with a button's art missing the step still ends.
    runAction(
        plume::Sequence::create(plume::DelayTime::create(WeaponFan::flightSeconds(kButtons - 1) + kFanRest),
                                plume::CallFunc::create(this, &TutorialsLayer::nextStep)));
}
