/*
 * Builds the store and carries a purchase from the card to the player's data. A tab goes through
 * switchTab() to showViewHandler(), which refills the list from the goods tables. The touch
 * handlers press a card and itemTouchEndHandle() releases it; a released card reports to onItem(),
 * which opens an ItemPanel, and the panel reports to onPurchaseItem(). Goods priced in gold are
 * settled in GameData at once, while gold packs are handed to the platform. Once quitting is set,
 * tabs and cards no longer respond, and onExit() saves.
 */
#include "hud/StoreLayer.h"

#include "data/GameData.h"
#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/base/Log.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerTouch.h"
#include "engine/core/input/Touch.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/MenuItemToggle.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/ScrollView.h"
#include "engine/core/scene/Sprite.h"
#include "hud/ItemPanel.h"
#include "hud/StoreBalance.h"
#include "hud/ToggleItem.h"
#include "toolkit/GameFlow.h"
#include "toolkit/KTButtonUtils.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTPanelTitle.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/KTWaitingLayer.h"
#include "toolkit/LabelFit.h"
#include "toolkit/PlatformHandler.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kSheet = "res/store.plist";
constexpr const char* kSheetImage = "res/store.png";
constexpr const char* kSoundIn = "sound/effect_button_in.mp3";

constexpr plume::Color4B kTabTextColor{64, 10, 5, 255};
constexpr plume::Color4B kCardNameColor{17, 57, 179, 255};
// A card name keeps clear of the card's gold frame.
constexpr float kCardNameRoom = 0.84f;
constexpr plume::Color4B kCardPriceColor{255, 239, 150, 255};
constexpr plume::Color4B kCardPriceOutline{65, 8, 1, 255};

// The touch node lies over the list and its cards but under the detail panel, so an open panel is
// asked about a touch first.
constexpr int kTouchNodeZ = 99;
constexpr int kItemPanelZ = 100;
constexpr int kItemPanelTag = 10459;
// A press that moves this far sideways was the start of a scroll.
constexpr float kScrollSlop = 10.f;
// The most of the store's width the row of tabs may take.
constexpr float kTabRowShare = 0.9f;
// Card pitch, in card widths.
constexpr float kCardPitch = 1.1f;

// The player's gold, on the strip under the cards (fractions of the store's picture).
constexpr plume::Vec2 kBalancePlace{0.5f, 0.065f};
// What a card says the player has: "Owned" in place of a cannon's price, the count of a prop.
constexpr int kOwnedMarkTag = 7401;
// Tags of the price and its sign, by which markOwned() finds and hides them on an owned cannon.
constexpr int kPriceTag = 7402;
constexpr int kPriceSignTag = 7403;
constexpr plume::Color4B kOwnedColor{184, 255, 140, 255};
constexpr plume::Color4B kOwnedOutline{20, 70, 18, 255};
constexpr plume::Color4B kBoughtColor{249, 198, 65, 255};
constexpr plume::Color4B kBoughtOutline{120, 50, 8, 255};
constexpr float kBoughtRise = 70.f;
constexpr float kBoughtSeconds = 1.4f;
constexpr const char* kBoughtSound = "sound/effect_powerup.wav";

// Positions of the two pictures addTabs() gives each toggle: the first is worn by the tab on show,
// the second by the others.
constexpr unsigned kShownLook = 0;
constexpr unsigned kHiddenLook = 1;

struct Tab {
    const char* textKey;
    int tag;
    void (StoreLayer::*handler)(plume::Ref*);
};

// The order matters: an entry's place here is the tab number that showViewHandler() takes, and
// that number is also cast to STORE_ITEM_TYPE. A new or moved entry has to agree with that enum
// and with the numbers the onBtn handlers pass.
constexpr Tab kTabs[] = {
    {"store_weapon_str", StoreLayer::kWeaponTabTag, &StoreLayer::onBtnWeapon},
    {"store_prop_str", StoreLayer::kPropTabTag, &StoreLayer::onBtnProp},
    {"store_gold_str", StoreLayer::kGoldTabTag, &StoreLayer::onBtnExchange},
};

std::string text(const char* key) {
    return KTTextManager::getInstance()->getStringByName(key);
}

plume::Size winSize() {
    return plume::Director::getInstance()->getWinSize();
}

