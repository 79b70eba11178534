// The store: prices shown and charged, refused purchases, how cards are pressed, every way of
// closing keeping the purchases, the gold packs of a platform that sells them, and no touch through
// the open store reaching the field.
#include "hud/StoreLayer.h"

#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "data/GameData.h"
#include "data/KTTools.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/ScrollView.h"
#include "engine/core/scene/Sprite.h"
#include "field/GameMainLayer.h"
#include "hud/GameBottomLayer.h"
#include "hud/ItemPanel.h"
#include "hud/StoreBalance.h"
#include "hud/ToggleItem.h"
#include "menus/MenuLayer.h"
#include "support/ChildrenOf.h"
#include "support/GameHarness.h"
#include "support/HuntingField.h"
#include "support/PanelProbe.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/KTWaitingLayer.h"
#include "toolkit/PromptLayer.h"
#include "toolkit/ShownTexts.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using plumewing::test::GameHarness;
using plumewing::test::openPanel;
using plumewing::test::screenCentre;

// The price a card or a detail panel shows: its own label made of digits only.
std::string priceShown(const plume::Node* node) {
    for (const auto& child : node->getChildren()) {
        const auto* label = dynamic_cast<const plume::Label*>(child.get());
        // std::all_of is true for an empty range, so without the check for empty text a blank
        // label would pass for a price.
        if (label != nullptr && !label->getString().empty() &&
            std::all_of(label->getString().begin(), label->getString().end(), ::isdigit)) {
            return label->getString();
        }
    }
    // Empty text means that no price is shown, which is what the gold pack cards are expected to
    // give.
    return {};
}

// The detail panel's price label is a child of this sprite and not of the panel, so priceShown has
// to be given the sprite.
plume::Sprite* backgroundOf(ItemPanel* panel) {
    return plume::test::firstChildOf<plume::Sprite>(panel);
}

// Gives a number and not a yes or no, so that a test can tell a new prompt from one that an
// earlier case left open.
int openPrompts() {
    return static_cast<int>(
        plume::test::childrenOf<PromptLayer>(plume::Director::getInstance()->getRunningScene()).size());
}

unsigned gold() {
    return GameData::shareData()->gold.getValue();
}

// The balance is held wrapped in KTEncryptData, so a plain number is wrapped here and unwrapped
// again by gold().
void setGold(unsigned amount) {
    GameData::shareData()->gold = KTEncryptData(amount);
}

class Store : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(game.launch()); }

    // The store over the menu, popped in, on `tab`.
    StoreLayer* openStore(int tab = 0) {
        // Adds the store straight to the scene, with the depth and overlay tag given here, so the
        // tests do not depend on the menu's buttons.
        plume::Director::getInstance()->getRunningScene()->addChild(StoreLayer::create(), 5,
                                                                    KTExitableLayer::kOverlayTag);
        game.advanceSeconds(0.6);
        StoreLayer* store = openPanel<StoreLayer>();
        EXPECT_NE(store, nullptr);
        // The store opens on tab 0, so only another tab needs switching to.
        if (store != nullptr && tab != 0) {
            store->showViewHandler(tab);
        }
        return store;
    }
    // Finds a card by its own index, not by its place among the children. Tests call it afresh
    // after a tab switch, because the cards shown before are gone by then and a kept pointer would
    // dangle.
    static ToggleItem* card(StoreLayer* store, int index) {
        for (const auto& child : store->getItemList()->getContainer()->getChildren()) {
            auto* item = dynamic_cast<ToggleItem*>(child.get());
            if (item != nullptr && item->getIndex() == index) {
                return item;
            }
        }
        return nullptr;
    }
    // The detail panel of a card, popped in.
    ItemPanel* openItem(StoreLayer* store, int index) {
        // Goes to the store's handler directly, leaving out the touch handling that
        // ACardOpensOnlyOnATapThatStayedOnIt covers.
        store->onItem(card(store, index));
        game.advanceSeconds(0.6);
        return store->getItemPanel();
    }
    // Needs an open detail panel, as the pointer is used unchecked. After the wait the store holds
    // no item panel, so the next one can be opened.
    void closeItem(StoreLayer* store) {
        store->getItemPanel()->onCloseCallback(nullptr);
        game.advanceSeconds(0.6);
    }

    GameHarness game;
};

