// The back key goes to the topmost thing on screen. Every screen, with every message box that can
// open over it: the back key closes the box as its close button would (the purchase curtain keeps
// it), and nothing under the box acts; the next back key then reaches the screen itself.
#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/ScrollView.h"
#include "hud/GameBottomLayer.h"
#include "hud/GoldenEgg.h"
#include "hud/GoldenEggsLayer.h"
#include "hud/StoreLayer.h"
#include "hud/ToggleItem.h"
#include "menus/MenuLayer.h"
#include "support/ChildrenOf.h"
#include "support/GameHarness.h"
#include "support/HuntingField.h"
#include "support/PanelProbe.h"
#include "toolkit/KTExitableLayer.h"
#include "toolkit/KTWaitingLayer.h"
#include "toolkit/PromptLayer.h"
#include "toolkit/SceneId.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using plumewing::test::GameHarness;

// Can be null; stateOf and the screens that wait for a scene switch check for it.
plume::Scene* running() {
    return plume::Director::getInstance()->getRunningScene();
}

// What a back key could change on a screen: the scene, each panel on it and whether it is closing,
// the egg screen, and the platform's exit view.
struct ScreenState {
    const plume::Scene* scene = nullptr;
    std::vector<std::pair<const plume::Node*, bool>> panels;
    std::size_t exitViews = 0;

    // Compares the scene, the panels in the order they were found, and the count. A panel that has
    // merely begun to close flips its flag, so the state differs before the panel is gone.
    bool operator==(const ScreenState&) const = default;
};

// Walks the whole tree, parents before children, so a panel inside another panel is found as well.
// Message boxes must not turn up here: the rule test compares states while the purchase curtain is
// still showing.
void collectPanels(const plume::Node* node, ScreenState& state) {
    for (const auto& child : node->getChildren()) {
        if (const auto* panel = dynamic_cast<const KTExitableLayer*>(child.get())) {
            state.panels.emplace_back(panel, panel->isQuitting());
        } else if (dynamic_cast<const GoldenEggsLayer*>(child.get()) != nullptr) {
            // The egg screen is recorded by its presence alone; the false is a constant, so only
            // its removal shows as a change.
            state.panels.emplace_back(child.get(), false);
        }
        collectPanels(child.get(), state);
    }
}

ScreenState stateOf(GameHarness& game) {
    ScreenState state;
    state.scene = running();
    if (state.scene != nullptr) {
        collectPanels(state.scene, state);
    }
    // A running count for this game, so it has meaning only against an earlier state of the same
    // harness.
    state.exitViews = game.platform().count("showExitView");
    return state;
}

// Counts prompts and waiting curtains together, so a curtain that gives way to a result prompt
// still counts as one box.
std::size_t boxesShown() {
    return plume::test::childrenOf<PromptLayer>(running()).size() +
           plume::test::childrenOf<KTWaitingLayer>(running()).size();
}

// Null once another scene runs; the map selection and tutorial entries use that as the sign that
// the menu was left.
MenuLayer* menuLayer() {
    return plume::test::firstChildOf<MenuLayer>(running());
}

// Null while no game scene exists, which toField uses to tell whether the field came up.
GameBottomLayer* bottomBar() {
    return GameScene::existingScene() ? GameScene::existingScene()->getBottomLayer() : nullptr;
}

GoldenEggsLayer* eggScreen() {
    return plume::test::firstChildOf<GoldenEggsLayer>(running());
}

// Opens the screen from a freshly launched game; false when it did not come.
struct Screen {
    const char* name;
    std::function<bool(GameHarness&)> open;
    // The screen itself keeps the back key (the egg screen while it pays).
    bool keepsKey = false;
};

// Has the shape of Screen::open, so it serves as the plain field entry and as the first step of
// the pause, store and egg entries.
bool toField(GameHarness& game) {
    if (plumewing::test::enterHuntingField(game) == nullptr) {
        return false;
    }
    game.advanceSeconds(1.0);
    return bottomBar() != nullptr;
}

bool openEggs(GameHarness& game) {
    if (!toField(game)) {
        return false;
    }
    // Gives exactly one egg, and then tells the listeners, before the egg screen is asked for. The
    // last test relies on this count of 1.
    GameData::shareData()->eggCount = 1;
    GameData::shareData()->dataChanged();
    GoldenEggsLayer::showEggLayer();
    game.advanceSeconds(0.5);
    return eggScreen() != nullptr;
}

