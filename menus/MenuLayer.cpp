/*
 * Builds the main menu and runs its life: backdrop, decorative birds, title, bottom bar with
 * buttons and the player's standing. init places the parts, with title and bar out of sight, and
 * onEnter calls showBanner to bring them in; opening a panel calls hideBanner, and the panel's
 * exit callback is showBanner again. The birds run on their own: createAnimals gives each a
 * delayed start, moveCallback lists it as flying, animalTimer moves the listed ones, and
 * animationTimer begins the cycle anew. _leaving blocks start, help and the back key while a scene
 * switch is under way, and stayIfNotLeft lifts it if the switch failed.
 */
#include "menus/MenuLayer.h"

#include "data/GameData.h"
#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Application.h"
#include "engine/core/app/Director.h"
#include "engine/core/base/Log.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerKeyboard.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "field/AnimalItem.h"
#include "hud/StoreLayer.h"
#include "menus/AchieveListLayer.h"
#include "menus/Bubble.h"
#include "menus/MenuRow.h"
#include "menus/MenuStanding.h"
#include "menus/SettingLayer.h"
#include "toolkit/FreeGoldRestMark.h"
#include "toolkit/GameFlow.h"
#include "toolkit/KTBackdrop.h"
#include "toolkit/KTButtonUtils.h"
#include "toolkit/KTExitableLayer.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/PlatformHandler.h"

#include <array>

using plume::Vec2;