// An achievement earned while shopping (the first cannon bought), or just before the store opens
// (the reward video that paid it), rests where it hides none of the store's words: the cards' names,
// prices and marks, the tabs, the title and the balance.
class StoreToast : public Store, public ::testing::WithParamInterface<bool> {};

// The toast is raised either before or after the store opens, then its box at rest is compared
// with the box of every text the store shows.
TEST_P(StoreToast, TheAchievementToastRestsClearOfTheStoresWords) {
    const bool earnedBeforeTheStoreOpened = GetParam();
    game.advanceSeconds(1.0);
    MenuLayer* menu = plume::test::firstChildOf<MenuLayer>(plume::Director::getInstance()->getRunningScene());
    ASSERT_NE(menu, nullptr);
    if (earnedBeforeTheStoreOpened) {
        GameLogic::getInstance()->showAchievement(3);
        game.advanceSeconds(0.3);
    }
    menu->storeCallback(nullptr);
    game.advanceSeconds(1.0);
    StoreLayer* store = openPanel<StoreLayer>();
    ASSERT_NE(store, nullptr);
    const std::vector<plume::Rect> words = shownTextBoxes(*store, 0.f);
    // An empty list would let the loop below pass without comparing anything, so a fair number of
    // boxes is demanded first.
    ASSERT_GT(words.size(), 8u);
    if (!earnedBeforeTheStoreOpened) {
        GameLogic::getInstance()->showAchievement(3);
    }
    // Gives the toast time to reach its resting place; its box on the way in is not what is
    // judged.
    game.advanceSeconds(1.6);
    plume::Sprite* toast = nullptr;
    for (const auto& child : plume::Director::getInstance()->getRunningScene()->getChildren()) {
        // The toast has no name or tag to ask for here, so it is recognised as a sprite at depth
        // 20 directly under the scene.
        if (auto* sprite = dynamic_cast<plume::Sprite*>(child.get());
            sprite && sprite->getLocalZOrder() == 20) {
            toast = sprite;
        }
    }
    ASSERT_NE(toast, nullptr);
    // The rectangle from the toast's own origin to its content size is turned into screen
    // coordinates, the same ones the word boxes are in.
    const plume::Rect box = boxOnScreen(*toast, {{}, toast->getContentSize()}, 0.f);
    EXPECT_GE(box.getMinY(), 0.f);
    EXPECT_LE(box.getMaxY(), 640.f);
    for (const plume::Rect& word : words) {
        EXPECT_FALSE(box.intersectsRect(word))
            << "covers the words at " << word.getMinX() << "," << word.getMinY();
    }
}

// Runs the test twice, with false and with true.
INSTANTIATE_TEST_SUITE_P(EarnedBeforeTheStoreOpened, StoreToast, ::testing::Bool());

TEST_F(Store, EveryCardChargesThePriceItShowsAndTheExactPriceLeavesNothing) {
    GameData* data = GameData::shareData();
    // An owned cannon shows its mark in place of a price and cannot be bought again, so all five
    // are made unowned first.
    data->weaponOwned.fill(0);
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    // Tab 0 holds the cannons and tab 1 the props, five cards on each.
    for (int tab : {0, 1}) {
        store->showViewHandler(tab);
        for (int i = 0; i < 5; ++i) {
            const std::string onCard = priceShown(card(store, i));
            ItemPanel* panel = openItem(store, i);
            ASSERT_NE(panel, nullptr) << tab << "/" << i;
            EXPECT_EQ(priceShown(backgroundOf(panel)), onCard) << tab << "/" << i;
            ASSERT_FALSE(onCard.empty()) << tab << "/" << i;
            const unsigned price = static_cast<unsigned>(std::stoul(onCard));
            // Holding exactly the price checks both directions: a higher charge would be refused
            // and a lower one would leave gold over. For the card that shows 100000 the balance is
            // set to 100000 and has to end at 0.
            setGold(price);
            const int countBefore = data->propCount[static_cast<std::size_t>(i)];
            panel->onBuyCallback(nullptr);
            EXPECT_EQ(gold(), 0u) << tab << "/" << i << ": shows " << onCard;
            if (tab == 0) {
                EXPECT_EQ(data->weaponOwned[static_cast<std::size_t>(i)], 1) << i;
            } else {
                EXPECT_EQ(data->propCount[static_cast<std::size_t>(i)], countBefore + 1) << i;
            }
            closeItem(store);
        }
    }
    // The loop ended on tab 1, so index 4 is a prop here. The same index names a cannon after the
    // switch below.
    EXPECT_EQ(priceShown(card(store, 4)), "100") << "the net volley";
    store->showViewHandler(0);
    EXPECT_EQ(priceShown(card(store, 4)), "100000") << "the lightning cannon is listed at what it costs";
    // Every purchase above was covered by the balance, so the lack-of-gold prompt must not have
    // appeared once.
    EXPECT_EQ(openPrompts(), 0);
}

