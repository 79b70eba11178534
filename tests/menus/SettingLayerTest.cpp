// The settings panel and how the main menu opens its panels: the switches are stored as they change,
// the close sound plays once whichever way it closes, and the menu's data listeners hear of the
// change once the panel has gone.
#include "menus/SettingLayer.h"

#include "data/GameData.h"
#include "engine/core/scene/MenuItemToggle.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "hud/StoreLayer.h"
#include "menus/AchieveListLayer.h"
#include "menus/MenuLayer.h"
#include "support/GameHarness.h"
#include "support/PanelProbe.h"
#include "toolkit/KTSoundEngine.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using plumewing::test::GameHarness;
using plumewing::test::openPanel;
using plumewing::test::screenCentre;

constexpr const char* kClose = "sound/effect_button_out.wav";

// Looks only at the running scene's direct children and gives null when none of them is a menu, so
// a caller asserts the result before using it.
MenuLayer* menuLayer() {
    for (const auto& child : plume::Director::getInstance()->getRunningScene()->getChildren()) {
        if (auto* layer = dynamic_cast<MenuLayer*>(child.get())) {
            return layer;
        }
    }
    return nullptr;
}

// Counts the notification passes while it is registered.
class CountingListener : public plume::Node, public KTDataChangeListener {
  public:
    void datachangeHandler() override { ++passes; }
    int passes = 0;
};

// Each test starts from a launched game with the menu found. The pointer is a raw one into the
// running scene, so a test that restarts the game has to look the menu up again before it opens a
// panel.
class SettingsPanel : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.launch());
        game.advanceSeconds(1.0);
        menu = menuLayer();
        ASSERT_NE(menu, nullptr);
    }
    SettingLayer* openSettings() {
        menu->settingCallback(nullptr);
        // The panel needs this time to pop in before a test taps its switches or closes it.
        game.advanceSeconds(0.6);
        return openPanel<SettingLayer>();
    }

    GameHarness game;
    MenuLayer* menu = nullptr;
};

TEST_F(SettingsPanel, TheMenuOpensEachOfItsPanelsOverItselfAndGetsItsButtonsBackWhenItCloses) {
    // Lambdas, not member pointers: GCC 12 with -fsanitize=vptr miscompiles a call through a member
    // pointer on `menu`, a member of this fixture's base class (the check of the base reads a
    // temporary that only the virtual-call branch filled in), and reports a bad `this` or crashes.
    struct Case {
        const char* name;
        std::function<void(MenuLayer*)> press;
        std::function<bool(KTExitableLayer*)> isRightPanel;
    };
    const Case cases[] = {
        {"store", [](MenuLayer* m) { m->storeCallback(nullptr); },
         [](KTExitableLayer* p) { return dynamic_cast<StoreLayer*>(p) != nullptr; }},
        {"achievements", [](MenuLayer* m) { m->achieveCallback(nullptr); },
         [](KTExitableLayer* p) { return dynamic_cast<AchieveListLayer*>(p) != nullptr; }},
        {"settings", [](MenuLayer* m) { m->settingCallback(nullptr); },
         [](KTExitableLayer* p) { return dynamic_cast<SettingLayer*>(p) != nullptr; }},
    };
    for (const Case& c : cases) {
        c.press(menu);
        // The second press comes before any frame has run, so it reaches a menu that has only just
        // been asked for a panel. The count below must still find one.
        c.press(menu);
        game.advanceSeconds(0.6);
        KTExitableLayer* panel = openPanel<KTExitableLayer>();
        ASSERT_NE(panel, nullptr) << c.name;
        EXPECT_TRUE(c.isRightPanel(panel)) << c.name;
        EXPECT_EQ(panel->getLocalZOrder(), 5) << c.name;
        // Counting the scene's children is needed because openPanel hands back a single panel and
        // would not tell one from two.
        int panels = 0;
        for (const auto& child : plume::Director::getInstance()->getRunningScene()->getChildren()) {
            panels += dynamic_cast<KTExitableLayer*>(child.get()) != nullptr ? 1 : 0;
        }
        EXPECT_EQ(panels, 1) << c.name << ": a second press opened a second panel";
        EXPECT_FLOAT_EQ(menu->getBottomBar()->getPositionY(), 0.f) << c.name << ": the menu hides under it";

        game.pressBack();
        // Longer than the panel's own closing, since the bottom bar has to come back up after it.
        game.advanceSeconds(1.5);
        EXPECT_EQ(openPanel<KTExitableLayer>(), nullptr) << c.name;
        EXPECT_GT(menu->getBottomBar()->getPositionY(), 0.f) << c.name << ": the menu came back";
    }
}

