/*
 * Builds the badge and the gold counter once in init, then rewrites their texts, bar and digits in
 * datachangeHandler. onEnter joins the listeners of the player's data and runs that handler once
 * by hand, so the node is up to date from its first moment on the stage; onExit leaves the
 * listeners again. The parts are plain pointers that stay null when a picture or label could not
 * be made, so the code that updates or reads them checks first. _goldShown keeps the amount last
 * seen and decides whether a notice makes the counter hop.
 */
#include "menus/MenuStanding.h"

#include "data/GameData.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/LabelAtlas.h"
#include "engine/core/scene/ProgressTimer.h"
#include "engine/core/scene/Sprite.h"
#include "hud/GameTopLayer.h"
#include "hud/LevelTitles.h"
#include "toolkit/DigitStrip.h"
#include "toolkit/KTFillBar.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/LabelFit.h"

#include <algorithm>
#include <cstdio>

namespace {

using plume::Vec2;

// Where the top bar keeps its badge, and the badge's look there.
constexpr Vec2 kBadgePlace{0.06f, 0.9114583f};
// The badge width at which the level label has scale 1: a badge 165 wide gives labelScale 165 /
// 110 = 1.5.
constexpr float kBadgeDesignWidth = 110.f;
constexpr float kLevelFontSize = 48.f;
constexpr plume::Color4B kLevelColor{8, 42, 172, 255};
constexpr float kTitleFontSize = 25.f;
constexpr plume::Color4B kTitleColor{215, 255, 255, 255};
constexpr plume::Color4B kTitleOutline{7, 41, 99, 255};
constexpr float kTitleRoom = 0.9f;
// The share of the ribbon's width, at its right end, that the title keeps clear of.
constexpr float kRibbonPoint = 0.08f;

// The counter's plates and digits, as the bottom bar draws them, a little smaller under the badge.
constexpr const char* kDigitStrip = "imgs/game_gold_num.png";
constexpr const char* kPlateFrame = "gold_num_bg.png";
constexpr const char* kCoinFrame = "gold_0.png";
constexpr float kGoldScale = 0.8f;
constexpr float kCoinScale = 0.8f;
constexpr float kCoinGap = 4.f;
// The left edge of the coin and the middle of the row, as shares of the window.
constexpr Vec2 kGoldPlace{0.018f, 0.80f};
constexpr float kHopScale = 1.12f;
constexpr float kHopSeconds = 0.3f;

plume::Size winSize() {
    return plume::Director::getInstance()->getWinSize();
}

std::string text(const std::string& key) {
    return KTTextManager::getInstance()->getStringByName(key.c_str());
}

} // namespace

MenuStanding* MenuStanding::create() {
    return plume::createWith<MenuStanding>(&MenuStanding::init);
}

bool MenuStanding::init() {
    if (!Node::init()) {
        return false;
    }
    buildBadge();
    buildGold();
    _goldShown = GameData::shareData()->gold.getValue();
    return true;
}

void MenuStanding::buildBadge() {
    const plume::Size win = winSize();
    plume::Sprite* badge = plume::Sprite::createWithSpriteFrameName("level_bar_bg.png");
    if (!badge) {
        // With no badge there is nothing to hang the labels and the bar on: _level, _title and
        // _exp stay null and datachangeHandler passes over them.
        return;
    }
    _badge = badge;
    badge->setPosition(kBadgePlace.x * win.width, kBadgePlace.y * win.height);
    addChild(badge);
    const plume::Size size = badge->getContentSize();
    const float labelScale = size.width / kBadgeDesignWidth;
    // Stands when the ribbon picture is missing: the title then has a room of 0 and sits on the
    // badge's right edge.
    float ribbonTo = size.width;
    if (plume::Sprite* ribbon = plume::Sprite::createWithSpriteFrameName("level_name_bg.png")) {
        ribbon->setAnchorPoint({0.f, 0.5f});
        ribbon->setPosition(size.width / 2.f, 0.7f * size.height);
        badge->addChild(ribbon, -1);
        // The ribbon starts at the badge's middle, so its usable end is half a badge plus 92% of
        // the ribbon. With a badge 100 wide and a ribbon 200 wide that is 50 + 184 = 234; the room
        // beyond the badge is (234 - 100) * 0.9 = 120.6 and the title's middle lies at 167.
        ribbonTo = size.width / 2.f + ribbon->getContentSize().width * (1.f - kRibbonPoint);
    }
    _titleRoom = (ribbonTo - size.width) * kTitleRoom;
    if (plume::Sprite* track = plume::Sprite::createWithSpriteFrameName("level_bg.png")) {
        track->setAnchorPoint({0.f, 0.5f});
        track->setPosition(size.width / 2.f, 0.3f * size.height);
        badge->addChild(track, -1);
    }
    // Created empty; the first datachangeHandler gives it the real percentage.
    if ((_exp = KTFillBar::create("level_bar.png", 0.f))) {
        _exp->setAnchorPoint({0.f, 0.5f});
        _exp->setPosition(0.96f * size.width, 0.3f * size.height);
        badge->addChild(_exp);
    }
    if ((_level = KTLabelUtils::createLabelWithFontSizeAndColor("", kLevelFontSize, kLevelColor))) {
        _level->setAnchorPoint({0.5f, 0.5f});
        _level->setPosition(size.width / 2.f, size.height / 2.f);
        _level->setScale(labelScale);
        badge->addChild(_level);
    }
    if ((_title = KTLabelUtils::createLabelWithSizeColorAndOutline("", kTitleFontSize, kTitleColor, 1,
                                                                   kTitleOutline))) {
        _title->setPosition((size.width + ribbonTo) / 2.f, 0.7f * size.height);
        _title->setScale(0.8f * labelScale);
        badge->addChild(_title);
    }
}