TEST_F(Store, ACardNameTooLongForItsCardIsDrawnSmallerInsideIt) {
    // Only the first cannon gets a long name, and it is in place before the store builds its
    // cards. The second card keeps its usual name and shows that a fitting one is left at full
    // size.
    game.writeTextFile("ktgameinfo_en.plist", {{"weapon_name_0", "Canon éclaireur des grands vents"}});
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    // Takes the first label that is not the price. On a card without a price nothing is ruled out,
    // so this relies on the name coming before the card's other labels.
    auto nameOf = [](ToggleItem* item) -> plume::Label* {
        for (const auto& child : item->getChildren()) {
            if (auto* label = dynamic_cast<plume::Label*>(child.get());
                label && priceShown(item) != label->getString()) {
                return label;
            }
        }
        return nullptr;
    };
    struct Case {
        int index;
        bool shrinks;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.index);
        ToggleItem* item = card(store, c.index);
        ASSERT_NE(item, nullptr);
        plume::Label* name = nameOf(item);
        ASSERT_NE(name, nullptr);
        // The bounding box is in the card's coordinates and includes the label's scale. A middle
        // at x 0 is therefore the card's own origin, and the width is the one really drawn.
        const plume::Rect box = name->getBoundingBox();
        // Measured from the card's background frame, so the limit follows the artwork. The name
        // may fill at most 85 percent of it.
        const float cardWidth =
            plume::Sprite::createWithSpriteFrameName("item_bg.png")->getContentSize().width;
        EXPECT_LE(box.size.width, cardWidth * 0.85f) << name->getString();
        EXPECT_FLOAT_EQ(box.getMidX(), 0.f) << "centred on the card";
        EXPECT_EQ(name->getScale() < 1.f, c.shrinks);
    }
}

TEST_F(Store, APurchaseThatCannotBeMadeChangesNothing) {
    struct Case {
        const char* name;
        int tab;
        int index;
        unsigned gold;
        std::function<void(GameData*)> prepare;
        bool prompt; // the lack-of-gold prompt
    };
    // The two gold cases sit one below the price: 99999 against 100000 and 349 against 350. The
    // other two have gold to spare and must be refused for another reason, without a prompt about
    // gold.
    const Case cases[] = {
        {"lightning cannon one gold short", 0, 4, 99999, [](GameData*) {}, true},
        {"prop one gold short", 1, 3, 349, [](GameData*) {}, true},
        {"cannon already owned", 0, 0, 5000, [](GameData*) {}, false},
        {"prop at its largest stored count", 1, 0, 5000,
         [](GameData* d) { d->propCount[0] = kSavedCounterLimit; }, false},
    };
    for (const Case& c : cases) {
        StoreLayer* store = openStore(c.tab);
        ASSERT_NE(store, nullptr) << c.name;
        GameData* data = GameData::shareData();
        // Runs before the detail panel is opened, so the panel is built from the prepared state.
        c.prepare(data);
        setGold(c.gold);
        // Copies of both arrays, taken after prepare and before the presses, so that a change to
        // any item shows and not just to the one pressed.
        const auto owned = data->weaponOwned;
        const auto props = data->propCount;
        ItemPanel* panel = openItem(store, c.index);
        ASSERT_NE(panel, nullptr) << c.name;
        const int prompts = openPrompts();
        panel->onBuyCallback(nullptr);
        // Pressed again because a refusal must leave the panel in a state that refuses the next
        // press as well.
        panel->onBuyCallback(nullptr);
        EXPECT_EQ(gold(), c.gold) << c.name;
        EXPECT_EQ(data->weaponOwned, owned) << c.name;
        EXPECT_EQ(data->propCount, props) << c.name;
        // Compared with the count before the presses, since a prompt from an earlier case may
        // still be on the scene.
        EXPECT_EQ(openPrompts() > prompts, c.prompt) << c.name;
        // Closes the store while its detail panel is still open, so the next case starts with a
        // new store.
        store->onClose(nullptr);
        game.advanceSeconds(0.6);
    }
}

