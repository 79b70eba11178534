/*
 * Builds and runs the hunting field's bottom bar: its buttons, the mounted cannon with its price,
 * the fan of cannons, the gold counter and the power bar. A tap goes through onTouchesBeganHandle,
 * which swings the fan, explains a locked cannon or fires at the point. datachangeHandler may
 * grant a free lightning cannon and then redraws the bar from GameData. _pickerOpen and
 * _pickerMoving gate what a press may do, while _handOver decides when a free lightning cannon
 * goes up and which cannon comes back after it.
 */
#include "hud/GameBottomLayer.h"

#include "data/GameData.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/base/Log.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerTouch.h"
#include "engine/core/input/Touch.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/LabelAtlas.h"
#include "engine/core/scene/LayerColor.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/ProgressTimer.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "field/FieldServices.h"
#include "field/FieldTags.h"
#include "field/ParticlePresets.h"
#include "field/SingleShotWeapon.h"
#include "field/SpreadShotWeapon.h"
#include "field/SuperWeapon.h"
#include "field/WeaponTable.h"
#include "hud/BarPlaces.h"
#include "hud/PauseLayer.h"
#include "hud/ShotPriceTag.h"
#include "hud/StoreLayer.h"
#include "hud/WeaponFan.h"
#include "toolkit/DigitStrip.h"
#include "toolkit/KTButtonUtils.h"
#include "toolkit/KTExitableLayer.h"
#include "toolkit/KTFillBar.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/LabelFit.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

using plume::Vec2;

constexpr const char* kSoundIn = "sound/effect_button_in.mp3";
constexpr const char* kSoundOut = "sound/effect_button_out.wav";
constexpr const char* kGoldStrip = "imgs/game_gold_num.png";
constexpr const char* kBurstTexture = "particles/particle_five_pointed.png";
// Shared by the cannon and its change burst. The bar's own buttons lie at 0, the fan's dimming at
// 1, the price at 3 and the locked note at 4, so the dimming covers the buttons but not the
// cannon.
constexpr int kCannonZ = 2;
// Panels opened from the bar lie over the field and its bars.
constexpr int kPanelZ = 1;
constexpr float kBarSlideSeconds = 0.5f;
// Time between the free lightning shot leaving and the player's cannon being mounted again.
constexpr float kWayBackSeconds = 2.f;
// The words over a cannon of the fan that is not bought yet.
constexpr const char* kLockedNoteText = "weapon_locked";
// Lets a new note find and replace the one still on screen.
constexpr int kTagLockedNote = 7501;
constexpr float kLockedNoteSize = 24.f;
constexpr float kLockedNoteRise = 60.f;
constexpr float kLockedNoteSeconds = 1.6f;
constexpr float kLockedNoteFade = 0.4f;
constexpr plume::Color4B kLockedNoteColor{255, 239, 150, 255};
constexpr plume::Color4B kLockedNoteOutline{65, 8, 1, 255};

// One row of the bar's button table. The handler is a member pointer, so buildButtons can bind
// every row to its own bar with the same lambda.
struct BarButton {
    const char* normal;
    const char* pressed;
    Vec2 place; // fractions of the window
    void (GameBottomLayer::*handler)(plume::Ref*);
};

constexpr BarButton kBarButtons[] = {
    {"btn_gold_nor.png", "btn_gold_dow.png", barplaces::kGold, &GameBottomLayer::goldCallback},
    {"btn_pause_nor.png", "btn_pause_dow.png", barplaces::kPause, &GameBottomLayer::pauseCallback},
    {"btn_plus_nor.png", "btn_plus_dow.png", barplaces::kBetUp, &GameBottomLayer::btnPluseCallback},
    {"btn_reduce_nor.png", "btn_reduce_dow.png", barplaces::kBetDown, &GameBottomLayer::btnReduceCallback},
};

plume::Size winSize() {
    return plume::Director::getInstance()->getWinSize();
}

// The range is tested before the array is indexed, so an id outside the table, a negative tag
// included, simply counts as not owned.
bool isOwned(int weaponId) {
    const GameData* data = GameData::shareData();
    return weaponId >= 0 && weaponId < kWeaponCount &&
           data->weaponOwned[static_cast<std::size_t>(weaponId)] >= 1;
}