// What a card and its detail panel show for an item.
struct ItemFace {
    const char* picture = "";
    // Keys, not words: the card and the panel look them up through text(). The price is already
    // the text to show.
    const char* nameKey = "";
    const char* infoKey = "";
    std::string price;
    // Stays false for an index outside its table; onItem() then opens no panel.
    bool valid = false;
};

ItemFace faceOf(STORE_ITEM_TYPE type, int index) {
    ItemFace face;
    if (type == STORE_ITEM_TYPE_MONEY) {
        if (index >= 0 && index < static_cast<int>(kGoldPacks.size())) {
            const GoldPack& pack = kGoldPacks[static_cast<std::size_t>(index)];
            face = {pack.picture, pack.nameKey, pack.infoKey, pack.listedPrice, true};
        }
        return face;
    }
    // Whatever is neither money nor a weapon is looked up among the props. The reference binds to
    // the chosen table, so nothing is copied.
    const auto& goods = type == STORE_ITEM_TYPE_WEAPON ? kStoreWeapons : kStoreProps;
    if (index >= 0 && index < static_cast<int>(goods.size())) {
        const StoreGoods& item = goods[static_cast<std::size_t>(index)];
        // The price shown is the price charged, written out.
        face = {item.picture, item.nameKey, item.infoKey, std::to_string(item.price), true};
    }
    return face;
}

// One look of a tab. It gets no call-back of its own, because the toggle that holds both looks
// carries the handler.
plume::MenuItemSprite* tabLook(const char* frame, const std::string& label) {
    return KTButtonUtils::createScaleBtnWithLabel(frame, label, 26.f, kTabTextColor, 0, kTabTextColor,
                                                  {0.5f, 0.5f});
}

} // namespace

// The sheet is named here, ahead of init(), which asks for the store's pictures by frame name.
StoreLayer::StoreLayer() : _sheet(kSheet, kSheetImage) {}

StoreLayer* StoreLayer::create() {
    return plume::createWith<StoreLayer>(&StoreLayer::init);
}

bool StoreLayer::init() {
    if (!KTExitableLayer::init()) {
        return false;
    }
    _background = plume::Sprite::createWithSpriteFrameName("store_bg.png");
    if (_background == nullptr) {
        plume::log("the store has no picture; it does not open");
        return false;
    }
    const plume::Size win = winSize();
    _background->setPosition(win.width * 0.5f, win.height * 0.5f);
    addChild(_background);
    const plume::Size box = _background->getContentSize();
    // In window coordinates, since the touch handlers compare it with touch locations. In a 1024
    // by 768 window it reaches from 197 to 817 across and from 174 to 474 up.
    _listRect = plume::Rect(win.width * 0.5f - 315.f, win.height * 0.5f - 210.f, 620.f, 300.f);

    addTitleAndClose();
    _itemList = plume::ScrollView::create({box.width * 0.9f, box.height * 0.52f});
    _itemList->setPosition(box.width * 0.05f, box.height * 0.12f);
    _itemList->setDirection(plume::ScrollView::Direction::HORIZONTAL);
    _itemList->setScrollBarEnabled(true);
    _itemList->setTouchEnabled(true);
    _background->addChild(_itemList, 1);
    addTabs();
    addTouchNode();
    if (StoreBalance* balance = StoreBalance::create()) {
        balance->setPosition(box.width * kBalancePlace.x, box.height * kBalancePlace.y);
        _background->addChild(balance, 2);
    }

    // Needs both _itemList and _tabMenu, so it comes after they are built. It is called directly
    // rather than through switchTab(), so the store opens on the first tab without a button sound.
    showViewHandler(0);
    popIn();
    PlatformHandler::checkUnfinishedPurchase();
    return true;
}

void StoreLayer::addTitleAndClose() {
    const plume::Size box = _background->getContentSize();
    if (plume::Label* title = KTPanelTitle::create(text("store_title"))) {
        title->setPosition(box.width * 0.5f, box.height * 0.92f);
        _background->addChild(title);
    }
    plume::Menu* menu = plume::Menu::create();
    // With the menu at the background's corner, the button's position below can be given as a
    // fraction of the picture.
    menu->setPosition(0.f, 0.f);
    _background->addChild(menu, 100);
    if (plume::MenuItemSprite* close = KTButtonUtils::createIconBtn(
            "btn_close_nor.png", "btn_close_dow.png", "", [this](plume::Ref* sender) { onClose(sender); })) {
        close->setPosition(box.width * 0.92f, box.height * 0.85f);
        menu->addChild(close);
    }
}