namespace {

constexpr const char* kClickSound = "sound/effect_button_in.mp3";
// Where the share button points people to.
constexpr const char* kShareLink = "https://example.org/plumewing";
// The title was drawn for a screen 768 points high.
constexpr float kTitleDesignHeight = 768.f;
constexpr int kMenuBird = 2;
// Overlays opened here lie over the whole menu.
constexpr int kOverlayZ = 5;
// Marks a bird's delayed start, so that the next cycle can stop one still pending without touching
// the bird's other actions.
constexpr int kAnimalStartTag = 0x6e6f;

constexpr float kBannerInSeconds = 0.3f;
// Equal to kBannerInSeconds, so the buttons begin to pop just when the bar has arrived. Coming in
// takes 0.3 + 0.4 = 0.7 s in all.
constexpr float kPopWait = 0.3f;
constexpr float kPopSeconds = 0.4f;
constexpr float kHideSeconds = 0.3f;
// Equal to kHideSeconds: the buttons are gone when the bar starts to sink, and the bar is out at
// 0.5 s.
constexpr float kBarOutWait = 0.3f;
constexpr float kBarOutSeconds = 0.2f;

// The Chinese title: where each bubble is born (fraction of the window), its size, and where its
// star sits on it (fraction of the bubble).
struct TitleBubble {
    Vec2 place;
    // For the Chinese title this is multiplied by _titleScale; a picture bubble uses it as it is,
    // because it hangs on the title and shrinks or grows with it.
    float scale;
    Vec2 star;
};
// The index ties things together: it picks the title_char picture, is added to kTitleBubbleTag,
// and sets the pace of the star. Reordering the rows moves the characters.
constexpr std::array<TitleBubble, 4> kTitleBubbles = {{
    {{0.45f, 0.70f}, 0.95f, {0.35f, 0.25f}},
    {{0.27f, 0.62f}, 0.75f, {0.2f, 0.65f}},
    {{0.63f, 0.62f}, 0.8f, {0.35f, 0.75f}},
    {{0.75f, 0.64f}, 0.7f, {0.8f, 0.6f}},
}};
// The picture title's still bubbles: place on the picture (fraction of it), size, star.
constexpr std::array<TitleBubble, 4> kPictureBubbles = {{
    {{0.16f, 0.35f}, 0.8f, {0.2f, 0.65f}},
    {{0.45f, 0.45f}, 0.95f, {0.35f, 0.25f}},
    {{0.65f, 0.30f}, 0.65f, {0.35f, 0.75f}},
    {{0.83f, 0.37f}, 0.7f, {0.8f, 0.6f}},
}};
constexpr Vec2 kPopOnBubble{0.4f, 0.8f};
constexpr Vec2 kPictureTitlePlace{0.5f, 0.69f};

using Handler = void (MenuLayer::*)(plume::Ref*);

// Text and look of a button's caption. The key is looked up in KTTextManager when the buttons are
// built.
struct ButtonLabel {
    const char* textKey;
    float fontSize;
    plume::Color4B color;
    plume::Color4B outline;
    Vec2 place;
};
constexpr plume::Color4B kRowText{179, 251, 254, 255};
constexpr plume::Color4B kRowOutline{11, 77, 177, 255};
constexpr Vec2 kUnderIcon{0.5f, 0.08f};

struct FixedButton {
    const char* normal;
    const char* pressed;
    ButtonLabel label; // no text key: no label
    Vec2 place;        // fraction of the window; y < 0 puts it on the bar's top edge
    Handler handler;
};
// buildButtons compares for equality with this value, so a button on the bar must use the constant
// itself and not just some negative number.
constexpr float kOnBar = -1.f;
// The player's standing waits this share of the window above its place while a panel is open.
constexpr float kStandingHiddenHeight = 0.3f;
// The free gold button is recognised by its handler and not by its place in the table, so rows can
// be moved, but that handler must stay on one row only.
constexpr std::array<FixedButton, 3> kFixedButtons = {{
    {"btn_start_nor.png",
     "btn_start_dow.png",
     {"btn_start_str", 38.f, kRowText, kRowOutline, {0.5f, 0.5f}},
     {0.5f, 0.44f},
     &MenuLayer::startGameCallback},
    {"btn_store_nor.png",
     "btn_store_dow.png",
     {"store_title", 20.f, kRowText, kRowOutline, kUnderIcon},
     {0.12f, kOnBar},
     &MenuLayer::storeCallback},
    {"free_gold_nor.png",
     "free_gold_dow.png",
     {"menu_str_free_gold", 20.f, {252, 240, 114, 255}, {112, 40, 11, 255}, kUnderIcon},
     {0.92f, 0.35f},
     &MenuLayer::freegoldCallback},
}};

// Row buttons share font size, colours and caption place, so a row holds just what differs.
struct RowButton {
    const char* normal;
    const char* pressed;
    const char* textKey;
    Handler handler;
};
// In the order of MenuRowButton.
constexpr std::array<RowButton, kMenuRowButtonCount> kRowButtons = {{
    {"btn_moregame_nor.png", "btn_moregame_dow.png", "menu_str_more", &MenuLayer::moregameCallback},
    {"btn_share_nor.png", "btn_share_dow.png", "menu_str_share", &MenuLayer::shareCallback},
    {"btn_leader_nor.png", "btn_leader_dow.png", "menu_str_leaderboard", &MenuLayer::leaderboardCallback},
    {"btn_help_nor.png", "btn_help_dow.png", "menu_str_help", &MenuLayer::helpCallback},
    {"btn_achieve_nor.png", "btn_achieve_dow.png", "menu_str_achievement", &MenuLayer::achieveCallback},
    {"btn_setting_nor.png", "btn_setting_dow.png", "menu_str_settings", &MenuLayer::settingCallback},
}};

// The decorative birds, in three waves. Points are fractions of the window; speeds are in units of
// a 1024-point-wide window, per tick.
struct SpeedRange {
    // start and end are speeds and grow with the window width; seconds is a time and is left alone
    // by scaled.
    float start;
    float end;
    float seconds;
};
struct Wave {
    // A wave uses count tags in a row from here. The ranges of the waves must not overlap, or
    // animalFor would take a bird of another wave for its own and leave it on the wrong path.
    int firstTag;
    int count;
    float firstWait;
    float waitStep;
};
// Bird i starts after firstWait + waitStep * i seconds: the first wave at 0, 0.6, 1.2, 1.8 and
// 2.4, the second from 2 to 4.4, the third at 5, 5.5 and 6. The second wave thus begins before the
// last birds of the first have started.
constexpr Wave kFirstWave{MenuLayer::kFirstWaveTag, 5, 0.f, 0.6f};
constexpr Wave kSecondWave{MenuLayer::kSecondWaveTag, 5, 2.f, 0.6f};
constexpr Wave kThirdWave{MenuLayer::kThirdWaveTag, 3, 5.f, 0.5f};

// The outer points lie beyond the left and right edges, at -0.2 and 1.2 of the width, so the ends
// of the path are out of sight.
constexpr std::array<Vec2, 4> kFirstWavePath = {{{-0.2f, 0.1f}, {0.3f, 1.2f}, {0.7f, 0.2f}, {1.2f, 0.5f}}};
constexpr Vec2 kFirstWaveStart{-0.1f, 0.1f};
constexpr SpeedRange kFirstWaveSpeed{45.f, 15.f, 3.f};

// The quadratic path, in the order the animal keeps it: end, start, bend.
constexpr std::array<Vec2, 3> kSecondWavePath = {{{-0.2f, 0.5f}, {1.2f, 0.5f}, {0.5f, 1.5f}}};
constexpr Vec2 kSecondWaveStart{1.2f, 0.5f};
constexpr SpeedRange kSecondWaveSpeed{40.f, 15.f, 2.5f};

constexpr Vec2 kThirdWaveFrom{-0.05f, 0.5f};
constexpr Vec2 kThirdWaveTo{1.2f, 0.5f};
// One pair of bends for each bird of the third wave, picked by its number. Raising that wave's
// count above 3 needs more pairs here, as the index is not checked.
constexpr std::array<std::array<Vec2, 2>, 3> kThirdWaveBends = {{
    {{{0.25f, 0.7f}, {0.75f, -0.2f}}},
    {{{0.2f, 0.7f}, {0.8f, -0.3f}}},
    {{{0.3f, -0.3f}, {0.7f, 1.2f}}},
}};
constexpr Vec2 kThirdWaveStart{1.2f, 0.5f};
// The second range begins at 15, where the first one ends, so the speed has no jump between them.
constexpr std::array<SpeedRange, 2> kThirdWaveSpeeds = {{{40.f, 15.f, 2.f}, {15.f, 30.f, 2.f}}};

plume::Size winSize() {
    return plume::Director::getInstance()->getWinSize();
}

Vec2 onWindow(Vec2 fraction) {
    const plume::Size win = winSize();
    return {fraction.x * win.width, fraction.y * win.height};
}

// On a window 2048 points wide the unit is 2, so a range of 45 to 15 becomes 90 to 30 over the
// same seconds. The birds cross windows of different widths in about the same time.
_birdSpeedRange scaled(const SpeedRange& range, float unit) {
    return {range.start * unit, range.end * unit, range.seconds};
}

void playClick() {
    KTSoundEngine::getInstance()->playEffect(kClickSound);
}

// Grows to nothing and back, again and again, a little later and slower for each star.
void twinkle(plume::Sprite* star, int index) {
    const float i = static_cast<float>(index);
    // Star 3 waits 0.8 s and is then scaled by 1.6 within 0.01 s. The reverse step undoes the
    // factor exactly, so nothing adds up over the endless repeats.
    plume::ScaleBy* shrink = plume::ScaleBy::create(1.f + 0.2f * i, 0.01f);
    star->runAction(plume::RepeatForever::create(
        plume::Sequence::create(plume::DelayTime::create(0.5f + 0.1f * i), shrink, shrink->reverse())));
}

// The pop and the star on a bubble picture.
void decorateBubble(plume::Sprite* bubble, Vec2 starPlace, int index) {
    // Places are worked out from the unscaled size, since the pop and the star are children of the
    // bubble and follow its scale.
    const plume::Size size = bubble->getContentSize();
    if (plume::Sprite* pop = plume::Sprite::createWithSpriteFrameName("title_pop.png")) {
        pop->setPosition(size.width * kPopOnBubble.x, size.height * kPopOnBubble.y);
        bubble->addChild(pop);
    }
    if (plume::Sprite* star = plume::Sprite::createWithSpriteFrameName("title_star.png")) {
        star->setPosition(size.width * starPlace.x, size.height * starPlace.y);
        bubble->addChild(star);
        twinkle(star, index);
    }
}

// Puts the banner's tag on an action and hands the same action back, so it can wrap the argument
// of runAction. showBanner and hideBanner stop by this tag only, which leaves other actions such
// as a star's twinkle running.
plume::Action* tagged(plume::Action* action) {
    action->setTag(MenuLayer::kBannerActionTag);
    return action;
}

} // namespace