// An owned cannon 3 gives "weapon_icon_3.png"; a cannon not owned gives the shared locked picture,
// whatever its id.
std::string iconFrameFor(int weaponId) {
    if (!isOwned(weaponId)) {
        return "weapon_not_own.png";
    }
    char frame[32];
    std::snprintf(frame, sizeof frame, "weapon_icon_%d.png", weaponId);
    return frame;
}

// An id outside the table mounts the first cannon.
Weapon* buildCannon(int weaponId) {
    const int id = weaponId >= 0 && weaponId < kWeaponCount ? weaponId : 0;
    const CannonDesign& design = kCannons[static_cast<std::size_t>(id)];
    switch (design.build) {
    case CannonBuild::SPREAD:
        return SpreadShotWeapon::create(id, design.bullets, design.spreadDegrees);
    case CannonBuild::LIGHTNING:
        return SuperWeapon::create(id);
    // Leaves the switch for the single-shot return below, which also serves a build value that
    // matches no case.
    case CannonBuild::SINGLE_LINE:
        break;
    }
    return SingleShotWeapon::create(id, design.bullets);
}

void addChangeBurst(plume::Node* parent, Vec2 at) {
    if (ParticleChangeWeapon* burst = ParticleChangeWeapon::create()) {
        burst->useTexture(kBurstTexture);
        burst->setPosition(at);
        parent->addChild(burst, kCannonZ);
    }
}

// The fan's end call-back rides on the last button that exists: with a button's art missing the fan
// must still finish moving, or every later tap would be refused as "fan moving".
class FanFlights {
  public:
    // Starts the flight held so far and holds the new one back, so that finish() still has the
    // last one to extend. With buttons A, B and C, adding B starts A, adding C starts B, and
    // finish() starts C followed by the end call-back.
    void add(plume::Node* button, plume::FiniteTimeAction* flight) {
        launchPending(nullptr);
        // Drops a flight still under way, along with an end call-back riding on it, so a fan
        // turned round in mid-swing does not report the end of the old movement.
        button->stopAllActions();
        _button = button;
        _flight = flight;
    }
    void finish(GameBottomLayer* bar, void (GameBottomLayer::*onEnd)()) {
        // No button exists to carry the call-back, so it runs at once and the fan does not stay
        // marked as moving.
        if (!_button) {
            (bar->*onEnd)();
            return;
        }
        launchPending(plume::CallFunc::create(bar, onEnd));
    }

  private:
    void launchPending(plume::FiniteTimeAction* then) {
        if (_button) {
            _button->runAction(then ? plume::Sequence::create(_flight, then) : _flight);
        }
        _button = nullptr;
        _flight = nullptr;
    }

    plume::Node* _button = nullptr;
    plume::FiniteTimeAction* _flight = nullptr;
};

} // namespace

GameBottomLayer* GameBottomLayer::create() {
    return plume::createWith<GameBottomLayer>(&GameBottomLayer::init);
}

GameBottomLayer::~GameBottomLayer() = default;

// The cannon's centre in points, worked out from the window each time. The fan's flights start and
// end here too, so cannon and fan stay together.
Vec2 GameBottomLayer::cannonPlace() const {
    const plume::Size win = winSize();
    return {barplaces::kCannon.x * win.width, barplaces::kCannon.y * win.height};
}

