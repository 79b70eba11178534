/*
 * Builds the achievements panel in a single pass through init: background, stars, title, a
 * vertical scrolling list and a close button, and then starts the pop-in. addRows fills the list,
 * reading the achieved flags from GameData as it makes each row to choose its picture and text
 * colour. Nearly all positions are fractions of the background's size, because the other parts
 * hang below it in the tree and move with it.
 */
#include "menus/AchieveListLayer.h"

#include "data/GameData.h"
#include "data/KTTools.h"
#include "engine/core/app/Director.h"
#include "engine/core/base/Log.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/ScrollView.h"
#include "engine/core/scene/Sprite.h"
#include "toolkit/KTButtonUtils.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTPanelTitle.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/LabelFit.h"

#include <cmath>

namespace {

constexpr const char* kSheet = "res/achievement.plist";
constexpr const char* kSheetImage = "res/achievement.png";
constexpr const char* kEarnedRow = "achieve_item_bg_act.png";
constexpr const char* kOpenRow = "achieve_item_bg_dis.png";
constexpr plume::Color4B kEarnedText{124, 66, 18, 255};
constexpr plume::Color4B kOpenText{71, 71, 71, 255};
constexpr float kRowSpacing = 1.05f;
constexpr float kListWidth = 0.942f;
constexpr float kTitleMargin = 6.f;

struct Star {
    float x, y; // fractions of the background
};
// The order matters: init picks the picture by halving the index, and takes entries 2 and 3 as the
// left and right bounds of the title.
constexpr Star kStars[] = {{0.16f, 0.955f}, {0.84f, 0.955f}, {0.22f, 0.94f}, {0.78f, 0.94f}};

std::string text(const std::string& key) {
    return KTTextManager::getInstance()->getStringByName(key.c_str());
}

} // namespace

// The sheet is handed over here, before init runs, because init asks for its pictures by frame
// name.
AchieveListLayer::AchieveListLayer() : _sheet(kSheet, kSheetImage) {}

AchieveListLayer* AchieveListLayer::create() {
    return plume::createWith<AchieveListLayer>(&AchieveListLayer::init);
}

bool AchieveListLayer::init() {
    if (!KTExitableLayer::init()) {
        return false;
    }
    plume::Sprite* background = plume::Sprite::createWithSpriteFrameName("achieve_bg.png");
    // Made only to be measured: its height sets the distance between rows, and it is never added
    // to the tree.
    plume::Sprite* rowProbe = plume::Sprite::createWithSpriteFrameName(kEarnedRow);
    if (background == nullptr || rowProbe == nullptr) {
        plume::log("the achievements list has no pictures; it does not open");
        return false;
    }
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    background->setPosition(win.width * 0.5f, win.height * 0.5f);
    addChild(background);
    const plume::Size box = background->getContentSize();

    // The title sits between the two small stars, with a little air on each side.
    float titleRoom = box.width * (kStars[3].x - kStars[2].x);
    for (int i = 0; i < 4; ++i) {
        // Stars 0 and 1 are the large ones, 2 and 3 the small.
        if (plume::Sprite* star =
                plume::Sprite::createWithSpriteFrameName(KTTools::ktFormatName(16, "star%i.png", i / 2))) {
            star->setPosition(box.width * kStars[i].x, box.height * kStars[i].y);
            background->addChild(star);
            // Each small star stands centred on its point and so covers half its width of the gap.
            // The two halves make one width, taken off once. With a 600-point background and
            // 40-point stars, 336 - 40 - 12 leaves 284 points for the title.
            if (i == 2) {
                titleRoom -= star->getContentSize().width + 2.f * kTitleMargin;
            }
        }
    }
    if (plume::Label* title = KTPanelTitle::create(text("achieve_title"))) {
        title->setPosition(box.width * 0.5f, box.height * 0.925f);
        fitLabelToWidth(*title, titleRoom);
        background->addChild(title);
    }

    _list = plume::ScrollView::create({box.width * kListWidth, box.height * 0.72f});
    // The x places the list's left edge so that it is centred: on a background 1000 points wide
    // the list is 942 wide and starts at 29.
    _list->setPosition(box.width * 0.5f - box.width * kListWidth / 2.f, box.height * 0.08f);
    _list->setDirection(plume::ScrollView::Direction::VERTICAL);
    background->addChild(_list);
    addRows(kRowSpacing * rowProbe->getContentSize().height);

    plume::Menu* menu = plume::Menu::create();
    // With the menu at the origin, the close button's position can be given in the background's
    // coordinates.
    menu->setPosition(0.f, 0.f);
    background->addChild(menu);
    if (plume::MenuItemSprite* close =
            KTButtonUtils::createIconBtn("btn_close_nor.png", "btn_close_dow.png", "",
                                         [this](plume::Ref* sender) { onCloseCallback(sender); })) {
        close->setPosition(box.width * 0.95f, box.height * 0.95f);
        menu->addChild(close);
    }

    popIn();
    return true;
}

void AchieveListLayer::addRows(float rowPitch) {
    const plume::Size view = _list->getViewSize();
    // The container is exactly as tall as all the rows, and y grows upward, so row 0 has the
    // largest y, half a pitch below the top. Ten rows at a pitch of 105 would make it 1050 tall,
    // with row 0 at 997, row 1 at 892 and row 9 at 52.
    _list->setInnerContainerSize({view.width, kAchievementCount * rowPitch});
    const GameData* data = GameData::shareData();
    for (int j = 0; j < kAchievementCount; ++j) {
        // The index ties the flag to the texts: row 3 reads achieved[3] and shows "achieve_3" and
        // "achieve_info_3", so the flags and the text keys must keep the same numbering.
        const bool earned = data->achieved[static_cast<std::size_t>(j)];
        plume::Sprite* row = plume::Sprite::createWithSpriteFrameName(earned ? kEarnedRow : kOpenRow);
        if (row == nullptr) {
            // A row without its picture leaves an empty slot; the others keep their places, since
            // each position comes from j alone.
            continue;
        }
        // Row 0 at the top.
        row->setPosition(view.width * 0.5f, std::floor((kAchievementCount - 0.5f) * rowPitch) -
                                                static_cast<float>(j) * rowPitch);
        _list->addChild(row);
        const plume::Color4B color = earned ? kEarnedText : kOpenText;
        if (plume::Label* name = KTLabelUtils::createLabelWithFontSizeAndColor(
                text(KTTools::ktFormatName(32, "achieve_%d", j)), 26.f, color)) {
            // Anchored at its left edge, the name grows to the right from x 90, while the info
            // text below it ends at x 420 and grows to the left. These are fixed points within the
            // row's picture, not fractions of it.
            name->setAnchorPoint({0.f, 0.5f});
            name->setPosition(90.f, 55.f);
            row->addChild(name, 1);
        }
        if (plume::Label* info = KTLabelUtils::createLabelWithFontSizeAndColor(
                text(KTTools::ktFormatName(32, "achieve_info_%d", j)), 20.f, color)) {
            info->setAnchorPoint({1.f, 0.5f});
            info->setPosition(420.f, 22.f);
            row->addChild(info, 1);
        }
    }
}

void AchieveListLayer::onCloseCallback(plume::Ref*) {
    closeWithSound();
}