MenuLayer* MenuLayer::create() {
    return plume::createWith<MenuLayer>(&MenuLayer::init);
}

MenuLayer::~MenuLayer() = default;

// The order matters. Birds go in before title, bar and buttons at the same depth, so they fly
// behind them; the bar must exist before buildButtons reads its height. A missing picture costs
// only its own part, and only a failed base layer makes the menu fail.
bool MenuLayer::init() {
    if (!plume::Layer::init()) {
        return false;
    }
    const plume::Size win = winSize();
    ktAddBackdrop(this, "imgs/menu_bg.png");
    createAnimals();
    // A window 1536 points high gives 2, so the bubble of size 0.95 is shown at 1.9.
    _titleScale = win.height / kTitleDesignHeight;
    const plume::Application* app = plume::Application::getInstance();
    // With no application object the language is unknown and the picture title is used.
    _chineseTitle = app != nullptr && app->getCurrentLanguage() == plume::LanguageType::CHINESE;
    if (_chineseTitle) {
        buildChineseTitle();
    } else {
        buildPictureTitle();
    }

    _bottomBar = plume::Sprite::createWithSpriteFrameName("menu_bottom_bar.png");
    if (_bottomBar == nullptr) {
        // Without its bar the menu still works: the buttons stand on an invisible one.
        _bottomBar = plume::Sprite::create();
    }
    // Held by the middle of its top edge and put at height 0, the bar hangs just below the window.
    // showBanner lifts it by its own height to bring it fully into view.
    _bottomBar->setAnchorPoint({0.5f, 1.f});
    _bottomBar->setPosition(win.width * 0.5f, 0.f);
    addChild(_bottomBar);

    buildButtons();
    // The standing may be missing; showBanner and hideBanner test for it before moving it.
    if ((_standing = MenuStanding::create())) {
        addChild(_standing);
    }

    // The fast timer moves the birds that are flying, the slow one restarts the waves. The first
    // cycle does not wait for the slow timer, as createAnimals has already run above.
    schedule(&MenuLayer::animalTimer, kAnimalTick);
    schedule(&MenuLayer::animationTimer, kWaveCycleSeconds);
    auto* keys = plume::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](plume::EventKeyboard::KeyCode code, plume::Event* event) {
        onKeyReleasedHandler(code, event);
    };
    plume::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void MenuLayer::buildChineseTitle() {
    for (int i = 0; i < static_cast<int>(kTitleBubbles.size()); ++i) {
        const TitleBubble& place = kTitleBubbles[static_cast<std::size_t>(i)];
        const std::string character = KTTools::ktFormatName(32, "title_char_%d.png", i);
        plume::Sprite* letter = plume::Sprite::createWithSpriteFrameName(character);
        Bubble* bubble =
            Bubble::createWithSprite(plume::Sprite::createWithSpriteFrameName("title_bubble.png"));
        // A bubble that cannot be made leaves its tag unused. The banner methods look up each tag
        // separately and pass over the gap.
        if (bubble == nullptr) {
            continue;
        }
        bubble->setScale(_titleScale * place.scale);
        bubble->setPosition(onWindow(place.place));
        addChild(bubble, 0, kTitleBubbleTag + i);
        // It pops up with the banner.
        bubble->setScale(0.f);
        if (letter != nullptr) {
            // Depth -1 puts the character behind the bubble's picture, so it looks enclosed by it.
            bubble->addChild(letter, -1);
        }
        decorateBubble(bubble->getSprite(), place.star, i);
    }
}