void StoreLayer::addTabs() {
    const plume::Size box = _background->getContentSize();
    _tabMenu = plume::Menu::create();
    // Where the platform offers no store the gold tab is left out, and showViewHandler() refuses
    // tab 2 because it finds no such child.
    const bool goldTab = PlatformHandler::isShowStore();
    for (const Tab& tab : kTabs) {
        if (tab.tag == kGoldTabTag && !goldTab) {
            continue;
        }
        const std::string label = text(tab.textKey);
        // The call-back outlives this loop, so it captures its own copy of the handler.
        auto handler = tab.handler;
        plume::MenuItemToggle* toggle = plume::MenuItemToggle::createWithCallback(
            [this, handler](plume::Ref* sender) { (this->*handler)(sender); },
            tabLook("btn_item_nor.png", label), tabLook("btn_item_dow.png", label));
        if (toggle != nullptr) {
            _tabMenu->addChild(toggle, 0, tab.tag);
        }
    }
    // The restore button joins the row for its layout but gets no tag, so showViewHandler() does
    // not treat it as a tab.
    if (PlatformHandler::isShowRestore()) {
        if (plume::MenuItemSprite* restore = KTButtonUtils::createScaleBtnWithLabel(
                "btn_item_dow.png", text("store_restore_str"), 26.f, kTabTextColor, 0, kTabTextColor,
                {0.5f, 0.5f}, [this](plume::Ref* sender) { onRestore(sender); })) {
            _tabMenu->addChild(restore);
        }
    }
    const float spacing = winSize().width * 30.f / 1024.f;
    _tabMenu->alignItemsHorizontallyWithPadding(spacing);
    // Three tabs and the restore button are wider than the store: the row shrinks to fit inside it.
    float rowWidth = -spacing;
    // The sum started at minus one spacing, which cancels the gap counted after the last item:
    // four items of 200 with gaps of 30 give 4 * 230 - 30 = 890.
    for (const auto& item : _tabMenu->getChildren()) {
        rowWidth += item->getContentSize().width + spacing;
    }
    // In a store 900 wide the row may take 810, so a row of 890 is scaled to 810 / 890, about
    // 0.91. A row that fits keeps its size.
    if (rowWidth > box.width * kTabRowShare) {
        // About the row's middle, which is the menu's origin.
        _tabMenu->setAnchorPoint({0.f, 0.f});
        _tabMenu->setScale(box.width * kTabRowShare / rowWidth);
    }
    _tabMenu->setPosition(box.width * 0.5f, box.height * 0.745f);
    _background->addChild(_tabMenu);
}

// The cards' own listener: above the list and its cards, it sees each touch first and lets it on to
// the list, which scrolls.
void StoreLayer::addTouchNode() {
    plume::Node* touchNode = plume::Node::create();
    addChild(touchNode, kTouchNodeZ);
    auto* listener = plume::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](plume::Touch* touch, plume::Event* event) {
        return onTouchBeganHandler(touch, event);
    };
    listener->onTouchMoved = [this](plume::Touch* touch, plume::Event* event) {
        onTouchMovedHandler(touch, event);
    };
    listener->onTouchEnded = [this](plume::Touch* touch, plume::Event* event) {
        onTouchEndedHandler(touch, event);
    };
    listener->onTouchCancelled = [this](plume::Touch* touch, plume::Event* event) {
        onTouchCancelledHandler(touch, event);
    };
    plume::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                 touchNode);
}

