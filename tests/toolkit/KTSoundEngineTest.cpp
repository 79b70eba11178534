/*
 * Runs the sound engine inside a launched game and judges it by the calls that reach a recording
 * audio backend, not by sound. The fixture fetches the engine after launch and empties the
 * recording, so call counts start from zero. Tests flip the music, effect and master switches,
 * then compare the recorded calls with the values in UserDefault. Later tests cover what a restart
 * reads back and how watchers are told of changes.
 */
#include "toolkit/KTSoundEngine.h"

#include "app/GameLogic.h"
#include "engine/core/storage/UserDefault.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

using plumewing::test::GameHarness;
using Kind = plume::RecordingAudioEngine::CallKind;

// The tests use the store directly under these keys, so they have to match the engine's strings
// character for character. Reads pass the opposite of the expected value as default, so a key that
// was never written fails the check instead of passing by luck.
constexpr const char* kMusicKey = "datdajfkladhbe2kjahgyuenable";
constexpr const char* kEffectKey = "datebfakkedh3dgeldenable";
constexpr const char* kSoundKey = "dalfkalkdga1dlenable";

class KTSoundEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.launch());
        sound = KTSoundEngine::getInstance();
        // Launching may already have recorded calls, and the tests index the recording from 0.
        game.audio().clear();
    }
    GameHarness game;
    KTSoundEngine* sound = nullptr;
};

TEST_F(KTSoundEngineTest, EffectsAndMusicFollowTheSwitches) {
    sound->playEffect("sound/effect_fire.mp3");
    sound->playEffect("");
    sound->playBgm("", true);
    // Of the three requests above only the first reaches the backend.
    ASSERT_EQ(1u, game.audio().calls().size());
    EXPECT_FALSE(game.audio().calls()[0].loop);
    EXPECT_FLOAT_EQ(1.f, game.audio().calls()[0].volume);

    sound->setEffectEnable(false);
    sound->playEffect("sound/effect_fire.mp3");
    // The count is still the 1 from the first play: the request made with effects off was dropped,
    // not queued for later.
    EXPECT_EQ(1u, game.audio().playCount("sound/effect_fire.mp3"));
    sound->setEffectEnable(true);

    sound->stopBgm("sound/never_started.mp3");
    EXPECT_EQ(1u, game.audio().calls().size()) << "stopping music that is not recorded does nothing";
}

TEST_F(KTSoundEngineTest, MusicOffStopsEverythingAndOnRestartsTheSceneMusic) {
    sound->playEffect("sound/effect_fire.mp3");
    game.audio().clear();
    sound->setBGMEnable(false);
    ASSERT_EQ(1u, game.audio().calls().size());
    EXPECT_EQ(Kind::STOP_ALL, game.audio().calls()[0].kind) << "the playing effect stops too";
    EXPECT_FALSE(plume::UserDefault::getInstance().getBoolForKey(kMusicKey, true));

    // With music off a new scene plays nothing, and leaving it stops nothing.
    game.audio().clear();
    // A scene entered with music off still counts as the latest request. The menu file and then
    // the map file are asked for in silence, and switching music on below plays only the map file.
    GameLogic::getInstance()->gotoSceneById(SCENE_ROOM_SELECT);
    game.stepFrames(1);
    EXPECT_EQ(0u, game.audio().playCount("sound/bgm_menu.mp3"));
    GameLogic::getInstance()->gotoSceneById(SCENE_TUTORIALS);
    game.stepFrames(1);
    EXPECT_TRUE(game.audio().calls().empty());

    sound->setBGMEnable(true);
    ASSERT_EQ(1u, game.audio().calls().size());
    EXPECT_EQ("sound/bgm_map.mp3", game.audio().calls()[0].file);
    EXPECT_TRUE(game.audio().calls()[0].loop);
    EXPECT_TRUE(plume::UserDefault::getInstance().getBoolForKey(kMusicKey, false));

    // The restarted music is the scene's own again: leaving stops it.
    game.audio().clear();
    GameLogic::getInstance()->gotoSceneById(SCENE_ROOM_SELECT);
    game.stepFrames(1);
    // The next scene may start its own music in the same frame, so only the first call is fixed:
    // the old music stops before anything else happens.
    ASSERT_GE(game.audio().calls().size(), 1u);
    EXPECT_EQ(Kind::STOP, game.audio().calls()[0].kind);
}