TEST_F(Store, TheLargestBalanceBuysAndTheDetailPanelFollowsOwnershipAndCounts) {
    // The largest value an unsigned balance can hold. Read as a signed int it would be negative
    // and seem too small for any price.
    setGold(UINT_MAX);
    StoreLayer* store = openStore(1);
    ASSERT_NE(store, nullptr);
    ItemPanel* prop = openItem(store, 3);
    ASSERT_NE(prop, nullptr);
    ASSERT_NE(prop->getCountLabel(), nullptr);
    EXPECT_EQ(prop->getCountLabel()->getString(), "4");
    const float rest = prop->getCountLabel()->getPositionY();
    // The balance stays far above the price, so both purchases go through and the count rises from
    // 4 to 6.
    prop->onBuyCallback(nullptr);
    game.advanceSeconds(0.15);
    EXPECT_GT(prop->getCountLabel()->getPositionY(), rest) << "the count hops";
    // Bought again in the middle of the hop. A new hop that took the current height as its base
    // would come to rest too high, which the check after the wait would catch.
    prop->onBuyCallback(nullptr);
    EXPECT_EQ(prop->getCountLabel()->getString(), "6");
    game.advanceSeconds(0.4);
    EXPECT_FLOAT_EQ(prop->getCountLabel()->getPositionY(), rest) << "and lands where it was";
    // Two props at 350 each.
    EXPECT_EQ(gold(), UINT_MAX - 700u);
    closeItem(store);

    store->showViewHandler(0);
    // This cannon is owned from the launch on, so nothing is prepared here; index 2 below is not
    // yet owned and offers the button.
    ItemPanel* owned = openItem(store, 0);
    ASSERT_NE(owned, nullptr);
    EXPECT_FALSE(owned->getBuyButton()->isVisible()) << "an owned cannon shows the mark at once";
    EXPECT_TRUE(owned->getPurchasedMark()->isVisible());
    closeItem(store);
    ItemPanel* cannon = openItem(store, 2);
    ASSERT_NE(cannon, nullptr);
    EXPECT_TRUE(cannon->getBuyButton()->isVisible());
    EXPECT_FALSE(cannon->getPurchasedMark()->isVisible());
    cannon->onBuyCallback(nullptr);
    // Checked without a frame in between: the button gives way to the mark within the purchase
    // call, leaving no moment for a second press.
    EXPECT_FALSE(cannon->getBuyButton()->isVisible());
    EXPECT_TRUE(cannon->getPurchasedMark()->isVisible());
}

TEST_F(Store, ACardOpensOnlyOnATapThatStayedOnIt) {
    struct Case {
        const char* name;
        std::function<void(GameHarness&, plume::Vec2 onCard)> gesture;
        bool opens;
    };
    // The sideways pair marks the limit from both sides: a drag of 9 points still counts as a tap,
    // one of 10 does not. The cancelled touch never ends normally, so the card has to be let go on
    // that path too.
    const Case cases[] = {
        {"tap", [](GameHarness& g, plume::Vec2 at) { g.tap(at); }, true},
        {"9 points sideways",
         [](GameHarness& g, plume::Vec2 at) {
             g.engine().drag(at, at + plume::Vec2{9.f, 0.f});
         },
         true},
        {"10 points sideways",
         [](GameHarness& g, plume::Vec2 at) {
             g.engine().drag(at, at + plume::Vec2{10.f, 0.f});
         },
         false},
        {"down and off the list",
         [](GameHarness& g, plume::Vec2 at) {
             g.engine().drag(at, {at.x, 40.f});
         },
         false},
        {"cancelled",
         [](GameHarness& g, plume::Vec2 at) {
             g.engine().touchBegan(0, at);
             // A frame passes between the touch and its cancelling, so the card has had time to
             // react to the press.
             g.stepFrames(1);
             g.engine().touchCancelled(0, at);
         },
         false},
    };
    for (const Case& c : cases) {
        StoreLayer* store = openStore();
        ASSERT_NE(store, nullptr) << c.name;
        const plume::Vec2 at = screenCentre(card(store, 1));
        // If the card's centre lay outside the list, the cases that must not open anything would
        // pass for the wrong reason.
        ASSERT_TRUE(store->getListRect().containsPoint(at)) << c.name;
        c.gesture(game, at);
        game.advanceSeconds(0.6);
        EXPECT_EQ(store->getItemPanel() != nullptr, c.opens) << c.name;
        EXPECT_FALSE(card(store, 1)->isPressed()) << c.name << ": the card stays pressed";
        if (store->getItemPanel() != nullptr) {
            closeItem(store);
        }
        // Whatever happened, the next tap opens a card.
        game.tap(screenCentre(card(store, 0)));
        game.advanceSeconds(0.6);
        ASSERT_NE(store->getItemPanel(), nullptr) << c.name << ": no card can be pressed any more";
        // The gesture was made on card 1 and this tap on card 0, so a press left over from the
        // gesture would show as the wrong index.
        EXPECT_EQ(store->getItemPanel()->getIndex(), 0) << c.name;
        closeItem(store);
        store->onClose(nullptr);
        game.advanceSeconds(0.6);
    }
}