// The still bubbles are children of the title picture, so they pop and hide with it, and only the
// title needs a tag. Without the picture there is no title at all and the banner methods find
// nothing to move.
void MenuLayer::buildPictureTitle() {
    plume::Sprite* title = plume::Sprite::create("imgs/title_en.png");
    if (title == nullptr) {
        return;
    }
    title->setPosition(onWindow(kPictureTitlePlace));
    addChild(title, 0, kTitleImageTag);
    // Like the Chinese bubbles it pops up with the banner, rather than showing at full size first.
    title->setScale(0.f);
    // The content size is not affected by the scale of 0 set just before, so the bubbles still get
    // their proper places.
    const plume::Size size = title->getContentSize();
    for (int i = 0; i < static_cast<int>(kPictureBubbles.size()); ++i) {
        const TitleBubble& place = kPictureBubbles[static_cast<std::size_t>(i)];
        plume::Sprite* bubble = plume::Sprite::createWithSpriteFrameName("title_bubble.png");
        if (bubble == nullptr) {
            continue;
        }
        bubble->setPosition(size.width * place.place.x, size.height * place.place.y);
        bubble->setScale(place.scale);
        title->addChild(bubble);
        decorateBubble(bubble, place.star, i);
    }
}

void MenuLayer::buildButtons() {
    const plume::Size win = winSize();
    // The height at which the bar's top edge will stand once showBanner has raised it. The buttons
    // are placed there at once, although the bar is still below the window.
    const float barTop = _bottomBar->getContentSize().height;
    _menu = plume::Menu::create();
    _menu->setPosition(0.f, 0.f);
    addChild(_menu);

    // Turns a member pointer from the tables into a callback on this menu, which is what lets the
    // tables be constants outside the class.
    auto callbackFor = [this](Handler handler) {
        return [this, handler](plume::Ref* sender) { (this->*handler)(sender); };
    };
    // A button whose pictures could not be made is left out and the rest are still added.
    auto add = [&](plume::MenuItemSprite* item, Vec2 at) {
        if (item != nullptr) {
            item->setPosition(at);
            _menu->addChild(item);
        }
    };
    KTTextManager* texts = KTTextManager::getInstance();
    for (const FixedButton& button : kFixedButtons) {
        // Where the platform does not want the button it is never created, and _freeGoldButton is
        // left as it was.
        if (button.handler == &MenuLayer::freegoldCallback && !PlatformHandler::isShowFreeGoldBtn()) {
            continue;
        }
        const Vec2 at{button.place.x * win.width,
                      button.place.y == kOnBar ? barTop : button.place.y * win.height};
        const ButtonLabel& label = button.label;
        plume::MenuItemSprite* item =
            label.textKey == nullptr
                ? KTButtonUtils::createIconBtn(button.normal, button.pressed, "", callbackFor(button.handler))
                : KTButtonUtils::createIconBtnWithLabel(
                      button.normal, button.pressed, texts->getStringByName(label.textKey), label.fontSize,
                      label.color, 2, label.outline, label.place, callbackFor(button.handler));
        if (button.handler == &MenuLayer::freegoldCallback) {
            // Kept so that freegoldCallback can later find the rest mark attached to this button.
            _freeGoldButton = item;
            FreeGoldRestMark::attachTo(item);
        }
        add(item, at);
    }

    // Three of the row buttons depend on the platform. The result holds one width fraction per row
    // button, in table order, and a negative one means the button is not shown; the places depend
    // on which buttons remain.
    const auto places =
        menuRowPlaces({PlatformHandler::isShowMoreGameBtn(), PlatformHandler::isShowShareBtn(),
                       PlatformHandler::isShowLeaderboardBtn()});
    for (std::size_t i = 0; i < kRowButtons.size(); ++i) {
        if (places[i] < 0.f) {
            continue;
        }
        const RowButton& button = kRowButtons[i];
        add(KTButtonUtils::createIconBtnWithLabel(button.normal, button.pressed,
                                                  texts->getStringByName(button.textKey), 20.f, kRowText, 2,
                                                  kRowOutline, kUnderIcon, callbackFor(button.handler)),
            {places[i] * win.width, barTop});
    }
}

