// The pause panel over the hunting field: opened by the pause button or the back key, closed by the
// back key, its buttons and its switches; the hunt goes on under it but no touch reaches the field.
#include "hud/PauseLayer.h"

#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "app/MenuScene.h"
#include "data/GameData.h"
#include "engine/core/scene/MenuItemToggle.h"
#include "field/GameMainLayer.h"
#include "hud/GameBottomLayer.h"
#include "support/GameHarness.h"
#include "support/HuntingField.h"
#include "support/PanelProbe.h"
#include "toolkit/KTSoundEngine.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using plumewing::test::GameHarness;
using plumewing::test::openPanel;
using plumewing::test::screenCentre;

// Runs the pause panel in the whole launched game, with the hunting field beneath it. The back key
// both opens and closes the panel, so each press depends on the state the last one left, and the
// tests advance time to let the panel pop in or shrink away. What must not leak through is read
// from the field's side: gold, bullets and the bars. Settings and the save are checked on disk or
// across a restart.
constexpr const char* kClick = "sound/effect_button_in.mp3";
constexpr const char* kClose = "sound/effect_button_out.wav";
// A point in the field where a tap fires the cannon once no panel covers it; the same point is
// tapped with the panel open and closed.
constexpr plume::Vec2 kSky{568.f, 450.f};

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so a save that
// appears later also counts as a difference.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PausePanel : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body, so the tests can use
        // scene without checking it again.
        ASSERT_TRUE(game.launch());
        scene = plumewing::test::enterHuntingField(game);
        ASSERT_NE(scene, nullptr);
        bar = scene->getBottomLayer();
        game.advanceSeconds(1.0);
    }

    // Opened by the back key and popped in.
    PauseLayer* pause() {
        game.pressBack();
        game.advanceSeconds(0.6);
        return openPanel<PauseLayer>();
    }

    GameHarness game;
    GameScene* scene = nullptr;
    GameBottomLayer* bar = nullptr;
};

TEST_F(PausePanel, TheBackKeyOpensItOverHiddenBarsSavesAndTheNextBackKeyClosesIt) {
    // Changed in memory without asking for a save, so the file can differ below only if pausing
    // writes it.
    GameData::shareData()->exp += 777;
    const std::string before = readFile(game.saveFile());
    PauseLayer* panel = pause();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 1);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.1f) << "the open panel stands at 110 %";
    EXPECT_FALSE(scene->isBarShown());
    EXPECT_EQ(game.platform().count("showInterstitial"), 1u);
    EXPECT_NE(readFile(game.saveFile()), before) << "pausing keeps the hunt on disk";

    game.pressBack();
    EXPECT_TRUE(panel->isQuitting());
    EXPECT_TRUE(scene->isBarShown()) << "the bars come back as the panel starts to close";
    // Pressed while the panel is still shrinking; the key must not be taken as a request for a new
    // panel.
    game.pressBack();
    game.advanceSeconds(0.6);
    EXPECT_EQ(openPanel<PauseLayer>(), nullptr) << "a back key while it shrinks opens nothing new";

    ASSERT_NE(pause(), nullptr) << "after it has gone the back key pauses again";
    EXPECT_EQ(game.platform().count("showInterstitial"), 2u);
    game.pressBack();
    game.advanceSeconds(0.6);

    // Back again while it is still popping in: it shrinks away at once and the field is usable.
    game.pressBack();
    // Three frames in, the pop has begun but is far from its final 110 %.
    game.stepFrames(3);
    PauseLayer* popping = openPanel<PauseLayer>();
    ASSERT_NE(popping, nullptr);
    game.pressBack();
    game.advanceSeconds(0.3);
    EXPECT_LT(popping->getScale(), 0.9f) << "it shrinks rather than popping on";
    game.advanceSeconds(0.3);
    EXPECT_EQ(openPanel<PauseLayer>(), nullptr);
    EXPECT_TRUE(scene->isBarShown());
}

TEST_F(PausePanel, NoTapReachesTheFieldWhileItIsOpenAndTheHuntGoesOn) {
    PauseLayer* panel = pause();
    ASSERT_NE(panel, nullptr);
    // A shot costs gold, so an unchanged amount shows that none was fired through the panel.
    const unsigned gold = GameData::shareData()->gold.getValue();
    for (plume::Vec2 point : {kSky, plume::Vec2{20.f, 20.f}, plume::Vec2{1100.f, 600.f}}) {
        game.tap(point);
    }
    game.advanceSeconds(0.5);
    EXPECT_EQ(GameData::shareData()->gold.getValue(), gold) << "a shot was paid through the panel";
    EXPECT_TRUE(scene->getMainLayer()->getBullets().empty());
    EXPECT_FALSE(scene->getMainLayer()->getAnimals().empty()) << "birds keep flying under the panel";

    panel->onContinue(nullptr);
    game.advanceSeconds(1.2);
    game.tap(kSky);
    EXPECT_LT(GameData::shareData()->gold.getValue(), gold) << "the field takes taps again once it closed";
}