TEST_F(Store, ASecondFingerSwitchingTabsUnderAPressedCardLeavesNothingStuck) {
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    // Kept as a point and not as a card, because the tab switch replaces the card while the finger
    // is still down.
    const plume::Vec2 onCard = screenCentre(card(store, 1));
    game.engine().touchBegan(0, onCard);
    ASSERT_TRUE(card(store, 1)->isPressed());
    plume::Node* propTab = store->getTabMenu()->getChildByTag(StoreLayer::kPropTabTag);
    ASSERT_NE(propTab, nullptr);
    // Pointer 1 taps the tab while pointer 0 still holds the card, so the two touches overlap.
    game.engine().tap(screenCentre(propTab), 1);
    EXPECT_EQ(store->getShownTab(), 1);
    // The finger lifts where a prop card now lies. That card never saw the touch begin, so it must
    // not open either.
    game.engine().touchEnded(0, onCard);
    game.advanceSeconds(0.6);
    EXPECT_EQ(store->getItemPanel(), nullptr) << "the card the finger held has gone";
    game.tap(onCard);
    game.advanceSeconds(0.6);
    ASSERT_NE(store->getItemPanel(), nullptr);
    // The fresh tap lands on the same spot and has to open the prop now shown there, not the
    // cannon pressed at first.
    EXPECT_EQ(store->getItemPanel()->getType(), STORE_ITEM_TYPE_PROP);
}

TEST_F(Store, EveryWayOfClosingKeepsThePurchasesOnDisk) {
    struct Case {
        const char* name;
        // Each case both buys and closes, in its own order, and bought says how many props have to
        // survive.
        std::function<void(GameHarness&, StoreLayer*, ItemPanel*)> closeAndBuy;
        int bought;
    };
    // The last case buys after the close was asked for. A store that saved only at that moment
    // would lose both props, so the saving has to cover what is bought during the shrinking.
    const Case cases[] = {
        {"close button",
         [](GameHarness&, StoreLayer* s, ItemPanel* p) {
             p->onBuyCallback(nullptr);
             s->onClose(nullptr);
         },
         1},
        {"back key",
         [](GameHarness& g, StoreLayer*, ItemPanel* p) {
             p->onBuyCallback(nullptr);
             // The card's panel lies on top and closes first, then the store.
             g.pressBack();
             g.advanceSeconds(0.6);
             g.pressBack();
         },
         1},
        {"bought while it shrinks",
         [](GameHarness& g, StoreLayer* s, ItemPanel* p) {
             s->onClose(nullptr);
             g.advanceSeconds(0.2);
             p->onBuyCallback(nullptr);
             p->onBuyCallback(nullptr);
         },
         2},
    };
    for (const Case& c : cases) {
        StoreLayer* store = openStore(1);
        ASSERT_NE(store, nullptr) << c.name;
        // Read anew in each case: the restart keeps what was saved, so the count already includes
        // the purchases of the cases before.
        const int before = GameData::shareData()->propCount[2];
        ItemPanel* panel = openItem(store, 2);
        ASSERT_NE(panel, nullptr) << c.name;
        c.closeAndBuy(game, store, panel);
        game.advanceSeconds(1.0);
        ASSERT_EQ(openPanel<StoreLayer>(), nullptr) << c.name;
        // A process end without the background transition: only what was saved survives.
        ASSERT_TRUE(game.restart(false)) << c.name;
        EXPECT_EQ(GameData::shareData()->propCount[2], before + c.bought) << c.name;
    }
}