// Built once and shared. The entries keep no state of their own and find their layers through the
// running scene, so each can be opened again in a new game.
const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"menu", [](GameHarness&) { return menuLayer() != nullptr; }},
        {"menu store",
         [](GameHarness&) {
             // The handler is called directly with no sender, so the test does not depend on where
             // the button stands.
             menuLayer()->storeCallback(nullptr);
             return plumewing::test::openPanel<StoreLayer>() != nullptr;
         }},
        {"menu store card",
         [](GameHarness& g) {
             menuLayer()->storeCallback(nullptr);
             g.advanceSeconds(1.0);
             auto* store = plumewing::test::openPanel<StoreLayer>();
             if (store == nullptr) {
                 return false;
             }
             // Takes the first item found in the store's list. This leaves two layers of store
             // under the message box, the list and the card.
             store->onItem(plume::test::firstChildOf<ToggleItem>(store->getItemList()->getContainer()));
             return store->getItemPanel() != nullptr;
         }},
        {"menu settings",
         [](GameHarness&) {
             menuLayer()->settingCallback(nullptr);
             return plumewing::test::openPanel<KTExitableLayer>() != nullptr;
         }},
        {"menu achievements",
         [](GameHarness&) {
             menuLayer()->achieveCallback(nullptr);
             return plumewing::test::openPanel<KTExitableLayer>() != nullptr;
         }},
        {"map selection",
         [](GameHarness& g) {
             GameLogic::getInstance()->gotoSceneById(SCENE_ROOM_SELECT);
             // The switch asked for comes with a following frame, so the running scene is looked
             // at only after two.
             g.stepFrames(2);
             return running() != nullptr && menuLayer() == nullptr;
         }},
        {"tutorial",
         [](GameHarness& g) {
             GameLogic::getInstance()->gotoSceneById(SCENE_TUTORIALS);
             g.stepFrames(2);
             return running() != nullptr && menuLayer() == nullptr;
         }},
        {"field", toField},
        {"field pause",
         [](GameHarness& g) {
             if (!toField(g)) {
                 return false;
             }
             bottomBar()->pauseCallback(nullptr);
             return plumewing::test::openPanel<KTExitableLayer>() != nullptr;
         }},
        {"field store",
         [](GameHarness& g) {
             if (!toField(g)) {
                 return false;
             }
             bottomBar()->goldCallback(nullptr);
             return plumewing::test::openPanel<StoreLayer>() != nullptr;
         }},
        {"egg screen picking", openEggs},
        {"egg screen paying",
         [](GameHarness& g) {
             if (!openEggs(g)) {
                 return false;
             }
             const GoldenEgg* egg = eggScreen()->getEgg(0);
             // Taps half the egg's height above its node's origin, turned into world coordinates:
             // an egg 120 high is tapped 60 above that point.
             g.tap(egg->convertToWorldSpace({0.f, egg->getEggSize().height / 2.f}));
             // Picking being shut off shows that the tap was taken and the paying has begun. The
             // true after this function is keepsKey.
             return !eggScreen()->isPickingAllowed();
         },
         true},
    };
    return all;
}

// A message box over the screen; the purchase curtain keeps the back key.
struct Box {
    const char* name;
    std::function<void()> open;
    bool keepsKey = false;
};

const std::vector<Box>& boxes() {
    static const std::vector<Box> all = {
        {"reward thanks (tap to close)", [] { GameLogic::getInstance()->viewRewardAdHandler(true, 100); }},
        {"not enough gold (button)", [] { GameLogic::getInstance()->showLackGoldView(); }},
        {"level up (closes by itself)",
         [] {
             // Made by hand with fixed texts. It must stay open longer than the 0.8 s the test
             // waits before it counts the boxes, or there is nothing left for the back key to
             // close.
             if (PromptLayer* prompt =
                     PromptLayer::create(PROMPT_TYPE_AUTO_CLOSE, "Level up!", "Well done", "")) {
                 prompt->showPrompt();
             }
         }},
        {"purchase curtain", [] { GameLogic::showPurchaseWaitingLayer(); }, true},
    };
    return all;
}