TEST_F(PausePanel, EachWayOfClosingAnswersOncePerPanel) {
    struct Case {
        const char* name;
        // A pointer to the handler lets both buttons run through the same checks.
        void (PauseLayer::*press)(plume::Ref*);
    };
    for (const Case& c :
         {Case{"continue", &PauseLayer::onContinue}, Case{"close", &PauseLayer::onCloseCallback}}) {
        PauseLayer* panel = pause();
        ASSERT_NE(panel, nullptr) << c.name;
        // The play count carries over between the rows, so each row compares with its own starting
        // value.
        const std::size_t closes = game.audio().playCount(kClose);
        (panel->*c.press)(nullptr);
        (panel->*c.press)(nullptr);
        panel->onMainMenu(nullptr);
        EXPECT_EQ(game.audio().playCount(kClose), closes + 1) << c.name;
        game.advanceSeconds(0.6);
        EXPECT_EQ(openPanel<PauseLayer>(), nullptr) << c.name;
        EXPECT_EQ(GameScene::existingScene(), scene)
            << c.name << ": a closing panel's main menu button is dead";
    }
}

TEST_F(PausePanel, TheMainMenuButtonLeavesTheFieldAndReleasesIt) {
    PauseLayer* panel = pause();
    ASSERT_NE(panel, nullptr);
    // This extra reference keeps the field alive after the game lets go, so its count can still be
    // read; a count of 1 then proves that nothing else holds it.
    plume::RefPtr<GameScene> watch(scene);
    const std::size_t clicks = game.audio().playCount(kClick);
    panel->onMainMenu(nullptr);
    // The second press finds the panel already leaving and must not sound or switch scenes again.
    panel->onMainMenu(nullptr);
    EXPECT_EQ(game.audio().playCount(kClick), clicks + 1);
    game.stepFrames(2);
    EXPECT_NE(dynamic_cast<MenuScene*>(plume::Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_EQ(GameScene::existingScene(), nullptr);
    scene = nullptr;
    bar = nullptr;
    EXPECT_EQ(watch->getReferenceCount(), 1u) << "only this test still holds the old field";
    // Runs the menu for a while, so that anything left over from the old field would have its
    // chance to fire.
    game.advanceSeconds(1.0);
}

TEST_F(PausePanel, TheSwitchesFollowTheSoundEngineAndSurviveARestart) {
    // Switched off before the panel exists, so the panel has to read the engine's state when it is
    // built. Index 0 is the on look and 1 the off look.
    KTSoundEngine::getInstance()->setBGMEnable(false);
    PauseLayer* panel = pause();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getMusicSwitch(), nullptr);
    ASSERT_NE(panel->getSoundSwitch(), nullptr);
    EXPECT_EQ(panel->getMusicSwitch()->getSelectedIndex(), 1u) << "music off shows the off look";
    EXPECT_EQ(panel->getSoundSwitch()->getSelectedIndex(), 0u);

    game.tap(screenCentre(panel->getMusicSwitch()));
    EXPECT_EQ(panel->getMusicSwitch()->getSelectedIndex(), 0u);
    EXPECT_TRUE(KTSoundEngine::getInstance()->isBGMEnable());
    game.tap(screenCentre(panel->getSoundSwitch()));
    EXPECT_FALSE(KTSoundEngine::getInstance()->isEffectEnable());

    // A process end without the background transition: only what was stored on the spot survives.
    ASSERT_TRUE(game.restart(false));
    EXPECT_TRUE(KTSoundEngine::getInstance()->isBGMEnable());
    EXPECT_FALSE(KTSoundEngine::getInstance()->isEffectEnable()) << "sound off was lost at the restart";
    // The fixture's scene and bar still name the field from before the restart, so nothing below
    // may use them.
    plumewing::test::enterHuntingField(game);
    PauseLayer* again = pause();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getMusicSwitch()->getSelectedIndex(), 0u);
    EXPECT_EQ(again->getSoundSwitch()->getSelectedIndex(), 1u);
}

} // namespace
