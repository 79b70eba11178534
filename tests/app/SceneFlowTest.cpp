/*
 * Follows the game shell from launch through scene changes, background and foreground. Scene
 * changes go through GameLogic::gotoSceneById, which updates the current id at once and leaves the
 * running scene in place until the next frame, so the tests step a frame before they look at the
 * new scene. Along the way they compare the recorded music and platform calls, and the reference
 * counts of the texture sets, to see that each scene loads its own sets and gives them up when it
 * goes. Every test starts from a fresh harness.
 */
#include "app/AppDelegate.h"
#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "app/MenuScene.h"
#include "app/RoomSelectScene.h"
#include "app/TutorialsScene.h"
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/app/View.h"
#include "support/GameHarness.h"
#include "toolkit/KTTextureManager.h"

#include <gtest/gtest.h>

namespace {

using plumewing::test::GameHarness;
using Kind = plume::RecordingAudioEngine::CallKind;

plume::Scene* running() {
    return plume::Director::getInstance()->getRunningScene();
}

// Gives the reference count of a texture set, or 0 when the manager does not know it, so a set
// that was released and one that was never loaded look the same.
int resident(const char* key) {
    const KTTexture* texture = KTTextureManager::getInstance()->findTexture(key);
    return texture ? texture->getRefCount() : 0;
}

TEST(SceneFlow, LaunchShowsTheMenuInTheDesignSpaceWithItsMusic) {
    GameHarness game;
    // Drops any view left by an earlier test, so the view checked below must come from this
    // launch.
    plume::Director::getInstance()->setView(nullptr);
    ASSERT_TRUE(game.launch());
    plume::Director* director = plume::Director::getInstance();
    ASSERT_NE(nullptr, director->getView());
    EXPECT_EQ("Plumewing", director->getView()->getViewName());
    EXPECT_EQ(plume::Size(1136.f, 640.f), director->getView()->getDesignResolutionSize());
    EXPECT_EQ(plume::ResolutionPolicy::EXACT_FIT, director->getView()->getResolutionPolicy());
    EXPECT_DOUBLE_EQ(1.0 / 60.0, director->getAnimationInterval());
    EXPECT_FALSE(director->isDisplayStats());

    ASSERT_NE(nullptr, dynamic_cast<MenuScene*>(running()));
    // The first menu does not set an id, although a menu is running. That is why a later request
    // for SCENE_MENU does not count as asking for the current scene.
    EXPECT_EQ(SCENE_NONE, GameLogic::getInstance()->getCurrentSceneId());
    ASSERT_FALSE(game.audio().calls().empty());
    EXPECT_EQ(Kind::PLAY, game.audio().calls().front().kind);
    EXPECT_EQ("sound/bgm_menu.mp3", game.audio().calls().front().file);
    EXPECT_TRUE(game.audio().calls().front().loop);

    const auto* banner = game.platform().last("setBannerAdVisible");
    ASSERT_NE(nullptr, banner);
    // Only the last banner call matters here, as it decides whether the banner is showing.
    EXPECT_EQ(false, std::get<bool>(banner->argument));
    EXPECT_EQ(1u, game.platform().count("loadRewardAd"));
    EXPECT_EQ(1u, game.platform().count("loadInterstitial"));
    EXPECT_EQ(1, resident("res/common.plist"));
    EXPECT_EQ(1, resident("res/menu.plist"));
    EXPECT_EQ(1, resident("imgs/menu_bg.png"));
    EXPECT_EQ(1, resident("imgs/title_en.png"));
}

TEST(SceneFlow, SwitchingReplacesAtTheNextFrameAndRestartsSharedMusic) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    plume::Scene* menu = running();
    // Forgets the music started at launch, so the two calls counted below belong to the switch
    // alone.
    game.audio().clear();

    GameLogic::getInstance()->gotoSceneById(SCENE_ROOM_SELECT);
    EXPECT_EQ(menu, running()) << "the replacement waits for the next frame";
    EXPECT_EQ(SCENE_ROOM_SELECT, GameLogic::getInstance()->getCurrentSceneId());
    game.stepFrames(1);
    ASSERT_NE(nullptr, dynamic_cast<RoomSelectScene*>(running()));
    // The old scene stops its music before the new one starts the same file again.
    const auto& calls = game.audio().calls();
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ(Kind::STOP, calls[0].kind);
    EXPECT_EQ(Kind::PLAY, calls[1].kind);
    EXPECT_EQ("sound/bgm_menu.mp3", calls[1].file);

    // The menu is gone with its own sets; the common sheet stays for the life of the process.
    EXPECT_EQ(1, resident("res/common.plist"));
    EXPECT_EQ(0, resident("res/menu.plist"));
    EXPECT_EQ(0, resident("imgs/title_en.png"));
    // Both scenes use this picture. The count is 1 and not 2, so the old menu has let go of its
    // reference.
    EXPECT_EQ(1, resident("imgs/menu_bg.png")) << "held by the map selection now";
    EXPECT_EQ(1, resident("res/room_select.plist"));

    game.audio().clear();
    GameLogic::getInstance()->gotoSceneById(SCENE_TUTORIALS);
    game.stepFrames(1);
    ASSERT_NE(nullptr, dynamic_cast<TutorialsScene*>(running()));
    EXPECT_EQ(1u, game.audio().playCount("sound/bgm_map.mp3"));
    EXPECT_EQ(0, resident("res/room_select.plist"));
    EXPECT_EQ(0, resident("imgs/menu_bg.png"));
    for (const char* sheet :
         {"res/tutorials.plist", "res/game_ui.plist", "res/fishs_0.plist", "res/fishs_3.plist",
          "res/weapon_0.plist", "res/weapon_2.plist", "res/super_weapon.plist"}) {
        EXPECT_EQ(1, resident(sheet)) << sheet;
    }
    EXPECT_EQ(false, std::get<bool>(game.platform().last("setBannerAdVisible")->argument));
}