// Title and bar were left out of sight by init, so the menu is not usable until this has started
// the banner.
void MenuLayer::onEnter() {
    plume::Layer::onEnter();
    showBanner();
}

void MenuLayer::createAnimals() {
    const plume::Size win = winSize();
    // Speeds are written for a window 1024 points wide; this is the factor to the real width.
    const float unit = win.width / 1024.f;
    auto launch = [this](AnimalItem* animal, float wait) {
        // Stops a start left over from the cycle before. Otherwise both could fire, and the bird
        // would be listed twice and moved twice in each tick.
        animal->stopActionByTag(kAnimalStartTag);
        plume::Action* start = animal->runAction(plume::Sequence::create(
            plume::DelayTime::create(wait), plume::CallFuncN::create(this, &MenuLayer::moveCallback)));
        start->setTag(kAnimalStartTag);
    };
    // The animal of this tag, made and given its path the first time; later only rewound.
    auto animalFor = [this](int tag, auto&& plan) -> AnimalItem* {
        // Later cycles find the bird by its tag and only reset its speed, so no new birds pile up
        // and the path is not set again.
        if (auto* existing = dynamic_cast<AnimalItem*>(getChildByTag(tag))) {
            existing->resetSpeedActions();
            return existing;
        }
        AnimalItem* animal = AnimalItem::create(kMenuBird, 0.f, true);
        if (animal == nullptr) {
            return nullptr;
        }
        addChild(animal, 0, tag);
        plan(animal);
        return animal;
    };
    auto waveOf = [&](const Wave& wave, auto&& plan) {
        for (int i = 0; i < wave.count; ++i) {
            // A bird that could not be made is skipped without shifting the others, since each
            // wait comes from the bird's own number. The next cycle tries to make it again.
            if (AnimalItem* animal = animalFor(wave.firstTag + i, [&](AnimalItem* a) { plan(a, i); })) {
                launch(animal, wave.firstWait + wave.waitStep * static_cast<float>(i));
            }
        }
    };
    waveOf(kFirstWave, [&](AnimalItem* animal, int) {
        animal->setBirdBezierArgs({onWindow(kFirstWavePath[0]), onWindow(kFirstWavePath[1]),
                                   onWindow(kFirstWavePath[2]), onWindow(kFirstWavePath[3])});
        const Vec2 start = onWindow(kFirstWaveStart);
        animal->initMoveArgs(WAY_BEZIER, start.x, start.y, scaled(kFirstWaveSpeed, unit));
    });
    waveOf(kSecondWave, [&](AnimalItem* animal, int) {
        // The second wave uses the call with three points, while the other two waves pass four.
        animal->setBezierArgs(
            {onWindow(kSecondWavePath[0]), onWindow(kSecondWavePath[1]), onWindow(kSecondWavePath[2])});
        const Vec2 start = onWindow(kSecondWaveStart);
        animal->initMoveArgs(WAY_BEZIER, start.x, start.y, scaled(kSecondWaveSpeed, unit));
    });
    waveOf(kThirdWave, [&](AnimalItem* animal, int i) {
        const auto& bends = kThirdWaveBends[static_cast<std::size_t>(i)];
        animal->setBirdBezierArgs(
            {onWindow(kThirdWaveFrom), onWindow(bends[0]), onWindow(bends[1]), onWindow(kThirdWaveTo)});
        const Vec2 start = onWindow(kThirdWaveStart);
        // The speed given here is 0, because the third wave changes speed in two stages and gets
        // them from runSpeedActions just below.
        animal->initMoveArgs(WAY_BEZIER, start.x, start.y, 0.f);
        const std::array<_birdSpeedRange, 2> speeds = {scaled(kThirdWaveSpeeds[0], unit),
                                                       scaled(kThirdWaveSpeeds[1], unit)};
        animal->runSpeedActions(speeds);
    });
}