// Puts one tab on show and rebuilds the list from nothing: toggles first, then the old cards out,
// the inner width set, and the new cards in. A number outside 0 to 2 changes nothing.
void StoreLayer::showViewHandler(int tab) {
    if (tab < 0 || tab > 2 || (tab == 2 && !_tabMenu->getChildByTag(kGoldTabTag))) {
        return;
    }
    _shownTab = tab;
    // A toggle flips its own look when tapped, so each is set outright; otherwise a second tap on
    // the open tab would show it as closed.
    for (int i = 0; i < 3; ++i) {
        if (auto* toggle = dynamic_cast<plume::MenuItemToggle*>(_tabMenu->getChildByTag(kTabs[i].tag))) {
            toggle->setSelectedIndex(i == tab ? kShownLook : kHiddenLook);
        }
    }
    // The pressed card goes with the others; a press still held by a finger presses nothing now.
    _itemPressed = false;
    _itemList->removeAllChildren();

    // Made to measure a card; it is not added to the list.
    plume::Sprite* probe = plume::Sprite::createWithSpriteFrameName("item_bg.png");
    const float cardWidth = probe != nullptr ? probe->getContentSize().width : 0.f;
    const auto type = static_cast<STORE_ITEM_TYPE>(tab);
    const int count = type == STORE_ITEM_TYPE_MONEY  ? static_cast<int>(kGoldPacks.size())
                      : type == STORE_ITEM_TYPE_PROP ? static_cast<int>(kStoreProps.size())
                                                     : static_cast<int>(kStoreWeapons.size());
    const plume::Size view = _itemList->getViewSize();
    // At least as wide as the view, so a short row still fills it. Eight cards of 200 need 8 * 1.1
    // * 200 = 1760.
    _itemList->setInnerContainerSize(
        {std::max(view.width, static_cast<float>(count) * kCardPitch * cardWidth), view.height});
    // The new row begins at its first card, wherever the old one had been scrolled to.
    _itemList->setContentOffset({0.f, 0.f});
    for (int i = 0; i < count; ++i) {
        const ItemFace face = faceOf(type, i);
        ToggleItem* card =
            createStoreItem(type, i, type == STORE_ITEM_TYPE_MONEY, face.picture, face.nameKey, face.price);
        if (card != nullptr) {
            // For cards 200 wide the middles lie at 110, 330, 550 and so on: 20 points between
            // neighbours and 10 before the first.
            card->setPosition(cardWidth * (kCardPitch / 2.f + kCardPitch * static_cast<float>(i)),
                              view.height * 0.5f);
            _itemList->addChild(card);
        }
    }
}

ToggleItem* StoreLayer::createStoreItem(STORE_ITEM_TYPE type, int index, bool isMoney,
                                        const std::string& picture, const std::string& nameKey,
                                        const std::string& priceText) {
    plume::Sprite* normal = plume::Sprite::createWithSpriteFrameName("item_bg.png");
    // The card keeps its index and type; onItem(), markOwned() and showBought() use that pair to
    // tell which goods it stands for.
    ToggleItem* card =
        ToggleItem::create(index, normal, plume::Sprite::createWithSpriteFrameName("item_bg_dow.png"), type);
    if (card == nullptr) {
        return nullptr;
    }
    card->setTouchedCallback(this, &StoreLayer::onItem);
    const plume::Size size = normal->getContentSize();
    if (plume::Sprite* shown = plume::Sprite::createWithSpriteFrameName(picture)) {
        // Positions on the card count from its middle, not from a corner, so negative values lie
        // to the left or below.
        shown->setPosition(0.f, size.height * 0.02f);
        card->addChild(shown);
    }
    if (plume::Label* name =
            KTLabelUtils::createLabelWithFontSizeAndColor(text(nameKey.c_str()), 22.f, kCardNameColor)) {
        name->setPosition(0.f, size.height * 0.35f);
        fitLabelToWidth(*name, size.width * kCardNameRoom);
        card->addChild(name);
    }
    if (plume::Sprite* sign =
            plume::Sprite::createWithSpriteFrameName(isMoney ? "sign_money.png" : "sign_gold.png")) {
        sign->setPosition(-size.width * 0.2f, -size.height * 0.35f);
        card->addChild(sign, 0, kPriceSignTag);
    }
    if (plume::Label* price = KTLabelUtils::createLabelWithSizeColorAndOutline(
            priceText, 22.f, kCardPriceColor, 1, kCardPriceOutline)) {
        // Anchored at its left edge, so a longer price grows away from the sign. On a card 200
        // wide the sign's middle is at -40 and the price starts at -20.
        price->setAnchorPoint({0.f, 0.5f});
        price->setPosition(-size.width * 0.1f, -size.height * 0.35f);
        card->addChild(price, 0, kPriceTag);
    }
    // Comes last, because for an owned cannon it hides the price and sign added above.
    markOwned(card);
    return card;
}