TEST(SceneFlow, AskingForTheCurrentSceneOrAnUnknownOneChangesNothing) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    GameLogic* logic = GameLogic::getInstance();
    // The origin is only stored here; backToOriginScene() uses it at the end of the test.
    logic->setOriginSceneId(SCENE_ROOM_SELECT);
    logic->gotoSceneById(SCENE_TUTORIALS);
    game.stepFrames(1);
    plume::Scene* tutorial = running();
    logic->gotoSceneById(SCENE_TUTORIALS);
    game.stepFrames(1);
    EXPECT_EQ(tutorial, running());
    EXPECT_FALSE(plume::Director::getInstance()->isSceneReplacementPending());

    // A value outside the known scenes. The request is logged and refused, and the id must stay on
    // the tutorial, or it would no longer match the running scene.
    logic->gotoSceneById(static_cast<SCENE_ID>(7));
    game.stepFrames(1);
    EXPECT_TRUE(game.logContains("Unknown Scene ID!"));
    EXPECT_EQ(tutorial, running());
    EXPECT_EQ(SCENE_TUTORIALS, logic->getCurrentSceneId());

    logic->backToOriginScene();
    game.stepFrames(1);
    EXPECT_NE(nullptr, dynamic_cast<RoomSelectScene*>(running()));
    EXPECT_EQ(SCENE_ROOM_SELECT, logic->getCurrentSceneId());
}

TEST(SceneFlow, TheFirstMenuCanBeReplacedByANewMenu) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    // Holding a reference keeps the first menu's memory in use. Without it the new menu could be
    // given the same address, and the comparison of pointers would prove nothing.
    plume::RefPtr<plume::Scene> first = running();
    GameLogic::getInstance()->gotoSceneById(SCENE_MENU);
    game.stepFrames(1);
    EXPECT_NE(first.get(), running());
    EXPECT_NE(nullptr, dynamic_cast<MenuScene*>(running()));
    // Lets go of the old menu before the counts are read, so the test itself does not keep it
    // alive.
    first.reset();
    EXPECT_EQ(2, resident("res/common.plist")) << "every menu adds a reference to the common sheet";
    EXPECT_EQ(1, resident("res/menu.plist"));
}

TEST(SceneFlow, EveryVisitToTheHuntBuildsAFreshGameScene) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    GameLogic* logic = GameLogic::getInstance();
    logic->gotoSceneById(SCENE_GAME);
    game.stepFrames(1);
    GameScene* firstVisit = GameScene::existingScene();
    ASSERT_NE(nullptr, firstVisit);
    EXPECT_EQ(firstVisit, running());
    EXPECT_EQ(true, std::get<bool>(game.platform().last("setBannerAdVisible")->argument));

    logic->gotoSceneById(SCENE_MENU);
    // Checked before the frame is stepped: the shared pointer is cleared by the request itself,
    // not by the later replacement.
    EXPECT_EQ(nullptr, GameScene::existingScene()) << "leaving the hunt forgets the shared scene";
    game.stepFrames(1);
    EXPECT_NE(nullptr, dynamic_cast<MenuScene*>(running()));

    logic->gotoSceneById(SCENE_GAME);
    game.stepFrames(1);
    // The address is not compared with firstVisit, because a new scene may be given the memory of
    // the old one.
    ASSERT_NE(nullptr, GameScene::existingScene());
    EXPECT_EQ(GameScene::existingScene(), running());
}

TEST(SceneFlow, AStartSceneLeavesTheSameSetsResidentAsTheNormalPath) {
    GameHarness game;
    // Must be set before launch(), which is where the start scene is chosen.
    game.setStartScene(SCENE_ROOM_SELECT);
    ASSERT_TRUE(game.launch());
    game.stepFrames(1);
    EXPECT_NE(nullptr, dynamic_cast<RoomSelectScene*>(running()));
    EXPECT_EQ(1, resident("res/common.plist"));
    EXPECT_EQ(0, resident("res/menu.plist"));
    EXPECT_EQ(1, resident("res/room_select.plist"));
}

TEST(SceneFlow, BackgroundSavesAndPausesAndForegroundOnlyResumes) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    // 2000 + 250 = 2250 in memory; going to the background is what writes it to disk.
    GameData::shareData()->addMoney(250);
    game.audio().clear();

    game.enterBackground();
    EXPECT_FALSE(plume::Director::getInstance()->isAnimating());
    ASSERT_EQ(1u, game.audio().calls().size());
    EXPECT_EQ(Kind::PAUSE_ALL, game.audio().calls()[0].kind);

    // While in the background the in-memory data moves on; coming back must not reload it.
    GameData::shareData()->addMoney(5);
    game.audio().clear();
    game.enterForeground();
    EXPECT_TRUE(plume::Director::getInstance()->isAnimating());
    ASSERT_EQ(1u, game.audio().calls().size());
    EXPECT_EQ(Kind::RESUME_ALL, game.audio().calls()[0].kind);
    // The 5 added in the background is still there: 2250 + 5 = 2255. A reload on return would have
    // brought back 2250.
    EXPECT_EQ(2255u, GameData::shareData()->gold.getValue());

    // The background transition saved the 2250.
    ASSERT_TRUE(game.restart(/*background=*/false));
    // The 5 was never saved, since addMoney() does not write by itself and this restart skips the
    // background step.
    EXPECT_EQ(2250u, GameData::shareData()->gold.getValue());
}

} // namespace