TEST_F(Store, GoldPacksAndRestoreShowOnlyWhereThePlatformSellsAndGoThroughIt) {
    StoreLayer* plain = openStore();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getTabMenu()->getChildrenCount(), 2u) << "no store of the platform's: two tabs";
    // The gold tab is not offered here, so asking for it has to leave the store on tab 0.
    plain->showViewHandler(2);
    EXPECT_EQ(plain->getShownTab(), 0);
    EXPECT_EQ(game.platform().count("checkUnfinishedPurchase"), 0u);
    plain->onClose(nullptr);
    game.advanceSeconds(0.6);

    // From here on the platform answers as one that sells and restores. The store opened before
    // this was built without them, so a new one is opened.
    game.platform().offer("purchaseItemByIndex");
    game.platform().offer("restoreItem");
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getTabMenu()->getChildrenCount(), 4u) << "three tabs and restore";
    const plume::Node* storeBox = store->getTabMenu()->getParent();
    // Both edges are taken through world coordinates, so they can be compared with the tabs
    // whatever offset or scale lies between.
    const float left = storeBox->convertToWorldSpace({0.f, 0.f}).x;
    const float right = storeBox->convertToWorldSpace({storeBox->getContentSize().width, 0.f}).x;
    for (const auto& item : store->getTabMenu()->getChildren()) {
        EXPECT_GE(item->convertToWorldSpace({0.f, 0.f}).x, left) << "a tab sticks out of the store";
        EXPECT_LE(item->convertToWorldSpace({item->getContentSize().width, 0.f}).x, right);
    }
    // The store opened without platform sales asked nothing, so this one call belongs to the
    // second opening.
    EXPECT_EQ(game.platform().count("checkUnfinishedPurchase"), 1u);
    game.tap(screenCentre(store->getTabMenu()->getChildByTag(StoreLayer::kGoldTabTag)));
    ASSERT_EQ(store->getShownTab(), 2);
    EXPECT_EQ(store->getItemList()->getContainer()->getChildrenCount(), 4u);
    EXPECT_EQ(priceShown(card(store, 1)), "") << "packs show the platform's price";

    const unsigned before = gold();
    ItemPanel* pack = openItem(store, 1);
    ASSERT_NE(pack, nullptr);
    pack->onBuyCallback(nullptr);
    pack->onBuyCallback(nullptr);
    ASSERT_EQ(game.platform().count("purchaseItemByIndex"), 1u) << "one purchase while one is under way";
    // The platform is told the pack's index, which is also the index that comes back with the
    // result below.
    EXPECT_EQ(game.platform().last("purchaseItemByIndex")->argument, plume::PlatformArgument(1));
    plume::Scene* running = plume::Director::getInstance()->getRunningScene();
    EXPECT_NE(running->getChildByTag(KTWaitingLayer::kPurchaseWaitingTag), nullptr);
    EXPECT_EQ(gold(), before) << "no gold before the platform answers";

    // Stands in for the platform's answer. It takes the waiting layer down at once and credits the
    // 15000 of pack 1.
    GameLogic::getInstance()->purchaseEndHandler(true, 1);
    EXPECT_EQ(running->getChildByTag(KTWaitingLayer::kPurchaseWaitingTag), nullptr);
    EXPECT_EQ(gold(), before + 15000u);
    // The tab has four packs, so 7 is past the end although the result claims success.
    GameLogic::getInstance()->purchaseEndHandler(true, 7);
    EXPECT_EQ(gold(), before + 15000u) << "a result for a pack that does not exist pays nothing";
}