TEST_F(KTSoundEngineTest, TheMasterSwitchSilencesMusicAndEffects) {
    sound->setSoundEnable(false);
    game.audio().clear();
    sound->playEffect("sound/effect_fire.mp3");
    sound->playBgm("sound/bgm_menu.mp3", true);
    EXPECT_TRUE(game.audio().calls().empty());
    sound->setSoundEnable(true);
    // The request made while silent recorded nothing, so this single play comes from turning the
    // master switch back on.
    EXPECT_EQ(1u, game.audio().playCount("sound/bgm_menu.mp3"));
}

TEST_F(KTSoundEngineTest, ASwitchSetToItsValueWritesNothingAndSwitchesSurviveARestart) {
    plume::UserDefault& store = plume::UserDefault::getInstance();
    // Mark the stored value so that a write would show.
    store.setBoolForKey(kMusicKey, false);
    // The engine still holds both switches as on, so these calls change nothing. A write would
    // turn the planted false back into true.
    sound->setBGMEnable(true);
    sound->setSoundEnable(true);
    EXPECT_FALSE(store.getBoolForKey(kMusicKey, true));
    EXPECT_TRUE(game.audio().calls().empty());

    sound->setEffectEnable(false);
    EXPECT_TRUE(store.getBoolForKey(kEffectKey, false)) << "the effect switch is stored with the next save";
    // A music change writes all the switches, which is how the effect value changed two lines
    // earlier reaches the store.
    sound->setBGMEnable(false);
    EXPECT_FALSE(store.getBoolForKey(kEffectKey, true));
    EXPECT_TRUE(store.getBoolForKey(kSoundKey, false));

    ASSERT_TRUE(game.restart(false));
    KTSoundEngine* again = KTSoundEngine::getInstance();
    EXPECT_FALSE(again->isBGMEnable());
    EXPECT_FALSE(again->isEffectEnable());
    EXPECT_TRUE(again->isSoundEnable());
    EXPECT_EQ(0u, game.audio().playCount("sound/bgm_menu.mp3")) << "with music off the new menu is silent";
}

// Counts what it is told; it can leave the list when told, as a panel that closes would.
struct CountingWatcher final : KTSoundEngine::SwitchWatcher {
    void soundSwitchesChanged() override {
        ++told;
        // This removes the watcher from inside the notification, so the engine's pass over its
        // list has to survive losing an entry midway.
        if (leaveWhenTold) {
            KTSoundEngine::removeSwitchWatcher(this);
        }
    }
    int told = 0;
    bool leaveWhenTold = false;
};

TEST_F(KTSoundEngineTest, WatchersAreToldOfEveryChangeOnceAndOfNoSwitchSetToItsValue) {
    CountingWatcher stays;
    CountingWatcher leaves;
    leaves.leaveWhenTold = true;
    // The leaving watcher joins first, so its removal happens before the other one is told. If
    // that upset the pass, the second watcher would miss a change and its count would fall short
    // of 3.
    KTSoundEngine::addSwitchWatcher(&leaves);
    KTSoundEngine::addSwitchWatcher(&stays);
    KTSoundEngine::addSwitchWatcher(&stays);

    sound->setBGMEnable(true);
    sound->setEffectEnable(true);
    sound->setSoundEnable(true);
    EXPECT_EQ(stays.told, 0) << "nothing changed";

    sound->setEffectEnable(false);
    sound->setBGMEnable(false);
    sound->setSoundEnable(false);
    EXPECT_EQ(stays.told, 3) << "once a change, however often it joined";
    EXPECT_EQ(leaves.told, 1) << "one that left is told no more";

    // The engine made anew (as after a restart) still tells those on the list.
    KTSoundEngine::releaseInstance();
    // The new engine read music as off from the store, so turning it on is a real change and the
    // count goes from 3 to 4. The engine is fetched again because the fixture's pointer belonged
    // to the released instance.
    KTSoundEngine::getInstance()->setBGMEnable(true);
    EXPECT_EQ(stays.told, 4);
    // One removal is enough although the watcher was added twice. It lives on this test's stack,
    // so it has to leave the list before the test returns.
    KTSoundEngine::removeSwitchWatcher(&stays);
    KTSoundEngine::getInstance()->setBGMEnable(false);
    EXPECT_EQ(stays.told, 4);
}

} // namespace
