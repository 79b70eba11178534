// StoreLayer.h -- the store: cannons and props bought with gold and, where the platform sells them,
// gold packs bought with money; each tab a sideways-scrolling row of cards, each card opening its
// detail panel (ItemPanel) with the buy button. The player's gold shows under the cards, each card
// marks what the player has (an owned cannon, the props in hand), and a purchase is heard and seen.
//
// The open store claims every touch; only its own controls act on them. One touch at a time may press
// a card: a touch that begins on it inside the list; moving 10 points sideways (the list scrolls instead),
// lifting the finger outside the list, or a cancelled touch lets it go without opening it. Purchases are kept
// on disk when the store leaves the stage, however it was closed.
#pragma once

#include "hud/StoreTables.h"
#include "toolkit/KTExitableLayer.h"
#include "toolkit/KTHeldSheet.h"

#include <string>

namespace plume {
class Menu;
class MenuItemToggle;
class ScrollView;
class Sprite;
class Touch;
} // namespace plume

class ItemPanel;
class ToggleItem;

class StoreLayer : public KTExitableLayer {
  public:
    static constexpr int kWeaponTabTag = 10456;
    static constexpr int kPropTabTag = 10457;
    static constexpr int kGoldTabTag = 10458;

    static StoreLayer* create();

    void showViewHandler(int tab);
    void onBtnWeapon(plume::Ref* item);
    void onBtnProp(plume::Ref* item);
    void onBtnExchange(plume::Ref* item);
    void onRestore(plume::Ref* sender);
    void onClose(plume::Ref* sender);
    ToggleItem* createStoreItem(STORE_ITEM_TYPE type, int index, bool isMoney, const std::string& picture,
                                const std::string& nameKey, const std::string& priceText);
    void onItem(ToggleItem* card);
    void onPurchaseItem(ItemPanel* panel);

    bool onTouchBeganHandler(plume::Touch* touch, plume::Event* event) override;
    void onTouchMovedHandler(plume::Touch* touch, plume::Event* event);
    void onTouchEndedHandler(plume::Touch* touch, plume::Event* event);
    void onTouchCancelledHandler(plume::Touch* touch, plume::Event* event);
    void itemTouchEndHandle();

    void onExit() override;

    plume::ScrollView* getItemList() const { return _itemList; }
    plume::Menu* getTabMenu() const { return _tabMenu; }
    plume::Rect getListRect() const { return _listRect; }
    int getShownTab() const { return _shownTab; }
    // The detail panel on show, or null.
    ItemPanel* getItemPanel() const;

  protected:
    StoreLayer();

  private:
    bool init() override;
    void addTitleAndClose();
    void addTabs();
    void addTouchNode();
    bool pressCard(plume::Touch* touch);
    // A tab pressed by the player: the click, then the tab, unless the store is closing.
    void switchTab(int tab);
    // True when the gold was there and the item is the player's.
    bool buyWithGold(int price, int& owned, bool once);
    // The card says what the player has: "Owned" for a cannon, the count of a prop.
    void markOwned(ToggleItem* card);
    // A purchase is seen: its sound, the card's mark, and the words rising over the panel.
    void showBought(ItemPanel* panel, const char* nameKey);

    KTHeldSheet _sheet;                   // the panel's own art, for as long as it is open
    plume::Sprite* _background = nullptr; // children, held by the child list
    plume::Menu* _tabMenu = nullptr;
    plume::ScrollView* _itemList = nullptr;
    plume::Rect _listRect;
    bool _touchActive = false;
    int _activeTouchId = 0;
    bool _itemPressed = false;
    float _touchStartX = 0.f;
    int _shownTab = -1;
};