bool GameBottomLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    buildButtons();
    buildWeaponFan();
    // Made before the first cannon is mounted, because mountCannon ends by writing the price into
    // this tag.
    if ((_priceTag = ShotPriceTag::create())) {
        const plume::Size win = winSize();
        _priceTag->setPosition(barplaces::kShotPrice.x * win.width, barplaces::kShotPrice.y * win.height);
        addChild(_priceTag, kCannonZ + 1);
    }
    // No cannon exists yet, so setWeapon passes its same-id check and mounts the starting one.
    setWeapon(_currentWeaponId, 0);
    buildGoldCounter();
    buildPowerBar();

    auto* dispatcher = plume::Director::getInstance()->getEventDispatcher();
    auto* touches = plume::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [this](const std::vector<plume::Touch*>& list, plume::Event* event) {
        onTouchesBeganHandle(list, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
    auto* keys = plume::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](plume::EventKeyboard::KeyCode code, plume::Event* event) {
        onKeyReleasedHandle(code, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void GameBottomLayer::buildButtons() {
    const plume::Size win = winSize();
    std::vector<plume::MenuItem*> items;
    for (const BarButton& button : kBarButtons) {
        // Copied so that the lambda captures the member pointer itself and not the loop's
        // reference.
        auto handler = button.handler;
        plume::MenuItemSprite* item =
            KTButtonUtils::createIconBtn(button.normal, button.pressed, "",
                                         [this, handler](plume::Ref* sender) { (this->*handler)(sender); });
        if (item) {
            item->setPosition(button.place.x * win.width, button.place.y * win.height);
            items.push_back(item);
        }
    }
    if (plume::Menu* menu = plume::Menu::createWithArray(items)) {
        // With the menu at the origin, the items' positions can be given directly as window
        // points.
        menu->setPosition(0.f, 0.f);
        addChild(menu, 0);
    }
}

void GameBottomLayer::buildWeaponFan() {
    _weaponMenu = plume::Menu::createWithArray({});
    if (!_weaponMenu) {
        return;
    }
    _weaponMenu->setPosition(0.f, 0.f);
    addChild(_weaponMenu, 2);
    for (int i = 0; i < kFanButtons; ++i) {
        plume::MenuItemSprite* button =
            KTButtonUtils::createIconBtn("btn_weapon_exchange_nor.png", "btn_weapon_exchange_dow.png", "",
                                         [this](plume::Ref* sender) { onWeaponCallback(sender); });
        if (!button) {
            continue;
        }
        // The tag is the weapon id. Redrawing, the swing, the locked test and the pick all find a
        // button by it, so a button left out for missing art does not shift the others.
        button->setTag(i);
        // Every button waits hidden on the cannon until swingWeaponFan shows it and sends it out.
        button->setPosition(cannonPlace());
        button->setVisible(false);
        button->setScale(0.f);
        if (plume::Sprite* icon = plume::Sprite::createWithSpriteFrameName(iconFrameFor(i))) {
            const plume::Size size = button->getContentSize();
            icon->setPosition(size.width / 2.f, size.height / 2.f);
            button->addChild(icon, 1, kTagWeaponIcon);
        }
        _weaponMenu->addChild(button, 1);
    }
}

void GameBottomLayer::buildGoldCounter() {
    const plume::Size win = winSize();
    const DigitStrip strip(kGoldStrip);
    for (int i = 0; i < kGoldDigits; ++i) {
        plume::Sprite* background = plume::Sprite::createWithSpriteFrameName("gold_num_bg.png");
        const float step = background ? background->getContentSize().width : 0.f;
        // Place 0 is the rightmost digit and each further one stands a background's width to the
        // left: with a 20 point background, place 3 is 60 points left of place 0. _digits keeps
        // the same order.
        const Vec2 place{barplaces::kGoldCounter.x * win.width - static_cast<float>(i) * step,
                         barplaces::kGoldCounter.y * win.height};
        if (background) {
            background->setPosition(place);
            addChild(background);
        }
        if (plume::LabelAtlas* digit = strip.label("0")) {
            digit->setAnchorPoint({0.5f, 0.5f});
            digit->setPosition(place);
            addChild(digit);
            _digits[static_cast<std::size_t>(i)] = digit;
        }
    }
    // Replaces the zeros with the real amount, so the counter is right before any data change
    // arrives.
    resetGoldNums();
}

void GameBottomLayer::buildPowerBar() {
    const plume::Size win = winSize();
    const Vec2 place{barplaces::kPowerBar.x * win.width, barplaces::kPowerBar.y * win.height};
    if (plume::Sprite* background = plume::Sprite::createWithSpriteFrameName("power_bar_bg.png")) {
        background->setPosition(place);
        addChild(background);
    }
    _powerBar = KTFillBar::create("power_bg.png", 10.f);
    if (_powerBar) {
        _powerBar->setPosition(place);
        addChild(_powerBar);
    }
}

// Joined after the base class has entered and left before it exits, so the bar listens for data
// changes only while it is on a running scene.
void GameBottomLayer::onEnter() {
    Layer::onEnter();
    _dataListening.join(this);
}

void GameBottomLayer::onExit() {
    _dataListening.leave();
    Layer::onExit();
}

// Asking for the cannon already mounted changes nothing, and the level passed in is ignored:
// picking the same cannon in the fan keeps its present level. Use mountCannon where a fresh cannon
// is needed.
void GameBottomLayer::setWeapon(int weaponId, int level) {
    if (_cannon && weaponId == _currentWeaponId) {
        return;
    }
    mountCannon(weaponId, level);
}

// Takes down the old cannon and builds a new one even for the same id. The id is recorded before
// building, and if building fails _cannon stays null, so a later setWeapon with that id tries
// again.
void GameBottomLayer::mountCannon(int weaponId, int level) {
    if (_cannon) {
        // The clean-up also ends actions running on the old cannon, such as the wait started by
        // setWeaponBackAfterPowerRelease.
        removeChild(_cannon, true);
        _cannon = nullptr;
    }
    _currentWeaponId = weaponId;
    Weapon* cannon = buildCannon(weaponId);
    if (!cannon) {
        // Without the cannon's art there is nothing to mount; the bar keeps working without one.
        return;
    }
    _cannon = cannon;
    _cannon->setLevel(level);
    const Vec2 place = cannonPlace();
    _cannon->setPosition(place);
    _cannon->setScale(0.2f);
    addChild(_cannon, kCannonZ);
    _cannon->runAction(plume::EaseBackOut::create(plume::ScaleTo::create(0.8f, 1.f)));
    const plume::Size size = _cannon->getContentSize();
    // The touch area of the cannon, centred on its place. It uses the content size and not the
    // drawn size, since the cannon starts at a fifth of its scale and is still growing.
    _cannonRect =
        plume::Rect(place.x - size.width / 2.f, place.y - size.height / 2.f, size.width, size.height);
    addChangeBurst(this, place);
    showShotPrice();
}

// Reads the id and level from the mounted cannon itself, so it must be called again after each
// mount and each level change.
void GameBottomLayer::showShotPrice() {
    if (_priceTag && _cannon) {
        _priceTag->showPrice(shotPrice(_cannon->getWeaponId(), _cannon->getLevel()));
    }
}

// Place 0 is the ones digit. A place outside the counter, or one whose label could not be made,
// gives an empty string.
std::string GameBottomLayer::getGoldDigit(int place) const {
    if (place < 0 || place >= kGoldDigits || !_digits[static_cast<std::size_t>(place)]) {
        return {};
    }
    return _digits[static_cast<std::size_t>(place)]->getString();
}

void GameBottomLayer::resetGoldNums() {
    showPlaceDigits(_digits, GameData::shareData()->gold.getValue());
}

// The grant comes first because it empties the power: redrawing earlier would leave a full bar on
// screen until the next change.
void GameBottomLayer::datachangeHandler() {
    grantWhenPowerFull();
    redraw();
}

// One call gives at most one grant, and power beyond kPowerFull is dropped with the reset, not
// carried over.
void GameBottomLayer::grantWhenPowerFull() {
    GameData* data = GameData::shareData();
    if (data->power >= kPowerFull) {
        // Emptied without a notification of its own: the bar is answering one.
        data->power = 0;
        setOnceSuperWeapon();
    }
}

void GameBottomLayer::redraw() {
    resetGoldNums();
    showShotPrice();
    if (_weaponMenu) {
        for (int i = 0; i < kFanButtons; ++i) {
            auto* button = dynamic_cast<plume::MenuItem*>(_weaponMenu->getChildByTag(i));
            if (!button) {
                continue;
            }
            const bool owned = isOwned(i);
            // The disabled state is also what lockedFanButtonAt looks for when it tells a locked
            // cannon from an owned one.
            button->setEnabled(owned);
            // A cannon not owned keeps the locked picture it was built with; the icon is changed
            // once the cannon is bought.
            if (owned) {
                if (auto* icon = dynamic_cast<plume::Sprite*>(button->getChildByTag(kTagWeaponIcon))) {
                    icon->setSpriteFrame(iconFrameFor(i));
                }
            }
        }
    }
    if (_powerBar) {
        const int power = GameData::shareData()->power;
        // The casts avoid whole-number division: a half-filled bar gives 50, where integers would
        // give 0 until it was full.
        _powerBar->setPercentage(static_cast<float>(power) / static_cast<float>(kPowerFull) * 100.f);
    }
}

// A grant that cannot be mounted now is not lost. _handOver keeps it until fireCannon finishes the
// shot or setWeaponBackCallback has returned the player's cannon.
void GameBottomLayer::setOnceSuperWeapon() {
    if (_handOver.grant()) {
        mountFreeLightning();
    }
}

void GameBottomLayer::mountFreeLightning() {
    // The lightning cannon may neither open nor close the fan, so the fan must not stay open under it.
    if (_pickerOpen) {
        hindWeaponBtn();
    }
    // Must come before setWeapon, which overwrites both the id and the cannon read here. A player
    // with cannon 2 at level 3 is remembered as {2, 3}, and mountCannon later gets exactly that
    // pair.
    _handOver.lightningMounted({_currentWeaponId, _cannon ? _cannon->getLevel() : 0});
    // The player's own lightning cannon stays mounted (a paid shot may be charging on it) and takes
    // the free shot as its next one.
    setWeapon(kLightningWeaponId, 0);
    // The cast finds both a lightning cannon just mounted and the player's own one that stayed up.
    // The price is shown again because setWeapon does nothing in the second case.
    if (auto* lightning = dynamic_cast<SuperWeapon*>(_cannon)) {
        lightning->setChangeable(true);
        showShotPrice();
    }
}

// Marks the free shot as spent and brings the player's cannon back after the wait. The lightning
// still counts as mounted meanwhile, so the fan stays shut and new grants queue up.
void GameBottomLayer::setWeaponBackAfterPowerRelease() {
    _handOver.lightningSpent();
    // With no cannon there is no node to run the wait on, so the hand-over happens at once.
    if (!_cannon) {
        setWeaponBackCallback();
        return;
    }
    _cannon->runAction(
        plume::Sequence::create(plume::DelayTime::create(kWayBackSeconds),
                                plume::CallFunc::create(this, &GameBottomLayer::setWeaponBackCallback)));
}

void GameBottomLayer::setWeaponBackCallback() {
    // Without a lightning cannon up there is nothing to give back, so a stray call must not
    // rebuild the player's cannon.
    if (!_handOver.isLightningMounted()) {
        return;
    }
    const CannonHandOver::PlayerCannon player = _handOver.giveBack();
    // Built again even when the player's own cannon is a lightning cannon: the one mounted now has
    // spent its shot and fires no more.
    mountCannon(player.weaponId, player.level);
    // Asked only after the player's cannon is mounted, because mountFreeLightning remembers
    // whatever is mounted at that moment. With two grants waiting, each one therefore returns to
    // the same cannon and level.
    if (_handOver.nextGrant()) {
        mountFreeLightning();
    }
}

// Slides the bar down by a quarter of the window height, 160 points in a window 640 high. Any
// slide under way is stopped first, so that moveOut and moveIn do not pull the bar in two
// directions.
void GameBottomLayer::moveOut() {
    stopAllActions();
    runAction(
        plume::EaseBackIn::create(plume::MoveTo::create(kBarSlideSeconds, {0.f, -winSize().height / 4.f})));
}

void GameBottomLayer::moveIn() {
    stopAllActions();
    runAction(plume::EaseBackOut::create(plume::MoveTo::create(kBarSlideSeconds, {0.f, 0.f})));
}

// An open fan uses up the press by closing, and the store then needs a second press. The sound
// plays only when the press is accepted.
void GameBottomLayer::goldCallback(plume::Ref*) {
    if (fanTakesPress() || panelOpen()) {
        return;
    }
    KTSoundEngine::getInstance()->playEffect(kSoundIn);
    openPanel(StoreLayer::create());
}

void GameBottomLayer::pauseCallback(plume::Ref*) {
    if (fanTakesPress() || panelOpen()) {
        return;
    }
    KTSoundEngine::getInstance()->playEffect(kSoundIn);
    openPanel(PauseLayer::create());
    // Runs whether or not the panel opened, as openPanel reports nothing back.
    GameData::shareData()->saveNecessaryData();
}

// One panel at a time: a second press that slips in before the first panel claims the touches, or a
// key, opens nothing more.
bool GameBottomLayer::panelOpen() {
    plume::Scene* running = plume::Director::getInstance()->getRunningScene();
    return running != nullptr && running->getChildByTag(KTExitableLayer::kOverlayTag) != nullptr;
}

void GameBottomLayer::openPanel(KTExitableLayer* panel) {
    plume::Scene* running = plume::Director::getInstance()->getRunningScene();
    if (panel == nullptr || running == nullptr) {
        // Without its panel the bars stay where they are, so the field is never left without them.
        plume::log("the field's panel could not be opened");
        return;
    }
    if (FieldServices* scene = FieldServices::of(*this)) {
        scene->hindBar();
    }
    // Set before the panel joins the scene, so that closing it can bring back the bars hidden just
    // above.
    panel->setExitCallback(this, &GameBottomLayer::panelExitCallback);
    running->addChild(panel, kPanelZ, KTExitableLayer::kOverlayTag);
}

void GameBottomLayer::panelExitCallback() {
    if (FieldServices* scene = FieldServices::of(*this)) {
        scene->showBar();
    }
}

// Toggles the fan by _pickerOpen alone. Its callers check _pickerMoving first, so a fan in flight
// is not turned round by a tap.
void GameBottomLayer::btnWeaponCallback() {
    KTSoundEngine::getInstance()->playEffect(kSoundOut);
    if (_pickerOpen) {
        hindWeaponBtn();
    } else {
        showWeaponBtn();
    }
}

bool GameBottomLayer::fanTakesPress() {
    // A bar button pressed while the fan is out closes the fan, as any tap beside the cannon does,
    // and does nothing else: a press that changed nothing on screen would feel broken.
    if (_pickerOpen && !_pickerMoving) {
        btnWeaponCallback();
    }
    // Asked after the closing has begun, so the press that closed the fan is itself reported as
    // taken and the caller stops.
    return fanBusy();
}

void GameBottomLayer::btnPluseCallback(plume::Ref*) {
    if (fanTakesPress() || !_cannon) {
        return;
    }
    _cannon->levelUp();
    // The price depends on the level, so it has to be written again after each step up or down.
    showShotPrice();
    KTSoundEngine::getInstance()->playEffect(kSoundIn);
}

void GameBottomLayer::btnReduceCallback(plume::Ref*) {
    if (fanTakesPress() || !_cannon) {
        return;
    }
    _cannon->levelDow();
    showShotPrice();
    KTSoundEngine::getInstance()->playEffect(kSoundIn);
}

// The button's tag is the weapon id. A new cannon starts at level 0, while picking the one already
// mounted only closes the fan.
void GameBottomLayer::onWeaponCallback(plume::Ref* sender) {
    auto* button = dynamic_cast<plume::Node*>(sender);
    // A button caught mid-flight, or one pressed under a one-shot lightning cannon, picks nothing.
    if (!button || _pickerMoving || _handOver.isLightningMounted() || !isOwned(button->getTag())) {
        return;
    }
    KTSoundEngine::getInstance()->playEffect(kSoundIn);
    setWeapon(button->getTag(), 0);
    hindWeaponBtn();
}

void GameBottomLayer::showWeaponBtn() {
    // Keeps a second call from adding a second dimming layer.
    if (_pickerOpen || !_weaponMenu) {
        return;
    }
    if (plume::LayerColor* dim = plume::LayerColor::create({25, 25, 25, 200})) {
        addChild(dim, 1, kTagFanDimming);
    }
    swingWeaponFan(true);
}

void GameBottomLayer::hindWeaponBtn() {
    if (!_pickerOpen || !_weaponMenu) {
        return;
    }
    swingWeaponFan(false);
}

// Moves the whole fan out or back in. It needs _weaponMenu, which both callers check.
void GameBottomLayer::swingWeaponFan(bool out) {
    // Set before the flights start: with no buttons at all, finish() runs the end call-back at
    // once, and setting the flag after that would leave the fan moving for good.
    _pickerMoving = true;
    const Vec2 centre = cannonPlace();
    FanFlights flights;
    for (int i = 0; i < kFanButtons; ++i) {
        plume::Node* button = _weaponMenu->getChildByTag(i);
        if (!button) {
            continue;
        }
        // Shown before flying out; on the way in the buttons stay visible until
        // hindWeaponEndCallback hides them.
        if (out) {
            button->setVisible(true);
        }
        flights.add(button, out ? WeaponFan::flightOut(centre, i) : WeaponFan::flightIn(centre, i));
    }
    flights.finish(this,
                   out ? &GameBottomLayer::showWeaponEndCallback : &GameBottomLayer::hindWeaponEndCallback);
    // Tells the direction from the start of the swing, not its end, which is why _pickerMoving is
    // kept as a separate flag.
    _pickerOpen = out;
}

void GameBottomLayer::showWeaponEndCallback() {
    _pickerMoving = false;
}

// Hides the buttons and lifts the dimming only once the fan is back in, so neither vanishes in
// mid-swing.
void GameBottomLayer::hindWeaponEndCallback() {
    _pickerMoving = false;
    if (_weaponMenu) {
        for (int i = 0; i < kFanButtons; ++i) {
            if (plume::Node* button = _weaponMenu->getChildByTag(i)) {
                button->setVisible(false);
            }
        }
    }
    removeChildByTag(kTagFanDimming);
}

// Only the first touch of the batch counts. The order of the tests matters: the cannon comes
// first, then a moving fan swallows the tap, then an open fan explains a lock or closes, and only
// a tap left over from all these fires.
void GameBottomLayer::onTouchesBeganHandle(const std::vector<plume::Touch*>& touches, plume::Event*) {
    if (touches.empty() || !touches.front()) {
        return;
    }
    const Vec2 at = touches.front()->getLocation();
    if (_cannonRect.containsPoint(at)) {
        // Under a free lightning cannon a tap on the mount is dropped; it neither opens the fan
        // nor fires.
        if (_pickerMoving || _handOver.isLightningMounted()) {
            return;
        }
        btnWeaponCallback();
        return;
    }
    if (_pickerMoving) {
        return;
    }
    if (_pickerOpen) {
        // A cannon not yet bought cannot be picked: the fan stays open and says why.
        if (lockedFanButtonAt(at)) {
            showLockedNote(at);
            return;
        }
        btnWeaponCallback();
        return;
    }
    fireCannon(at);
}

// Hidden buttons are passed over, so a closed fan has no locked spots. The boxes are compared with
// the touch point directly, which holds while the menu and the bar stand at the origin.
bool GameBottomLayer::lockedFanButtonAt(Vec2 at) const {
    if (!_weaponMenu) {
        return false;
    }
    for (int i = 0; i < kFanButtons; ++i) {
        const auto* button = dynamic_cast<const plume::MenuItem*>(_weaponMenu->getChildByTag(i));
        if (button && button->isVisible() && !button->isEnabled() &&
            button->getBoundingBox().containsPoint(at)) {
            return true;
        }
    }
    return false;
}

void GameBottomLayer::showLockedNote(Vec2 at) {
    // Tapping locked cannons quickly replaces the note instead of piling several up.
    removeChildByTag(kTagLockedNote);
    plume::Label* note = KTLabelUtils::createLabelWithSizeColorAndOutline(
        KTTextManager::getInstance()->getStringByName(kLockedNoteText), kLockedNoteSize, kLockedNoteColor, 2,
        kLockedNoteOutline);
    if (!note) {
        return;
    }
    const plume::Size win = winSize();
    // Fitting comes before measuring, because the clamp below needs the final width. It also keeps
    // the clamp's lower bound under its upper one: at 0.6 of the window, half the note is at most
    // 0.3 of it.
    fitLabelToWidth(*note, win.width * 0.6f);
    // Above the finger, kept on screen.
    const float half = note->getBoundingBox().size.width / 2.f;
    // In a window 1136 wide, a note 300 wide keeps its centre between 150 and 986, so a tap at x =
    // 40 shows it at 150.
    note->setPosition(std::clamp(at.x, half, win.width - half), at.y + kLockedNoteRise);
    // Lets the fade below reach whatever child nodes the label is drawn with.
    note->setCascadeOpacityEnabled(true);
    addChild(note, kCannonZ + 2, kTagLockedNote);
    note->runAction(plume::Sequence::create(plume::DelayTime::create(kLockedNoteSeconds),
                                            plume::FadeOut::create(kLockedNoteFade),
                                            plume::RemoveSelf::create()));
}

void GameBottomLayer::fireCannon(Vec2 at) {
    if (!_cannon) {
        return;
    }
    // Holds the cannon until the function ends, so it outlives its own shot even if the mount
    // changes during fire().
    plume::RefPtr<Weapon> firing(_cannon);
    // Opens the span in which a grant has to wait. If the shot's payment fills the power bar,
    // datachangeHandler only queues the lightning, and shotFinished below reports it once fire()
    // has returned.
    _handOver.shotStarted();
    firing->fire(at.x, at.y);
    if (_handOver.shotFinished()) {
        mountFreeLightning();
    }
}

// The back key acts as a press of the pause button: with the fan open it closes the fan first, and
// with a panel up it does nothing.
void GameBottomLayer::onKeyReleasedHandle(plume::EventKeyboard::KeyCode keyCode, plume::Event*) {
    if (keyCode != plume::EventKeyboard::KEY_BACK) {
        return;
    }
    // An open panel or message box above the bar takes the key before it gets here.
    pauseCallback(nullptr);
}