void MenuLayer::animalTimer(float) {
    // Copied: a bird that starts during the pass waits for the next tick.
    const std::vector<plume::RefPtr<plume::Node>> flying = _movingAnimals;
    for (const auto& node : flying) {
        // The cast needs no check, because moveCallback lets nothing but AnimalItem nodes into the
        // list.
        static_cast<AnimalItem*>(node.get())->move();
    }
}

void MenuLayer::animationTimer(float) {
    // Emptied first, so that each bird stands still until its new delayed start lists it again.
    // Without this the birds still listed would be entered a second time.
    _movingAnimals.clear();
    createAnimals();
}

// Called when a bird's waiting time is over; from the next tick on animalTimer moves it.
void MenuLayer::moveCallback(plume::Node* node) {
    if (dynamic_cast<AnimalItem*>(node) != nullptr) {
        _movingAnimals.emplace_back(node);
    }
}

// Serves the first appearance as well as the return from a panel. Each part first drops its
// running banner action, so a hide that is only half done is replaced and does not pull against
// the new movement.
void MenuLayer::showBanner() {
    const plume::Size win = winSize();
    if (_standing) {
        _standing->stopAllActionsByTag(kBannerActionTag);
        // The empty target is the origin, the standing's place in the open menu; hideBanner moves
        // it away from there.
        _standing->runAction(tagged(
            plume::Sequence::create(plume::DelayTime::create(kPopWait),
                                    plume::EaseBackOut::create(plume::MoveTo::create(kPopSeconds, {})))));
    }
    _bottomBar->stopAllActionsByTag(kBannerActionTag);
    _bottomBar->runAction(tagged(
        plume::MoveTo::create(kBannerInSeconds, {win.width * 0.5f, _bottomBar->getContentSize().height})));
    for (const auto& button : _menu->getChildren()) {
        button->stopAllActionsByTag(kBannerActionTag);
        // Buttons restart from nothing even if they were only partly hidden. The title is not
        // reset and grows on from the size it has.
        button->setScale(0.f);
        button->runAction(tagged(
            plume::Sequence::create(plume::DelayTime::create(kPopWait),
                                    plume::EaseBackOut::create(plume::ScaleTo::create(kPopSeconds, 1.f)))));
    }
    auto popTitle = [](plume::Node* title, float scale) {
        title->stopAllActionsByTag(kBannerActionTag);
        title->runAction(tagged(
            plume::Sequence::create(plume::DelayTime::create(kPopWait),
                                    plume::EaseBackOut::create(plume::ScaleTo::create(kPopSeconds, scale)))));
    };
    if (_chineseTitle) {
        for (int i = 0; i < static_cast<int>(kTitleBubbles.size()); ++i) {
            if (plume::Node* bubble = getChildByTag(kTitleBubbleTag + i)) {
                // The full size is worked out again from the table, because the bubble itself may
                // stand at scale 0 and no longer knows it.
                popTitle(bubble, _titleScale * kTitleBubbles[static_cast<std::size_t>(i)].scale);
            }
        }
    } else if (plume::Node* title = getChildByTag(kTitleImageTag)) {
        popTitle(title, _titleScale);
    }
}

