// The autoplayer plays the whole game as a first-time player would: from the first menu through
// the tutorial's hand and the map selection into a hunt, and in the store it buys what it can pay.
#include "HarnessTouches.h"
#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "app/MenuScene.h"
#include "app/RoomSelectScene.h"
#include "app/TutorialsScene.h"
#include "autoplay/AutoplayMaps.h"
#include "autoplay/AutoplayPause.h"
#include "autoplay/AutoplayStore.h"
#include "autoplay/Autoplayer.h"
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "hud/PauseLayer.h"
#include "hud/StoreLayer.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using plumewing::test::GameHarness;
using plumewing::test::HarnessTouches;

// The casts run in turn, and a null scene fails them all, so a frame without a running scene gives
// '?' instead of a crash.
char kindOf(plume::Scene* scene) {
    if (dynamic_cast<MenuScene*>(scene)) {
        return 'M';
    }
    if (dynamic_cast<TutorialsScene*>(scene)) {
        return 'T';
    }
    if (dynamic_cast<RoomSelectScene*>(scene)) {
        return 'R';
    }
    return dynamic_cast<GameScene*>(scene) ? 'F' : '?';
}

TEST(WholeGameAutoplay, AFirstLaunchGoesThroughTheTutorialAndTheMapSelectionIntoAHunt) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    // Without this the later check that firstPlay is false would prove nothing, as the flag might
    // have been false from the start.
    ASSERT_TRUE(GameData::shareData()->firstPlay);
    plumewing::Autoplayer player(3u);
    HarnessTouches touches(game);
    std::string path;
    // At 1/60 s a frame the limit is 300 s of game time; the first 'F' in the path ends the loop
    // earlier.
    for (int frame = 0; frame < 60 * 300 && path.find('F') == std::string::npos; ++frame) {
        player.frame(1.f / 60.f, touches);
        game.stepFrames(1);
        const char kind = kindOf(plume::Director::getInstance()->getRunningScene());
        // Only a change of scene adds a letter, so a menu shown for 200 frames is still one 'M'.
        // Going back to the menu, or passing through an unknown scene, would add a letter and
        // break the comparison with "MTRF".
        if (path.empty() || path.back() != kind) {
            path += kind;
        }
    }
    // The loop ends right after the step that brought up the hunt, before the player had a turn in
    // it, and the summary is expected to count that field.
    player.frame(1.f / 60.f, touches); // the hunt seen once
    EXPECT_EQ(path, "MTRF") << "menu, the whole tutorial, the map selection, then the hunt";
    EXPECT_FALSE(GameData::shareData()->firstPlay);
    EXPECT_FALSE(game.logContains("missing"));
    EXPECT_NE(player.summary().find("scenes visited 4 (menu 1, map selection 1, tutorial 1, field 1)"),
              std::string::npos)
        << player.summary();
}

TEST(WholeGameAutoplay, TheStoreBuysAPropOrACannonItCanPayAndClosesAgain) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    GameData* data = GameData::shareData();
    data->gold = KTEncryptData(1000000u);
    GameLogic::getInstance()->gotoSceneById(SCENE_GAME);
    game.stepFrames(2);
    const int propsBefore = std::accumulate(data->propCount.begin(), data->propCount.end(), 0);
    const int cannonsBefore = std::accumulate(data->weaponOwned.begin(), data->weaponOwned.end(), 0);
    // The position is given as fractions of a 1136 x 640 screen, here about (83.2, 50).
    game.tap({0.0732421875f * 1136.f, 0.078125f * 640.f}); // the bar's gold button
    game.stepFrames(30);
    ASSERT_NE(GameScene::existingScene()->getChildByTag(KTExitableLayer::kOverlayTag), nullptr);

    std::mt19937 random(5u);
    plumewing::AutoplayStore store(random);
    const auto tap = [&game](plume::Vec2 at) { game.tap(at); };
    double now = 0.0;
    // play() answers false once it has nothing left to do, which ends the loop; 30 s is only the
    // limit. The clock moves by the same 1/60 s as the game.
    for (int frame = 0; frame < 60 * 30 && store.play(now, 1000000, tap); ++frame) {
        game.stepFrames(1);
        now += 1.0 / 60.0;
    }
    const int props = std::accumulate(data->propCount.begin(), data->propCount.end(), 0);
    const int cannons = std::accumulate(data->weaponOwned.begin(), data->weaponOwned.end(), 0);
    EXPECT_EQ(store.purchases(), 1);
    // Which of the two is bought is left to the store player, so the gains are added up: 1 + 0 and
    // 0 + 1 both pass. A purchase that was counted but never reached the data gives 0 and fails.
    EXPECT_EQ((props - propsBefore) + (cannons - cannonsBefore), 1) << "one prop or one cannon bought";
    EXPECT_LT(static_cast<unsigned>(data->gold), 1000000u);
    EXPECT_FALSE(store.play(now, 1000000, tap)) << "the store is closed at the end";
}