void MenuStanding::buildGold() {
    const plume::Size win = winSize();
    _gold = plume::Node::create();
    _gold->setPosition(kGoldPlace.x * win.width, kGoldPlace.y * win.height);
    _gold->setScale(kGoldScale);
    addChild(_gold);
    // The left edge of the next piece, in _gold's own units before kGoldScale. A coin 50 wide puts
    // the first plate at 50 * 0.8 + 4 = 44.
    float x = 0.f;
    if (plume::Sprite* coin = plume::Sprite::createWithSpriteFrameName(kCoinFrame)) {
        coin->setScale(kCoinScale);
        coin->setAnchorPoint({0.f, 0.5f});
        _gold->addChild(coin);
        x = coin->getContentSize().width * kCoinScale + kCoinGap;
    }
    const DigitStrip strip(kDigitStrip);
    // Highest place first, left to right.
    for (int i = kGoldDigits - 1; i >= 0; --i) {
        plume::Sprite* plate = plume::Sprite::createWithSpriteFrameName(kPlateFrame);
        // A missing plate adds no width, so its digit lands on the edge reached so far.
        const float step = plate ? plate->getContentSize().width : 0.f;
        const Vec2 at{x + step / 2.f, 0.f};
        if (plate) {
            plate->setPosition(at);
            _gold->addChild(plate);
        }
        if (plume::LabelAtlas* digit = strip.label("0")) {
            digit->setAnchorPoint({0.5f, 0.5f});
            digit->setPosition(at);
            _gold->addChild(digit);
            // The index is the decimal place, so slot 0 holds the ones although it is built last.
            // A label that fails leaves its slot null.
            _digits[static_cast<std::size_t>(i)] = digit;
        }
        x += step;
    }
}

void MenuStanding::onEnter() {
    Node::onEnter();
    _dataListening.join(this);
    // Taken again because the gold may have changed while the node was off the stage and not
    // listening. With both amounts equal, the refresh below draws the digits without a hop.
    _goldShown = GameData::shareData()->gold.getValue();
    datachangeHandler();
}

void MenuStanding::onExit() {
    _dataListening.leave();
    Node::onExit();
}

void MenuStanding::datachangeHandler() {
    const GameData* data = GameData::shareData();
    if (_level) {
        char level[16];
        // Pads to two places and never cuts: 7 becomes "07", 123 stays "123".
        std::snprintf(level, sizeof level, "%02d", data->level);
        _level->setString(level);
    }
    if (_title) {
        _title->setString(text(leveltitles::keyFor(data->level)));
        // Fitted again after each new text, since titles differ in width.
        fitLabelToWidth(*_title, _titleRoom);
    }
    if (_exp) {
        // Divided as doubles, so 30 of 120 gives 0.25 and then 25 percent. The clamp holds the bar
        // at full when the experience is past what the level needs, because this class does not
        // raise the level.
        const double progress = static_cast<double>(data->exp) / GameTopLayer::expNeeded(data->level);
        _exp->setPercentage(static_cast<float>(std::clamp(progress, 0.0, 1.0) * 100.0));
    }
    const unsigned gold = data->gold.getValue();
    showPlaceDigits(_digits, gold);
    // A change in either direction hops; a notice about other data leaves the amounts equal and
    // ends here.
    if (gold != _goldShown && _gold) {
        _goldShown = gold;
        // A second change within 0.3 s would leave two sequences pulling at the same scale. The
        // running one is dropped and the scale reset before the new hop goes from 0.8 to 0.896 and
        // back.
        _gold->stopAllActions();
        _gold->setScale(kGoldScale);
        _gold->runAction(
            plume::Sequence::create(plume::ScaleTo::create(kHopSeconds / 2.f, kGoldScale * kHopScale),
                                    plume::ScaleTo::create(kHopSeconds / 2.f, kGoldScale)));
    }
}

std::string MenuStanding::getShownLevel() const {
    return _level ? _level->getString() : std::string();
}

std::string MenuStanding::getShownTitle() const {
    return _title ? _title->getString() : std::string();
}

// Reads the slots from the highest place down, as the plates stand. A slot without a label is
// skipped, so the text can be shorter than kGoldDigits.
std::string MenuStanding::getShownGold() const {
    std::string shown;
    for (int i = kGoldDigits - 1; i >= 0; --i) {
        if (const plume::LabelAtlas* digit = _digits[static_cast<std::size_t>(i)]) {
            shown += digit->getString();
        }
    }
    return shown;
}