// Brings a card's mark in line with GameData. It runs when the card is made and again after a
// purchase, so it must bear repeating. Gold packs, cannons not owned and props with a count of 0
// end up with no mark.
void StoreLayer::markOwned(ToggleItem* card) {
    const GameData* data = GameData::shareData();
    const int index = card->getIndex();
    std::string mark;
    if (card->getType() == STORE_ITEM_TYPE_WEAPON && index >= 0 && index < kWeaponCount &&
        data->weaponOwned[static_cast<std::size_t>(index)] >= 1) {
        mark = text("store_purchased");
    } else if (card->getType() == STORE_ITEM_TYPE_PROP && index >= 0 && index < kPropCount &&
               data->propCount[static_cast<std::size_t>(index)] > 0) {
        mark = "x" + std::to_string(data->propCount[static_cast<std::size_t>(index)]);
    }
    // The old mark goes first, or a count rising from x2 to x3 would be drawn over itself.
    card->removeChildByTag(kOwnedMarkTag);
    if (mark.empty()) {
        return;
    }
    // The card is laid out around its middle on the picture of an empty card.
    plume::Sprite* probe = plume::Sprite::createWithSpriteFrameName("item_bg.png");
    const plume::Size size = probe != nullptr ? probe->getContentSize() : plume::Size{};
    plume::Label* label =
        KTLabelUtils::createLabelWithSizeColorAndOutline(mark, 22.f, kOwnedColor, 2, kOwnedOutline);
    if (label == nullptr) {
        return;
    }
    if (card->getType() == STORE_ITEM_TYPE_WEAPON) {
        // An owned cannon is not for sale again: its mark takes the price's place.
        for (int tag : {kPriceTag, kPriceSignTag}) {
            // Either child may be absent, as createStoreItem() adds them only when they could be
            // made.
            if (plume::Node* price = card->getChildByTag(tag)) {
                price->setVisible(false);
            }
        }
        label->setPosition(0.f, -size.height * 0.35f);
        fitLabelToWidth(*label, size.width * kCardNameRoom);
    } else {
        // The props in hand, on the picture's upper right.
        label->setAnchorPoint({1.f, 0.5f});
        label->setPosition(size.width * 0.38f, size.height * 0.2f);
    }
    card->addChild(label, 1, kOwnedMarkTag);
}

// Answers a completed purchase in gold: a sound, a fresh mark on the matching card, and a line of
// text that floats up. GameData must already hold the new count, since markOwned() reads it from
// there.
void StoreLayer::showBought(ItemPanel* panel, const char* nameKey) {
    KTSoundEngine::getInstance()->playEffect(kBoughtSound);
    for (const auto& child : _itemList->getContainer()->getChildren()) {
        auto* card = dynamic_cast<ToggleItem*>(child.get());
        // Index alone would not do: cannon 1 and prop 1 share it, so the type is compared too. If
        // another tab is on show by now, no card matches and only the text appears.
        if (card != nullptr && card->getType() == panel->getType() && card->getIndex() == panel->getIndex()) {
            markOwned(card);
        }
    }
    const std::string words =
        KTTools::getFormattedString(text("store_bought").c_str(), text(nameKey).c_str());
    plume::Label* label =
        KTLabelUtils::createLabelWithSizeColorAndOutline(words, 30.f, kBoughtColor, 2, kBoughtOutline);
    if (label == nullptr) {
        return;
    }
    const plume::Size win = winSize();
    label->setPosition(win.width * 0.5f, win.height * 0.62f);
    fitLabelToWidth(*label, win.width * 0.6f);
    label->setCascadeOpacityEnabled(true);
    // One step above the detail panel, so the words are not covered by it.
    addChild(label, kItemPanelZ + 1);
    // The text rises 70 points in 1.4 seconds, stays solid for the first 0.84, fades over the
    // remaining 0.56, and then removes itself.
    label->runAction(plume::Sequence::create(
        plume::Spawn::create(plume::MoveBy::create(kBoughtSeconds, {0.f, kBoughtRise}),
                             plume::Sequence::create(plume::DelayTime::create(kBoughtSeconds * 0.6f),
                                                     plume::FadeOut::create(kBoughtSeconds * 0.4f))),
        plume::RemoveSelf::create()));
}

void StoreLayer::onBtnWeapon(plume::Ref*) {
    switchTab(0);
}

void StoreLayer::onBtnProp(plume::Ref*) {
    switchTab(1);
}

void StoreLayer::onBtnExchange(plume::Ref*) {
    switchTab(2);
}

// The shared path of the three tab buttons. While the store is closing, the list is left as it is
// and no sound plays.
void StoreLayer::switchTab(int tab) {
    if (quitting) {
        return;
    }
    KTSoundEngine::getInstance()->playEffect(kSoundIn);
    showViewHandler(tab);
}