// Runs 12 screens against 4 boxes, 48 pairs in all. A failed ASSERT ends the whole test, leaving
// the later pairs unrun; a failed EXPECT lets them go on. The trace names the pair in either case.
TEST(BackKeyRule, OverEveryScreenTheBackKeyClosesTheTopmostBoxAndNothingBelowActs) {
    for (const Screen& screen : screens()) {
        for (const Box& box : boxes()) {
            SCOPED_TRACE(std::string(screen.name) + " / " + box.name);
            // A new game for each pair, so panels, gold and eggs from one pair cannot reach the
            // next.
            GameHarness game;
            ASSERT_TRUE(game.launch());
            game.advanceSeconds(1.0);
            ASSERT_TRUE(screen.open(game));
            // Lets the screen finish opening before its state is taken; the later comparisons
            // should see only what the back key did.
            game.advanceSeconds(1.0);
            const ScreenState before = stateOf(game);

            box.open();
            game.advanceSeconds(0.8);
            // Makes sure the box really came; otherwise the key would go straight to the screen
            // and the next checks would mean nothing.
            ASSERT_EQ(1u, boxesShown());
            game.pressBack();
            game.advanceSeconds(0.8);
            EXPECT_EQ(before, stateOf(game)) << "something under the box acted";
            // An ordinary box must be gone, while the curtain must still be there after the same
            // key.
            EXPECT_EQ(box.keepsKey ? 1u : 0u, boxesShown());
            if (box.keepsKey) {
                // The purchase ends the curtain (and its result is one more box the key closes).
                GameLogic::getInstance()->purchaseEndHandler(false, 0);
                game.stepFrames(1);
                game.pressBack();
                game.advanceSeconds(0.8);
                EXPECT_EQ(before, stateOf(game));
                // Both the curtain and its result box must have gone, so that the next key meets
                // the bare screen.
                EXPECT_EQ(0u, boxesShown());
            }

            // With the box gone the key reaches the screen.
            game.pressBack();
            game.advanceSeconds(0.2);
            // Two more frames for a screen whose back key switches the scene. A panel may be still
            // closing or already gone by now; both differ from the state before.
            game.stepFrames(2);
            if (screen.keepsKey) {
                // The egg screen must still be paying here: since it was opened, about 2.8 s have
                // been advanced, or 3.6 s in the curtain's longer round.
                EXPECT_EQ(before, stateOf(game)) << "the screen keeps the key";
            } else {
                EXPECT_NE(before, stateOf(game)) << "the screen's own back key did nothing";
            }
        }
    }
}

TEST(BackKeyRule, TwoBoxesCloseOneByOneTopmostFirst) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    ASSERT_TRUE(toField(game));
    // The store lies under both boxes, so a key that fell through them would show as a closing
    // panel.
    bottomBar()->goldCallback(nullptr);
    game.advanceSeconds(1.0);
    const ScreenState before = stateOf(game);
    GameLogic::getInstance()->showLackGoldView();
    game.advanceSeconds(0.1);
    GameLogic::getInstance()->viewRewardAdHandler(true, 100);
    game.advanceSeconds(0.8);
    ASSERT_EQ(2u, boxesShown());
    const std::vector<PromptLayer*> shown = plume::test::childrenOf<PromptLayer>(running());
    // Holds a reference to the earlier box, so its address cannot be reused and the comparison
    // below cannot match another prompt by chance. Taking the front relies on the list being in
    // the order the boxes were added.
    plume::RefPtr<PromptLayer> lower = shown.front();
    game.pressBack();
    game.advanceSeconds(0.8);
    // One key closes one box; both going at once would fail here.
    ASSERT_EQ(1u, boxesShown());
    EXPECT_EQ(lower.get(), plume::test::firstChildOf<PromptLayer>(running())) << "the later box is on top";
    game.pressBack();
    game.advanceSeconds(0.8);
    EXPECT_EQ(0u, boxesShown());
    EXPECT_EQ(before, stateOf(game)) << "the store under both boxes stays open";
}

TEST(BackKeyRule, TheEggScreenClosesBeforeAPickAndKeepsTheEgg) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    ASSERT_TRUE(openEggs(game));
    // No egg has been tapped, so this screen does not keep the key yet, unlike the paying entry
    // above.
    game.pressBack();
    game.advanceSeconds(0.5);
    EXPECT_EQ(nullptr, eggScreen());
    EXPECT_EQ(1, GameData::shareData()->eggCount) << "the egg waits for another time";
    // The field's pause panel is a KTExitableLayer, so finding none shows that the key did not
    // also reach the field under the egg screen.
    EXPECT_EQ(nullptr, plumewing::test::openPanel<KTExitableLayer>()) << "the hunt did not pause";
}

} // namespace