TEST(WholeGameAutoplay, TheMapSelectionTurnsToTheOpenMapHuntedInLeastAndEntersIt) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    GameData* data = GameData::shareData();
    data->mapState = {1, 1, 0, 0}; // map 2 still locked
    plumewing::AutoplayMaps maps;
    const auto tap = [&game](plume::Vec2 at) { game.tap(at); };
    double now = 0.0;
    std::vector<int> entered;
    for (int round = 0; round < 3; ++round) {
        GameLogic::getInstance()->gotoSceneById(SCENE_ROOM_SELECT);
        game.stepFrames(2);
        maps.arrive(now);
        // The hunt of the round before has to be gone by now. Otherwise the loop would end at once
        // and the old currentMap would be recorded again.
        for (int frame = 0; frame < 60 * 20 && !GameScene::existingScene(); ++frame) {
            maps.play(now, tap);
            game.stepFrames(1);
            now += 1.0 / 60.0;
        }
        ASSERT_NE(GameScene::existingScene(), nullptr) << "round " << round << " never reached the hunt";
        entered.push_back(data->currentMap);
    }
    // In round 0 neither open map has been hunted in, so the newer map 1 wins; in round 1 map 0
    // has fewer visits; in round 2 they are level at one each and map 1 wins again.
    EXPECT_EQ(entered, (std::vector<int>{1, 0, 1}))
        << "the newer map first, then turn about; never the locked one";
    EXPECT_EQ(maps.visits(2), 0);
    // The clock starts at 0.0, so zero already counts as opened; a negative time stands for a map
    // that has not been open.
    EXPECT_GE(maps.openedAt(1), 0.0);
    EXPECT_LT(maps.openedAt(2), 0.0);
}

TEST(WholeGameAutoplay, ThePausePanelIsResumedOrLeftForTheMenu) {
    struct Case {
        bool leave;
        bool onMenu;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        GameHarness game;
        ASSERT_TRUE(game.launch());
        GameLogic::getInstance()->gotoSceneById(SCENE_GAME);
        game.stepFrames(2);
        game.tap({0.9248046875f * 1136.f, 0.065104164f * 640.f}); // the bar's pause button
        game.stepFrames(30);
        plumewing::AutoplayPause pause;
        const auto tap = [&game](plume::Vec2 at) { game.tap(at); };
        double now = 0.0;
        bool up = false;
        // This loop has no early end: up keeps the answer of the last frame, so a panel that came
        // back within the 10 s would show up here or in the count of pauses.
        for (int frame = 0; frame < 60 * 10; ++frame) {
            up = pause.play(now, c.leave, tap);
            game.stepFrames(1);
            now += 1.0 / 60.0;
        }
        EXPECT_FALSE(up) << "the panel is still up";
        EXPECT_EQ(pause.pauses(), 1);
        EXPECT_EQ(dynamic_cast<MenuScene*>(plume::Director::getInstance()->getRunningScene()) != nullptr,
                  c.onMenu)
            << (c.leave ? "Main menu" : "Resume");
    }
}

} // namespace
