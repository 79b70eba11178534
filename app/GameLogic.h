// GameLogic.h -- switching scenes by id, and the notices that can come up over any screen.
//
// gotoSceneById replaces the running scene at once (no transition); a scene that cannot be made
// leaves the running one in place. The notices (achievement toast, lack of gold, purchase waiting
// and result, reward-video result) are added to the running scene, above whatever screen it shows,
// because their callers (GameData, the store, platform call-backs) have no screen of their own.
// Main thread only.
#pragma once

#include "data/GameDataNotices.h"
#include "toolkit/GameFlow.h"
#include "toolkit/SceneId.h"

class KTBaseScene;

class GameLogic : public GameDataNotices, public GameFlow {
  public:
    // Made on first use, and then the game's flow (GameFlow::install) for the screens below.
    static GameLogic* getInstance();
    // Also takes its notices out of the player data and its flow out of the screens' reach if they
    // are installed there.
    static void releaseInstance();

    void gotoSceneById(SCENE_ID id) override;
    // Records where backToOriginScene returns to; switches nothing.
    void setOriginSceneId(SCENE_ID id) override;
    // The recorded origin, or the main menu when none was recorded.
    void backToOriginScene() override;
    SCENE_ID getCurrentSceneId() const override { return _currentSceneId; }
    SCENE_ID getOriginSceneId() const { return _originSceneId; }
    // Makes the scene of a known id, null when it cannot. The game's own scenes never fail short of
    // memory, so a test puts a maker of its own here to see what a failed switch leaves behind;
    // null restores the game's.
    using SceneMaker = KTBaseScene* (*)(SCENE_ID id);
    void setSceneMaker(SceneMaker maker) { _sceneMaker = maker; }

    // The toast for a newly earned achievement: rises from below, rests, fades. Toasts are children
    // of the scene with this tag.
    void showAchievement(int index) override;
    static constexpr int kAchievementToastTag = 0x70A57;
    // The prompt when a shot or purchase cannot be paid.
    void showLackGoldView() override;
    // The curtain while a gold pack is being bought.
    static void showPurchaseWaitingLayer();
    void showPurchaseWaiting() override { showPurchaseWaitingLayer(); }
    // The outcome of a gold purchase for pack 0 to 3.
    void purchaseEndHandler(bool success, int index);
    // The outcome of a reward video; pays at least 100 gold on success and saves.
    void viewRewardAdHandler(bool success, int amount);

  private:
    GameLogic() = default;
    SCENE_ID _originSceneId = SCENE_NONE;
    SCENE_ID _currentSceneId = SCENE_NONE;
    SceneMaker _sceneMaker = nullptr;
};