void StoreLayer::onRestore(plume::Ref*) {
    if (quitting) {
        return;
    }
    PlatformHandler::restoreItem();
}

void StoreLayer::onClose(plume::Ref*) {
    closeWithSound();
}

void StoreLayer::onExit() {
    // Whether closed by its button, by the back key or with purchases made while it shrank, the store
    // keeps what was bought the moment it leaves.
    if (quitting) {
        GameData::shareData()->saveNecessaryData();
    }
    KTExitableLayer::onExit();
}

// Null when no child carries the tag. The panel found may be one that is already closing, so
// onItem() asks isQuitting() as well.
ItemPanel* StoreLayer::getItemPanel() const {
    return dynamic_cast<ItemPanel*>(getChildByTag(kItemPanelTag));
}

void StoreLayer::onItem(ToggleItem* card) {
    if (quitting || card == nullptr) {
        return;
    }
    // One open panel at a time; a panel on its way out does not hold up the next card.
    if (ItemPanel* open = getItemPanel(); open != nullptr && !open->isQuitting()) {
        return;
    }
    const ItemFace face = faceOf(card->getType(), card->getIndex());
    if (!face.valid) {
        return;
    }
    KTSoundEngine::getInstance()->playEffect(kSoundIn);
    ItemPanel* panel = ItemPanel::createWithContent(
        card->getType(), card->getIndex(), face.picture, text(face.nameKey), text(face.infoKey), face.price,
        this, &StoreLayer::onPurchaseItem, card->getType() == STORE_ITEM_TYPE_MONEY);
    if (panel == nullptr) {
        return;
    }
    // The lookup by tag finds one child. If the closing panel kept the tag, getItemPanel() could
    // return it in place of the new one, and a further card would open a panel on top.
    if (ItemPanel* closing = getItemPanel()) {
        // Only the panel on show carries the tag.
        closing->setTag(-1);
    }
    const plume::Size win = winSize();
    panel->setPosition(win.width * 0.5f, win.height * 0.3f);
    addChild(panel, kItemPanelZ, kItemPanelTag);
}

// Takes the price first and hands over the goods only if that succeeded; a false result leaves
// owned untouched. owned refers straight into GameData: with once set it becomes 1, otherwise it
// goes up by one, as from 3 to 4.
bool StoreLayer::buyWithGold(int price, int& owned, bool once) {
    GameData* data = GameData::shareData();
    if (!data->reduceMoney(price)) {
        return false;
    }
    owned = once ? 1 : owned + 1;
    return true;
}

// Settles the panel's purchase by type. Each case checks the index before it is used on an array,
// and the early returns leave the data alone and send no notice. quitting is not asked here, so a
// purchase can still go through while the store closes; onExit() then saves it.
void StoreLayer::onPurchaseItem(ItemPanel* panel) {
    if (panel == nullptr) {
        return;
    }
    KTSoundEngine::getInstance()->playEffect(kSoundIn);
    GameData* data = GameData::shareData();
    const int index = panel->getIndex();
    bool bought = false;
    const char* nameKey = "";
    switch (panel->getType()) {
    case STORE_ITEM_TYPE_WEAPON: {
        if (index < 0 || index >= kWeaponCount) {
            return;
        }
        int& owned = data->weaponOwned[static_cast<std::size_t>(index)];
        if (owned >= 1) {
            // Owning a cannon twice buys nothing; it is not charged again.
            return;
        }
        // The price comes from the same table entry that faceOf() wrote on the card.
        bought = buyWithGold(kStoreWeapons[static_cast<std::size_t>(index)].price, owned, true);
        nameKey = kStoreWeapons[static_cast<std::size_t>(index)].nameKey;
        break;
    }
    case STORE_ITEM_TYPE_PROP: {
        if (index < 0 || index >= kPropCount) {
            return;
        }
        int& count = data->propCount[static_cast<std::size_t>(index)];
        if (count >= kSavedCounterLimit) {
            // The save could not keep one more: it would be paid for and lost at the next start.
            plume::log("prop %d is at its largest count; nothing is bought", index);
            return;
        }
        bought = buyWithGold(kStoreProps[static_cast<std::size_t>(index)].price, count, false);
        nameKey = kStoreProps[static_cast<std::size_t>(index)].nameKey;
        break;
    }
    case STORE_ITEM_TYPE_MONEY: {
        if (index < 0 || index >= static_cast<int>(kGoldPacks.size())) {
            return;
        }
        plume::Scene* running = plume::Director::getInstance()->getRunningScene();
        // The waiting layer on the running scene serves as the sign that a purchase is under way.
        if (running != nullptr && running->getChildByTag(KTWaitingLayer::kPurchaseWaitingTag) != nullptr) {
            // One purchase at a time: the platform answers each one.
            return;
        }
        // The waiting goes up before the platform is asked, so it is in place however quickly the
        // answer comes.
        GameFlow::get().showPurchaseWaiting();
        PlatformHandler::purchaseItemByIndex(index);
        break;
    }
    }
    // Sent after a refused payment too; StoreBalance, for one, ignores a notice that leaves the
    // gold unchanged. For a gold pack bought stays false, since the purchase has merely been
    // requested.
    data->dataChanged();
    if (bought) {
        showBought(panel, nameKey);
    }
}