TEST_F(Store, NoTouchThroughTheOpenStoreReachesTheField) {
    GameScene* scene = plumewing::test::enterHuntingField(game);
    ASSERT_NE(scene, nullptr);
    game.advanceSeconds(1.0);
    scene->getBottomLayer()->goldCallback(nullptr);
    // Pressed twice like an impatient player. The second press must neither close the store nor
    // stack another, which the single back press below would leave open.
    scene->getBottomLayer()->goldCallback(nullptr);
    game.advanceSeconds(0.6);
    StoreLayer* store = openPanel<StoreLayer>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getLocalZOrder(), 1);
    EXPECT_FALSE(scene->isBarShown());
    // A shot costs gold, so an unchanged balance shows that no tap got through; the empty bullet
    // list below says the same from the field's side.
    const unsigned before = gold();
    // Outside the list (the sky, the corners, the title), and on the list between cards.
    for (plume::Vec2 point :
         {plume::Vec2{568.f, 600.f}, plume::Vec2{20.f, 20.f}, plume::Vec2{1100.f, 300.f},
          plume::Vec2{568.f, 560.f}, plume::Vec2{store->getListRect().getMaxX() - 2.f, 120.f}}) {
        game.tap(point);
    }
    game.advanceSeconds(0.3);
    EXPECT_EQ(gold(), before) << "a paid shot went off behind the store";
    EXPECT_TRUE(scene->getMainLayer()->getBullets().empty());

    game.pressBack();
    // The bar is back as soon as closing starts, while the store itself is looked for only after
    // the wait.
    EXPECT_TRUE(scene->isBarShown());
    game.advanceSeconds(1.2);
    EXPECT_EQ(openPanel<StoreLayer>(), nullptr);
    // Proves that the taps above could have fired: without it the test would also pass on a field
    // that never shoots.
    game.tap({568.f, 450.f});
    EXPECT_LT(gold(), before) << "the field fires again once the store has gone";
}

TEST_F(Store, RepeatedPressesAndABackKeyDuringThePopInEachCloseOnce) {
    constexpr const char* kClose = "sound/effect_button_out.wav";
    StoreLayer* store = openStore(1);
    ASSERT_NE(store, nullptr);
    ItemPanel* panel = openItem(store, 0);
    ASSERT_NE(panel, nullptr);
    // Taken after the panel has opened, so only the sounds of the three presses are compared.
    std::size_t closes = game.audio().playCount(kClose);
    for (int press = 0; press < 3; ++press) {
        panel->onCloseCallback(nullptr);
    }
    EXPECT_EQ(game.audio().playCount(kClose), closes + 1);
    game.advanceSeconds(0.6);
    EXPECT_EQ(store->getItemPanel(), nullptr);
    EXPECT_EQ(store->getShownTab(), 1) << "closing the detail panel leaves the store as it was";

    // Counted afresh, because the detail panel's close has already added one.
    closes = game.audio().playCount(kClose);
    for (int press = 0; press < 3; ++press) {
        store->onClose(nullptr);
        // This is the button for the other tab, pressed between the close requests while the store
        // is still on screen.
        store->onBtnWeapon(nullptr);
    }
    EXPECT_EQ(game.audio().playCount(kClose), closes + 1);
    EXPECT_EQ(store->getShownTab(), 1) << "a closing store switches no tab";
    game.advanceSeconds(0.6);

    // Opened and closed by the back key before it has popped in: gone, and what it bought is kept.
    GameData::shareData()->propCount[4] = 9;
    plume::Director::getInstance()->getRunningScene()->addChild(StoreLayer::create(), 5,
                                                                KTExitableLayer::kOverlayTag);
    // Two frames are far too few for the pop-in to end, so the back key meets a store that is
    // still growing.
    game.stepFrames(2);
    game.pressBack();
    // The second press finds the store already closing and must do no harm to that.
    game.pressBack();
    game.advanceSeconds(0.6);
    EXPECT_EQ(openPanel<StoreLayer>(), nullptr);
    // The 9 was written to memory only, so finding it after the restart shows that even this early
    // close saved the data.
    ASSERT_TRUE(game.restart(false));
    EXPECT_EQ(GameData::shareData()->propCount[4], 9);
}

} // namespace

