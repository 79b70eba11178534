// ItemPanel.h -- the store's detail panel for one item: picture, name, description, price and the
// buy button (or, for a cannon the player owns, the purchased mark instead).
//
// It claims every touch while open, so the store under it does not react. While on the stage it
// listens to the player's data: the buy button and the mark follow ownership at once, and a prop's
// count label shows the new count with a little hop whenever it grows.
#pragma once

#include "data/KTDataChangeListener.h"
#include "data/KTDataSubscription.h"
#include "hud/StoreTables.h"
#include "toolkit/KTExitableLayer.h"

#include <functional>
#include <string>

namespace plume {
class Label;
class MenuItemSprite;
class Sprite;
} // namespace plume

class ItemPanel : public KTExitableLayer, public KTDataChangeListener {
  public:
    template <typename T>
    static ItemPanel* createWithContent(STORE_ITEM_TYPE type, int index, const std::string& picture,
                                        const std::string& name, const std::string& description,
                                        const std::string& priceText, T* target, void (T::*buy)(ItemPanel*),
                                        bool isMoney) {
        return plume::createWith<ItemPanel>(
            &ItemPanel::initWithContent, type, index, picture, name, description, priceText,
            BuyCallback([target, buy](ItemPanel* panel) { (target->*buy)(panel); }), isMoney);
    }

    void onCloseCallback(plume::Ref* sender);
    void onBuyCallback(plume::Ref* sender);
    void datachangeHandler() override;
    void onEnter() override;
    void onExit() override;

    STORE_ITEM_TYPE getType() const { return _type; }
    int getIndex() const { return _index; }
    plume::MenuItemSprite* getBuyButton() const { return _buyButton; }
    plume::Sprite* getPurchasedMark() const { return _purchasedMark; }
    plume::Label* getCountLabel() const { return _countLabel; }

  protected:
    ItemPanel() = default;

  private:
    using BuyCallback = std::function<void(ItemPanel*)>;
    bool initWithContent(STORE_ITEM_TYPE type, int index, const std::string& picture, const std::string& name,
                         const std::string& description, const std::string& priceText, BuyCallback buy,
                         bool isMoney);
    void addTexts(plume::Sprite* background, const std::string& name, const std::string& description,
                  const std::string& priceText, bool isMoney);
    void addButtons(plume::Sprite* background);

    plume::MenuItemSprite* _buyButton = nullptr; // children, held by the child list
    plume::Sprite* _purchasedMark = nullptr;
    plume::Label* _countLabel = nullptr;
    int _shownCount = 0;
    int _index = 0;
    STORE_ITEM_TYPE _type = STORE_ITEM_TYPE_WEAPON;
    BuyCallback _buy;
    KTDataSubscription _dataListening; // on the data listener list while on the stage
};