// Mirror of showBanner. Standing and buttons go at once, while title and bar wait 0.3 s, so the
// bar does not sink away from under its buttons.
void MenuLayer::hideBanner() {
    const plume::Size win = winSize();
    // Up and away as the field's top bar goes: a panel shows the gold itself where it matters.
    if (_standing) {
        _standing->stopAllActionsByTag(kBannerActionTag);
        // On a window 720 points high the standing goes up by 216 points.
        _standing->runAction(tagged(plume::EaseBackIn::create(
            plume::MoveTo::create(kHideSeconds, {0.f, win.height * kStandingHiddenHeight}))));
    }
    for (const auto& button : _menu->getChildren()) {
        // Scaling to 0 hides the buttons but keeps them in the menu, so showBanner can bring the
        // same ones back.
        button->stopAllActionsByTag(kBannerActionTag);
        button->runAction(tagged(plume::EaseBackIn::create(plume::ScaleTo::create(kHideSeconds, 0.f))));
    }
    auto hideTitle = [](plume::Node* title) {
        title->stopAllActionsByTag(kBannerActionTag);
        title->runAction(tagged(
            plume::Sequence::create(plume::DelayTime::create(kPopWait),
                                    plume::EaseBackIn::create(plume::ScaleTo::create(kHideSeconds, 0.f)))));
    };
    if (_chineseTitle) {
        for (int i = 0; i < static_cast<int>(kTitleBubbles.size()); ++i) {
            if (plume::Node* bubble = getChildByTag(kTitleBubbleTag + i)) {
                hideTitle(bubble);
            }
        }
    } else if (plume::Node* title = getChildByTag(kTitleImageTag)) {
        hideTitle(title);
    }
    _bottomBar->stopAllActionsByTag(kBannerActionTag);
    _bottomBar->runAction(
        tagged(plume::Sequence::create(plume::DelayTime::create(kBarOutWait),
                                       plume::MoveTo::create(kBarOutSeconds, {win.width * 0.5f, 0.f}))));
}

// Looks in the running scene, not in this layer, because openOverlay hangs panels on the scene
// under this one tag. With no running scene the answer is no, and openOverlay deals with that case
// itself.
bool MenuLayer::overlayIsOpen() {
    const plume::Scene* scene = plume::Director::getInstance()->getRunningScene();
    return scene != nullptr && scene->getChildByTag(KTExitableLayer::kOverlayTag) != nullptr;
}

