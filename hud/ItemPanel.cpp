/*
 * Lays out the store's detail panel for one item and keeps its purchase state in step with the
 * player's data. Everything hangs on one background picture and is placed by fractions of that
 * picture's size, so the layout follows the art. A tap on the buy button only passes the panel to
 * the stored callback; nothing here changes the data. The display is refreshed by
 * datachangeHandler, which reads GameData and can be reached through the subscription held between
 * onEnter and onExit.
 */
#include "hud/ItemPanel.h"

#include "data/GameData.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/Sprite.h"
#include "toolkit/KTButtonUtils.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/LabelFit.h"

namespace {

constexpr plume::Color4B kNameColor{39, 71, 173, 255};
constexpr plume::Color4B kInfoColor{80, 46, 16, 255};
constexpr plume::Color4B kPriceColor{227, 92, 19, 255};
constexpr plume::Color4B kCountColor{17, 57, 179, 255};
constexpr plume::Color4B kBuyTextColor{161, 222, 246, 255};
constexpr plume::Color4B kBuyTextOutline{9, 61, 167, 255};
// The description runs from its top down to the rule above the price: three lines of its type.
// A longer one in some language is set smaller, down to a size that still reads well.
constexpr float kInfoRoom = 0.22f;
constexpr float kInfoSmallestFontSize = 16.f;
// Where the picture's lower right corner falls on the background, for a typical item picture.
constexpr plume::Vec2 kPictureMissingCountPlace{0.35f, 0.3f};
constexpr float kHopHeight = 20.f;
constexpr float kHopSeconds = 0.3f;

// Puts `node` on `on` at fractions of the parent's size, measured from its lower left corner: x
// 0.25 on a parent 400 wide gives 100. A null node is skipped, so callers can pass the result of a
// create call directly, but `on` must exist.
void place(plume::Node* node, plume::Node* on, float x, float y, plume::Vec2 anchor = {0.5f, 0.5f}) {
    if (node == nullptr) {
        return;
    }
    const plume::Size box = on->getContentSize();
    node->setAnchorPoint(anchor);
    node->setPosition(box.width * x, box.height * y);
    on->addChild(node);
}

} // namespace

bool ItemPanel::initWithContent(STORE_ITEM_TYPE type, int index, const std::string& picture,
                                const std::string& name, const std::string& description,
                                const std::string& priceText, BuyCallback buy, bool isMoney) {
    if (!KTExitableLayer::init()) {
        return false;
    }
    // The one picture the panel cannot do without, since all the rest is placed on it. Other
    // missing pictures just leave a gap.
    plume::Sprite* background = plume::Sprite::createWithSpriteFrameName("item_info_bg.png");
    if (background == nullptr) {
        return false;
    }
    _type = type;
    _index = index;
    _buy = std::move(buy);
    addChild(background);
    // The panel grows out of the middle of its picture, which sits at the panel's origin.
    setAnchorPoint({0.f, 0.f});

    place(plume::Sprite::createWithSpriteFrameName("banner_item.png"), background, 0.5f, 0.75f);
    addTexts(background, name, description, priceText, isMoney);

    plume::Sprite* shown = plume::Sprite::createWithSpriteFrameName(picture);
    place(shown, background, 0.25f, 0.47f);
    // The count sits at the picture's lower right corner; without the picture, where that corner
    // would be on the background, so a damaged sheet still shows how many the player holds.
    _countLabel = KTLabelUtils::createLabelWithFontSizeAndColor("", 26.f, kCountColor);
    if (shown != nullptr) {
        // The label hangs from its lower right corner, so a longer count grows leftwards over the
        // picture and not past its edge.
        place(_countLabel, shown, 1.f, 0.f, {1.f, 0.f});
    } else {
        place(_countLabel, background, kPictureMissingCountPlace.x, kPictureMissingCountPlace.y, {1.f, 0.f});
    }
    // For a weapon, or an index outside the table, the label stays empty. Setting `_shownCount`
    // here keeps the first data change from hopping for a count that is already on show.
    if (_type == STORE_ITEM_TYPE_PROP && _countLabel != nullptr && _index >= 0 && _index < kPropCount) {
        _shownCount = GameData::shareData()->propCount[static_cast<std::size_t>(_index)];
        _countLabel->setString(std::to_string(_shownCount));
    }
    addButtons(background);

    popIn();
    return true;
}

