// The autoplayer on the task column: it reads the new task and plays the golden-egg bonus by taps,
// as a player would, through to the payment. On the tutorial it follows the hand to the end. It
// reaches the props through the prop column's touches.
#include "autoplay/Autoplayer.h"

#include "HarnessTouches.h"
#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "data/GameData.h"
#include "hud/GoldenEggsLayer.h"
#include "hud/TaskLayer.h"
#include "hud/TaskPanel.h"
#include "support/GameHarness.h"
#include "support/TutorialPlayer.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/TutorialsLayer.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

using plumewing::test::GameHarness;
using plumewing::test::HarnessTouches;

bool bonusOpen(GameScene& scene) {
    for (const auto& child : scene.getChildren()) {
        if (dynamic_cast<GoldenEggsLayer*>(child.get())) {
            return true;
        }
    }
    return false;
}

TEST(Autoplayer, OpensTheTaskPanelAndPlaysTheEggBonusWhenItHoldsEggs) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    GameData* data = GameData::shareData();
    data->eggCount = 2;
    GameLogic::getInstance()->gotoSceneById(SCENE_GAME);
    game.stepFrames(2);
    GameScene* scene = GameScene::existingScene();
    ASSERT_NE(scene, nullptr);
    plumewing::Autoplayer player(7u);
    HarnessTouches touches(game);
    bool sawBonus = false;
    bool sawPanel = false;
    // An egg is spent as its amount shows; the closing tap then pays it.
    for (int frame = 0; frame < 60 * 40 && (data->eggCount > 0 || bonusOpen(*scene)); ++frame) {
        player.frame(1.f / 60.f, touches);
        game.stepFrames(1);
        sawBonus = sawBonus || bonusOpen(*scene);
        sawPanel = sawPanel || scene->getTaskLayer()->getTaskPanel()->isVisible();
    }
    EXPECT_TRUE(sawBonus);
    EXPECT_EQ(data->eggCount, 0) << "both eggs opened and paid within 40 s";
    EXPECT_TRUE(sawPanel) << "the new task's tip is answered by opening the panel";
    EXPECT_FALSE(bonusOpen(*scene));
}

TEST(Autoplayer, FollowsTheTutorialsHandThroughEveryStepAndOut) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    const unsigned gold = GameData::shareData()->gold.getValue();
    GameLogic::getInstance()->setOriginSceneId(SCENE_MENU);
    GameLogic::getInstance()->gotoSceneById(SCENE_TUTORIALS);
    game.stepFrames(2);
    plumewing::test::TutorialPlayer watcher(game);
    plumewing::Autoplayer player(3u);
    HarnessTouches touches(game);
    int lastStep = -1;
    bool inOrder = true;
    for (int frame = 0; frame < 60 * 90 && watcher.layer(); ++frame) {
        const int step = watcher.layer()->getStep();
        // Steps come one after another; one this platform does not teach is passed over.
        int next = lastStep + 1;
        while (next < kTutorialEndStep && !TutorialsLayer::isStepTaught(next)) {
            ++next;
        }
        inOrder = inOrder && (step == lastStep || step == next);
        lastStep = step;
        player.frame(1.f / 60.f, touches);
        game.stepFrames(1);
    }
    EXPECT_EQ(nullptr, watcher.layer()) << "still at step " << lastStep;
    EXPECT_EQ(18, lastStep);
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(SCENE_MENU, GameLogic::getInstance()->getCurrentSceneId());
    EXPECT_EQ(gold, GameData::shareData()->gold.getValue());
}

TEST(Autoplayer, TwoMinutesOfPlayUseSomePropsThroughTheColumn) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    GameData* data = GameData::shareData();
    data->gold = KTEncryptData(1000000u); // never broke: the props are the point here
    GameLogic::getInstance()->gotoSceneById(SCENE_GAME);
    game.stepFrames(2);
    plumewing::Autoplayer player(11u);
    HarnessTouches touches(game);
    for (int frame = 0; frame < 60 * 120; ++frame) {
        player.frame(1.f / 60.f, touches);
        game.stepFrames(1);
    }
    const int left = std::accumulate(data->propCount.begin(), data->propCount.end(), 0);
    const int used = 5 * 4 - left;
    EXPECT_GE(used, 2);
    EXPECT_NE(player.summary().find("props used " + std::to_string(used)), std::string::npos)
        << player.summary();
}

} // namespace