namespace {

std::string textOf(const char* key) {
    return KTTextManager::getInstance()->getStringByName(key);
}

// The labels of a node and its children, as shown.
std::vector<std::string> textsIn(const plume::Node* node) {
    // Goes down the whole tree, each label before its own children. A hidden label is left out but
    // its children are still looked at, and a hidden parent does not hide the labels below it.
    std::vector<std::string> texts;
    for (const auto& child : node->getChildren()) {
        if (const auto* label = dynamic_cast<const plume::Label*>(child.get()); label && label->isVisible()) {
            texts.push_back(label->getString());
        }
        // The returned list lives until the loop ends, so its strings can be moved out and not
        // copied.
        for (std::string& inner : textsIn(child.get())) {
            texts.push_back(std::move(inner));
        }
    }
    return texts;
}

// Compares whole labels, so looking for x1 is not satisfied by x10.
bool shows(const plume::Node* node, const std::string& text) {
    const std::vector<std::string> texts = textsIn(node);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(Store, TheStoreShowsTheGoldMarksWhatIsOwnedAndAPurchaseIsHeardAndSeen) {
    GameData* data = GameData::shareData();
    data->weaponOwned.fill(0);
    // One owned cannon beside unowned ones lets the purchased mark be checked for being there and
    // for being absent.
    data->weaponOwned[0] = 1;
    data->propCount.fill(0);
    setGold(5000);
    StoreLayer* store = openStore();
    // The balance sits inside the store's first child and not directly under the store, so that
    // child is searched.
    StoreBalance* balance = plume::test::firstChildOf<StoreBalance>(store->getChildren().front().get());
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->getShownText(), "5000") << "the bar with the counter is away while the store is open";
    EXPECT_TRUE(shows(card(store, 0), textOf("store_purchased"))) << "the owned cannon says so";
    EXPECT_FALSE(shows(card(store, 0), "1000")) << "and is not offered again";
    EXPECT_FALSE(shows(card(store, 1), textOf("store_purchased")));

    store->showViewHandler(1);
    EXPECT_FALSE(shows(card(store, 2), "x1"));
    ItemPanel* panel = openItem(store, 2);
    ASSERT_NE(panel, nullptr);
    const std::size_t sounds = game.audio().playCount("sound/effect_powerup.wav");
    panel->onBuyCallback(nullptr);
    EXPECT_EQ(game.audio().playCount("sound/effect_powerup.wav"), sounds + 1);
    // The price comes from the same table the store uses, so the check follows a change of prices.
    EXPECT_EQ(balance->getShownText(), std::to_string(5000 - kStoreProps[2].price));
    // The card lies under the open detail panel, yet has to show the new count without the tab
    // being rebuilt by a switch.
    EXPECT_TRUE(shows(card(store, 2), "x1")) << "the card counts the props in hand";
    const std::string words =
        KTTools::getFormattedString(textOf("store_bought").c_str(), textOf(kStoreProps[2].nameKey).c_str());
    EXPECT_TRUE(shows(store, words)) << "the purchase is said";
    game.advanceSeconds(2.0);
    EXPECT_FALSE(shows(store, words)) << "and the words go";

    // Without the gold nothing is said or counted.
    setGold(0);
    // With no gold the press is refused, so the sound count stays where the purchase left it and
    // the card still reads x1.
    panel->onBuyCallback(nullptr);
    EXPECT_EQ(game.audio().playCount("sound/effect_powerup.wav"), sounds + 1);
    EXPECT_TRUE(shows(card(store, 2), "x1"));
}

} // namespace

namespace {

TEST_F(Store, AnItemWhosePictureIsMissingStillShowsAndFollowsItsCount) {
    StoreLayer* store = openStore(1);
    ASSERT_NE(store, nullptr);
    // A damaged sheet: the picture's frame is not there, the rest of the panel is.
    ItemPanel* panel =
        ItemPanel::createWithContent(STORE_ITEM_TYPE_PROP, 2, "no_such_picture.png", "name", "what it does",
                                     "300", store, &StoreLayer::onPurchaseItem, false);
    ASSERT_NE(panel, nullptr);
    // The panel was made by hand, so it has to be added by hand; the store did not open it through
    // onItem.
    store->addChild(panel);
    game.advanceSeconds(0.6);
    plume::Label* count = panel->getCountLabel();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getParent(), backgroundOf(panel)) << "the count stands where the picture would";
    // The four props held since launch, read from the game data: none of the texts passed in above
    // carries a count.
    EXPECT_EQ(count->getString(), "4");
    GameData::shareData()->propCount[2] = 5;
    // Writing to the array tells nobody, so the listeners are called explicitly and the label has
    // to follow before another frame runs.
    GameData::shareData()->dataChanged();
    EXPECT_EQ(count->getString(), "5");
    game.advanceSeconds(0.4);
    panel->onCloseCallback(nullptr);
    game.advanceSeconds(0.6);
}

} // namespace