void ItemPanel::addTexts(plume::Sprite* background, const std::string& name, const std::string& description,
                         const std::string& priceText, bool isMoney) {
    const plume::Size box = background->getContentSize();
    place(KTLabelUtils::createLabelWithFontSizeAndColor(name, 24.f, kNameColor), background, 0.5f, 0.8f);
    // The width is set before the fit, because the wrapping decides how tall the text is. On a
    // background 300 high the text may take 66: it starts at 198 and ends at 132 or higher, clear
    // of the price, whose top is at 120.
    if (plume::Label* info = KTLabelUtils::createLabelWithFontSizeAndColor(description, 22.f, kInfoColor)) {
        info->setWidth(box.width * 0.5f);
        fitWrappedLabelToHeight(*info, box.height * kInfoRoom, kInfoSmallestFontSize);
        place(info, background, 0.43f, 0.66f, {0.f, 1.f});
    }
    place(KTLabelUtils::createLabelWithFontSizeAndColor(priceText, 22.f, kPriceColor), background, 0.51f,
          0.4f, {0.f, 1.f});
    // The currency sign stands left of the price, and both hang from their top left corners.
    place(plume::Sprite::createWithSpriteFrameName(isMoney ? "sign_money.png" : "sign_gold.png"), background,
          0.43f, 0.41f, {0.f, 1.f});
}

void ItemPanel::addButtons(plume::Sprite* background) {
    plume::Menu* menu = plume::Menu::create();
    // With the menu on the background's corner, the button positions below use the same fractions
    // as place().
    menu->setPosition(0.f, 0.f);
    background->addChild(menu);
    const plume::Size box = background->getContentSize();
    if (plume::MenuItemSprite* close =
            KTButtonUtils::createIconBtn("btn_close_nor.png", "btn_close_dow.png", "",
                                         [this](plume::Ref* sender) { onCloseCallback(sender); })) {
        close->setPosition(box.width * 0.97f, box.height * 0.95f);
        menu->addChild(close);
    }
    const std::string buyText = KTTextManager::getInstance()->getStringByName("store_purchase");
    _buyButton = KTButtonUtils::createIconBtnWithLabel(
        "btn_purchase_nor.png", "btn_purchase_dow.png", buyText, 20.f, kBuyTextColor, 2, kBuyTextOutline,
        {0.5f, 0.5f}, [this](plume::Ref* sender) { onBuyCallback(sender); });
    if (_buyButton != nullptr) {
        _buyButton->setPosition(box.width * 0.5f, box.height * 0.2f);
        menu->addChild(_buyButton);
    }
    // The mark takes the same spot as the buy button, so the two must not be visible together. It
    // starts hidden, and datachangeHandler swaps them for a weapon. A prop can be bought again, so
    // its mark stays hidden.
    _purchasedMark = plume::Sprite::createWithSpriteFrameName("sp_purchase_done.png");
    if (_purchasedMark != nullptr) {
        place(KTLabelUtils::createLabelWithSizeColorAndOutline(
                  KTTextManager::getInstance()->getStringByName("store_purchased"), 20.f, kBuyTextColor, 2,
                  kBuyTextOutline),
              _purchasedMark, 0.5f, 0.5f);
        _purchasedMark->setVisible(false);
        place(_purchasedMark, background, 0.5f, 0.2f);
    }
}

// Joins after the base class has entered, and onExit leaves before the base class exits, so the
// subscription is held only while the panel is on the stage. Keep the two in mirrored order.
void ItemPanel::onEnter() {
    KTExitableLayer::onEnter();
    _dataListening.join(this);
}

void ItemPanel::onExit() {
    _dataListening.leave();
    KTExitableLayer::onExit();
}

void ItemPanel::onCloseCallback(plume::Ref*) {
    closeWithSound();
}

// The callback is the last thing run here, so it may close the panel without this method touching
// it afterwards.
void ItemPanel::onBuyCallback(plume::Ref*) {
    // A panel on its way out buys nothing more.
    if (quitting || !_buy) {
        return;
    }
    _buy(this);
}

void ItemPanel::datachangeHandler() {
    const GameData* data = GameData::shareData();
    if (_type == STORE_ITEM_TYPE_WEAPON && _index >= 0 && _index < kWeaponCount) {
        // Ownership sets both views in opposite ways each time, so the result does not depend on
        // what was shown before.
        const bool owned = data->weaponOwned[static_cast<std::size_t>(_index)] >= 1;
        if (_buyButton != nullptr) {
            _buyButton->setVisible(!owned);
        }
        if (_purchasedMark != nullptr) {
            _purchasedMark->setVisible(owned);
        }
    } else if (_type == STORE_ITEM_TYPE_PROP && _index >= 0 && _index < kPropCount) {
        const int count = data->propCount[static_cast<std::size_t>(_index)];
        // Compared with the last count seen, so a data change about something else, such as gold,
        // causes no hop. A rise from 2 to 3 does.
        if (count > _shownCount && _countLabel != nullptr) {
            _countLabel->setString(std::to_string(count));
            // Purchases in quick succession can arrive during a hop. The old one is stopped so
            // that two jumps never move the label at once.
            _countLabel->stopAllActions();
            _countLabel->setPositionY(0.f);
            // The jump's target is the label's own position, so it rises 20 and comes down where
            // it began.
            _countLabel->runAction(
                plume::JumpTo::create(kHopSeconds, _countLabel->getPosition(), kHopHeight, 1));
        }
        _shownCount = count;
    }
}