TEST_F(SettingsPanel, TheCloseSoundPlaysOnceWhicheverWayItClosesAndHowOftenItIsAsked) {
    struct Case {
        const char* name;
        std::function<void(GameHarness&, SettingLayer*)> close;
    };
    // Both ways in are driven through the same checks; only the first request differs.
    const Case cases[] = {
        {"close button", [](GameHarness&, SettingLayer* panel) { panel->onCloseCallback(nullptr); }},
        {"back key", [](GameHarness& g, SettingLayer*) { g.pressBack(); }},
    };
    for (const Case& c : cases) {
        SettingLayer* panel = openSettings();
        ASSERT_NE(panel, nullptr) << c.name;
        // The harness counts sounds for the whole run, so each case takes its own starting count.
        // The second case would otherwise see the close of the first.
        const std::size_t closes = game.audio().playCount(kClose);
        c.close(game, panel);
        // Short enough that the panel is still shrinking. The calls below go through the raw
        // pointer and need the panel to be alive.
        game.advanceSeconds(0.2);
        // A second and third request while it shrinks, by either way.
        panel->onQuit();
        panel->onCloseCallback(nullptr);
        game.pressBack();
        EXPECT_EQ(game.audio().playCount(kClose), closes + 1) << c.name;
        game.advanceSeconds(1.0);
        EXPECT_EQ(openPanel<SettingLayer>(), nullptr) << c.name;
    }
}

TEST_F(SettingsPanel, ListenersHearOfTheChangeOnceThePanelHasGone) {
    plume::RefPtr<CountingListener> listener(new CountingListener());
    // Gives up the reference that came with new, leaving the RefPtr as the holder on the test's
    // side.
    listener->release();
    GameData::shareData()->addAListener(listener.get());
    // Read after registering, so a pass made by the registration itself would not be taken for the
    // one under test.
    const int registered = listener->passes;
    SettingLayer* panel = openSettings();
    ASSERT_NE(panel, nullptr);
    game.tap(screenCentre(panel->getMusicSwitch()));
    // No frame runs between this call and the next check, so a notification sent straight from the
    // close request would show there.
    panel->onCloseCallback(nullptr);
    EXPECT_EQ(listener->passes, registered) << "told while the panel is still on show";
    game.advanceSeconds(0.6);
    EXPECT_EQ(listener->passes, registered + 1);
    // GameData outlives this test's listener, so the listener is taken off the list before the
    // local reference ends.
    GameData::shareData()->removeAListener(listener.get());
}

TEST_F(SettingsPanel, TheSwitchesAreStoredAsTheyChangeAndShowSoAfterARestart) {
    SettingLayer* panel = openSettings();
    ASSERT_NE(panel, nullptr);
    // Index 0 is the switch in its on state and 1 is off, as the engine's answer after the tap
    // confirms.
    EXPECT_EQ(panel->getMusicSwitch()->getSelectedIndex(), 0u);
    game.tap(screenCentre(panel->getSoundSwitch()));
    EXPECT_EQ(panel->getSoundSwitch()->getSelectedIndex(), 1u);
    EXPECT_FALSE(KTSoundEngine::getInstance()->isEffectEnable());

    // Restarts without the background transition, so the setting has to have been saved by the tap
    // itself; the panel was never closed.
    ASSERT_TRUE(game.restart(false));
    game.advanceSeconds(1.0);
    menu = menuLayer();
    ASSERT_NE(menu, nullptr);
    SettingLayer* again = openSettings();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getMusicSwitch()->getSelectedIndex(), 0u);
    EXPECT_EQ(again->getSoundSwitch()->getSelectedIndex(), 1u) << "sound off was lost at the restart";
    // Turns sound back on and music off. The two end in opposite states, which would expose
    // switches wired to the same setting.
    game.tap(screenCentre(again->getSoundSwitch()));
    game.tap(screenCentre(again->getMusicSwitch()));
    EXPECT_TRUE(KTSoundEngine::getInstance()->isEffectEnable());
    EXPECT_FALSE(KTSoundEngine::getInstance()->isBGMEnable());
}

} // namespace