// The first play goes to the tutorial, later ones straight to the room selection. _leaving is set
// before anything else, so a second tap during the switch does nothing.
void MenuLayer::startGameCallback(plume::Ref*) {
    if (_leaving) {
        return;
    }
    _leaving = true;
    playClick();
    GameFlow& flow = GameFlow::get();
    GameData* data = GameData::shareData();
    if (data->firstPlay) {
        flow.gotoSceneById(SCENE_TUTORIALS);
        flow.setOriginSceneId(SCENE_ROOM_SELECT);
        flow.gotoSceneById(SCENE_TUTORIALS);
        // Only a tutorial that is on its way counts as seen: a failed switch leaves it to come.
        if (flow.getCurrentSceneId() == SCENE_TUTORIALS) {
            data->firstPlay = false;
        }
        stayIfNotLeft(SCENE_TUTORIALS);
    } else {
        flow.gotoSceneById(SCENE_ROOM_SELECT);
        stayIfNotLeft(SCENE_ROOM_SELECT);
    }
}

void MenuLayer::stayIfNotLeft(SCENE_ID target) {
    // The switch failed and this menu stays on the screen: it must go on answering.
    if (GameFlow::get().getCurrentSceneId() != target) {
        _leaving = false;
    }
}

void MenuLayer::storeCallback(plume::Ref*) {
    // Asked before the panel is created, so a second tap neither builds a panel for nothing nor
    // stacks it on the first. The achievement and settings buttons do the same.
    if (overlayIsOpen()) {
        return;
    }
    openOverlay(StoreLayer::create());
}

void MenuLayer::achieveCallback(plume::Ref*) {
    if (overlayIsOpen()) {
        return;
    }
    openOverlay(AchieveListLayer::create());
}

void MenuLayer::settingCallback(plume::Ref*) {
    if (overlayIsOpen()) {
        return;
    }
    openOverlay(SettingLayer::create());
}

// Takes a freshly created panel, which may be null. The click sounds in either case, so the tap is
// answered even when no panel appears.
void MenuLayer::openOverlay(KTExitableLayer* panel) {
    plume::Scene* scene = plume::Director::getInstance()->getRunningScene();
    playClick();
    if (panel == nullptr || scene == nullptr) {
        // The menu stays as it is rather than hiding its buttons behind nothing.
        plume::log("the menu's panel could not be opened");
        return;
    }
    hideBanner();
    // Set before the panel is shown. This is the only way back for the buttons: a panel that
    // closes without its exit callback would leave the menu bare.
    panel->setExitCallback(this, &MenuLayer::showBanner);
    // Added to the scene and not to the menu, so it lies over the whole layer and overlayIsOpen
    // can find it by its tag.
    scene->addChild(panel, kOverlayZ, KTExitableLayer::kOverlayTag);
}

void MenuLayer::freegoldCallback(plume::Ref*) {
    playClick();
    // While the mark refuses, the tap makes its click and nothing more. A button without a mark
    // goes straight on to the advertisement.
    if (FreeGoldRestMark* rest = FreeGoldRestMark::of(_freeGoldButton); rest && rest->refusesTap()) {
        return;
    }
    PlatformHandler::showRewardAd();
}

void MenuLayer::moregameCallback(plume::Ref*) {
    playClick();
    PlatformHandler::showMoreGame();
}

void MenuLayer::shareCallback(plume::Ref*) {
    playClick();
    PlatformHandler::simpleShareGame(kShareLink);
}

void MenuLayer::leaderboardCallback(plume::Ref*) {
    playClick();
    PlatformHandler::showLeaderboard();
}

void MenuLayer::helpCallback(plume::Ref*) {
    if (_leaving) {
        return;
    }
    _leaving = true;
    playClick();
    // The origin is set before the switch and names this menu, whereas the first play from the
    // start button names the room selection.
    GameFlow::get().setOriginSceneId(SCENE_MENU);
    GameFlow::get().gotoSceneById(SCENE_TUTORIALS);
    stayIfNotLeft(SCENE_TUTORIALS);
}

void MenuLayer::onKeyReleasedHandler(plume::EventKeyboard::KeyCode keyCode, plume::Event*) {
    // Only the back key counts, and not while a switch to another scene is under way.
    if (keyCode != plume::EventKeyboard::KEY_BACK || _leaving) {
        return;
    }
    // An open panel or message box above the menu takes the key before it gets here.
    GameData::shareData()->saveNecessaryData();
    // Comes after the saving, so the data is already stored whatever the player chooses in the
    // exit view.
    PlatformHandler::showExitView();
}