// Offers the touch to the cards in turn and stops at the first that takes it, so one touch presses
// at most one card.
bool StoreLayer::pressCard(plume::Touch* touch) {
    for (const auto& child : _itemList->getContainer()->getChildren()) {
        if (auto* card = dynamic_cast<ToggleItem*>(child.get());
            card != nullptr && card->onTouchBeganHandler(touch)) {
            return true;
        }
    }
    return false;
}

bool StoreLayer::onTouchBeganHandler(plume::Touch* touch, plume::Event*) {
    // Every touch is the store's; only one that begins inside the list, while no other is held, may
    // press a card. The panel's own listener asks again for the same touch and is simply told yes.
    if (touch == nullptr || (_touchActive && touch->getId() == _activeTouchId)) {
        return true;
    }
    const plume::Vec2 at = touch->getLocation();
    if (quitting || _touchActive || _itemPressed || !_listRect.containsPoint(at)) {
        return true;
    }
    // The finger is remembered even when it hits no card, so a second finger cannot press one
    // until the first has lifted or been cancelled.
    _touchActive = true;
    _activeTouchId = touch->getId();
    _touchStartX = at.x;
    _itemPressed = pressCard(touch);
    return true;
}

void StoreLayer::onTouchMovedHandler(plume::Touch* touch, plume::Event*) {
    if (touch == nullptr || !_touchActive || touch->getId() != _activeTouchId) {
        return;
    }
    // Only sideways movement counts, as the list scrolls that way. A press begun at x 300 still
    // holds at 309 and is given up at 310 or 290; moving back does not restore it.
    if (_itemPressed && std::fabs(touch->getLocation().x - _touchStartX) >= kScrollSlop) {
        _itemPressed = false;
        itemTouchEndHandle();
    }
}

void StoreLayer::onTouchEndedHandler(plume::Touch* touch, plume::Event*) {
    if (touch == nullptr || !_touchActive || touch->getId() != _activeTouchId) {
        return;
    }
    _touchActive = false;
    // The press has already become a scroll, missed the cards or been dropped by a change of tab,
    // so there is nothing to release.
    if (!_itemPressed) {
        return;
    }
    // A finger that slid off the list lets the card go without opening it.
    _itemPressed = _listRect.containsPoint(touch->getLocation());
    itemTouchEndHandle();
}

void StoreLayer::onTouchCancelledHandler(plume::Touch* touch, plume::Event*) {
    if (touch == nullptr || !_touchActive || touch->getId() != _activeTouchId) {
        return;
    }
    // A cancelled touch (focus lost, a scene switch) ends the press and opens nothing.
    _touchActive = false;
    _itemPressed = false;
    itemTouchEndHandle();
}

// Releases the pressed card. _itemPressed carries the verdict of the calling handler: true lets
// the card fire its call-back, false merely lets it go.
void StoreLayer::itemTouchEndHandle() {
    const bool fire = _itemPressed;
    // Cleared before the cards are asked, so the state is at rest when onItem() runs from inside
    // the loop.
    _itemPressed = false;
    // The card may open a panel or switch nothing; the list is walked from a copy of its children.
    const auto cards = _itemList->getContainer()->getChildren();
    // The first card to report that it was the pressed one ends the walk.
    for (const auto& child : cards) {
        if (auto* card = dynamic_cast<ToggleItem*>(child.get());
            card != nullptr && card->onTouchEndHandler(fire)) {
            break;
        }
    }
}
