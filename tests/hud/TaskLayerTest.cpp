// The task column over a running hunt: the wait, the task's time and catches, the award, the
// bubbles and the tip, the egg button, leaving the hunt mid-task.
#include "hud/TaskLayer.h"

#include "data/KTTools.h"
#include "data/SaveKeys.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/Sprite.h"
#include "field/AwardData.h"
#include "field/FieldHarness.h"
#include "field/FlyCoin.h"
#include "hud/GameTask.h"
#include "hud/TaskPanel.h"
#include "support/ChildrenOf.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using fieldtest::FieldHarness;

// A fresh fixture per test: SetUp starts a hunt, and the helpers below move the panel on second by
// second. Tests steer it by stepping frames, raising the counters in the player data and reseeding
// the random source, then read the outcome from the panel, the data and the coins on the main
// layer.
class TaskColumn : public ::testing::Test {
  protected:
    // A task's difficulty is recognised here by its time limit in seconds, so seedFor and
    // startTask both depend on these three values staying distinct and equal to the game's own.
    static int taskTimeOf(int difficulty) { return difficulty == 0 ? 120 : difficulty == 1 ? 300 : 600; }

    void SetUp() override {
        data = GameData::shareData();
        // A start well above any task's goal. A task has to count from the total at its own start;
        // one counting from zero would see 1000 catches and be done at once.
        data->catchTotal = 1000;
        scene = h.startQuietField();
        // No birds come, so only the test draws from the field's random source.
        FieldHarness::holdSpawning();
        column = scene->getTaskLayer();
        ASSERT_NE(column, nullptr);
        panel = column->getTaskPanel();
        ASSERT_NE(panel, nullptr);
    }

    // Frames until the panel's next one-second tick has run.
    void nextTick() {
        // All three values are read before stepping, because the tick may end the task. Afterwards
        // taskBefore is compared as an address and not dereferenced. A tick shows as a different
        // task, a changed wait or a changed used time.
        const int waitBefore = panel->getSecondsToNextTask();
        const GameTask* taskBefore = panel->getTask();
        const int usedBefore = taskBefore ? taskBefore->getUsedTime() : -1;
        for (int frame = 0; frame < 90; ++frame) {
            h.engine().stepFrames(1);
            const GameTask* task = panel->getTask();
            if (task != taskBefore || panel->getSecondsToNextTask() != waitBefore ||
                (task && task->getUsedTime() != usedBefore)) {
                return;
            }
        }
        FAIL() << "no tick within 1.5 s";
    }

    // Runs the wait out so that the next task is of `kind` at `difficulty`.
    GameTask* startTask(int kind, int difficulty) {
        // A task may still be running, for example one drawn at random. With no catches it has to
        // run to its end before the wait can be steered.
        while (panel->getTask() != nullptr) {
            nextTick();
        }
        // Stops with one second left, so that the very next tick is the one that creates the task.
        while (panel->getSecondsToNextTask() > 1) {
            nextTick();
        }
        const std::uint32_t seed = seedFor(kind, difficulty);
        // The search in seedFor has already drawn from the source, so the seed is set again. The
        // panel's draw on the next tick then repeats the task that was found. Anything else
        // drawing in between would change the result.
        FieldRandom::seed(seed);
        nextTick();
        GameTask* task = panel->getTask();
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // Callers check the pointer themselves, and those that read the task after its end hold it
        // in a RefPtr.
        EXPECT_NE(task, nullptr);
        if (task) {
            EXPECT_EQ(task->getTaskIndex(), kind);
            EXPECT_EQ(task->getRequiredTime(), taskTimeOf(difficulty));
        }
        return task;
    }

    // Tries seeds 1, 2, 3 and so on, building a throwaway task from each until one has the wanted
    // kind and time limit. There is no upper bound, so asking for a combination that GameTask
    // cannot produce would loop forever. It leaves the random source already drawn from.
    static std::uint32_t seedFor(int kind, int difficulty) {
        for (std::uint32_t seed = 1;; ++seed) {
            FieldRandom::seed(seed);
            plume::RefPtr<GameTask> task = GameTask::create();
            if (task->getTaskIndex() == kind && task->getRequiredTime() == taskTimeOf(difficulty)) {
                return seed;
            }
        }
    }

    // Raises the overall total and the count of one type together, as the two hunting kinds of
    // task are checked against different counters, then tells the listeners. No tick is needed for
    // a task's completed count to show the change.
    void catchAnimals(int count, int kind = 0) {
        data->catchTotal += count;
        data->catchCount[static_cast<std::size_t>(kind)] += count;
        data->dataChanged();
    }

    std::vector<FlyCoin*> coins() const { return plume::test::childrenOf<FlyCoin>(scene->getMainLayer()); }

    std::string hintText() const { return column->getHintLabel()->getString(); }

    // The harness is a member, so it lasts as long as the test. The pointers below are plain ones
    // into the running game, and a test that leaves the hunt must fetch scene, column and panel
    // again.
    FieldHarness h;
    GameData* data = nullptr;
    GameScene* scene = nullptr;
    TaskLayer* column = nullptr;
    TaskPanel* panel = nullptr;
};

TEST_F(TaskColumn, TheFirstTaskComesSixSecondsAfterTheHuntBeginsWithTipAndBubble) {
    // 5.8 s and then 6.2 s stand on either side of the sixth second, with 0.2 s to spare each way.
    h.engine().advanceSeconds(5.8);
    EXPECT_EQ(panel->getTask(), nullptr);
    EXPECT_TRUE(panel->isCountdownShown());
    EXPECT_EQ(panel->getCountdownText(), "1");
    EXPECT_EQ(panel->getContentText(), "Next task in\n0:01") << "one countdown, not elapsed over total";
    EXPECT_EQ(panel->getIconFrame(), "clock.png");
    h.engine().advanceSeconds(0.4);
    ASSERT_NE(panel->getTask(), nullptr);
    EXPECT_FALSE(panel->isCountdownShown()) << "the clock's number belongs to the wait";
    EXPECT_TRUE(column->getTaskTip()->isVisible());
    EXPECT_EQ(hintText(), "New task!\nTap to see it.");
    h.engine().advanceSeconds(0.5);
    EXPECT_FLOAT_EQ(column->getHintBubble()->getScale(), 1.f);
}

TEST_F(TaskColumn, CountdownShowsOnlyWhileWaitingAndNeverBelowZero) {
    // Twenty ticks outlast the six-second wait and reach into the task that follows, so both
    // branches get their turn.
    for (int second = 0; second < 20; ++second) {
        nextTick();
        if (panel->getTask()) {
            EXPECT_FALSE(panel->isCountdownShown()) << second;
        } else {
            // Fatal on purpose: the text is parsed as a number next, and std::stoi throws if there
            // is none.
            ASSERT_TRUE(panel->isCountdownShown()) << second;
            const int shown = std::stoi(panel->getCountdownText());
            EXPECT_GE(shown, 1) << second;
            EXPECT_LE(shown, TaskPanel::kSecondsBetweenTasks) << second;
        }
    }
}

TEST_F(TaskColumn, CatchAnyTaskCompletesOnTheTickAfterTheFiftiethCatchAndPaysItsAward) {
    struct Case {
        int multiplier;
        std::size_t coins;
        int coinValue;
    };
    // The multiplier changes how many coins fly, not what the award is worth: 10 coins of 10 and
    // 20 coins of 5 both make 100.
    for (const Case& c : {Case{1, 10, 10}, Case{2, 20, 5}}) {
        data->goldMultiplier = c.multiplier;
        GameTask* task = startTask(GameTask::kHuntAll, 0);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->getRequiredCount(), 50);
        EXPECT_EQ(task->getAwardGold(), 100);
        EXPECT_EQ(task->getAwardExp(), 10);
        EXPECT_EQ(task->getInitCount(), data->catchTotal);
        EXPECT_EQ(task->getCompletedCount(), 0);
        // Baselines are taken anew in each round, because the first round's award stays in the
        // same player data.
        const int expBefore = data->exp;
        const int doneBefore = data->tasksDone;
        const unsigned goldBefore = FieldHarness::gold();
        for (int i = 0; i < 49; ++i) {
            catchAnimals(1);
        }
        nextTick();
        ASSERT_EQ(panel->getTask(), task) << "49 of 50 is not done";
        catchAnimals(1);
        EXPECT_EQ(task->getCompletedCount(), 50);
        EXPECT_EQ(panel->getTask(), task) << "the outcome waits for the tick";
        EXPECT_TRUE(coins().empty());
        nextTick();
        EXPECT_EQ(panel->getTask(), nullptr);
        const std::vector<FlyCoin*> shower = coins();
        ASSERT_EQ(shower.size(), c.coins) << "multiplier " << c.multiplier;
        for (FlyCoin* coin : shower) {
            EXPECT_EQ(coin->getAmount(), c.coinValue);
        }
        EXPECT_EQ(data->exp, expBefore + 10);
        EXPECT_EQ(data->tasksDone, doneBefore + 1);
        const std::string saved = plume::UserDefault::getInstance().getStringForKey(SaveKeys::kTasksDone, "");
        EXPECT_EQ(KTTools::ktDecodeData(saved), std::to_string(doneBefore + 1))
            << "the award is saved at once";
        EXPECT_EQ(hintText(), "Task done!\nHere is your prize!");
        // Long enough for the coins to land and be counted, yet shorter than the six-second wait.
        // The next round therefore begins with no coins in flight and no random task to sit
        // through.
        h.engine().advanceSeconds(4.0);
        EXPECT_EQ(FieldHarness::gold(), goldBefore + 100) << "multiplier " << c.multiplier;
    }
}

TEST_F(TaskColumn, OneVolleyOfCatchesCompletesTheTaskOnceAndPaysOnce) {
    GameTask* task = startTask(GameTask::kHuntAll, 0);
    ASSERT_NE(task, nullptr);
    const int doneBefore = data->tasksDone;
    const unsigned goldBefore = FieldHarness::gold();
    catchAnimals(60); // thirty nets in one tick, two birds each
    nextTick();
    EXPECT_EQ(coins().size(), 10u);
    nextTick();
    // These catches fall in the wait between two tasks, where there is nothing for them to
    // complete a second time.
    catchAnimals(60);
    nextTick();
    EXPECT_EQ(data->tasksDone, doneBefore + 1) << "catches after the end count for nothing";
    // With the two ticks above this makes about five seconds, so the gold is compared before
    // another task can start.
    h.engine().advanceSeconds(3.0);
    EXPECT_EQ(FieldHarness::gold(), goldBefore + 100);
}

TEST_F(TaskColumn, CatchTypeTaskCountsOnlyItsType) {
    GameTask* task = startTask(GameTask::kHuntType, 0);
    ASSERT_NE(task, nullptr);
    const int type = task->getRequiredType();
    // Any type but the required one will do: 1 if the task wants type 0, otherwise 0. Forty
    // catches of it raise the overall total too, so a task reading that total would show 40 here.
    const int other = type == 0 ? 1 : 0;
    catchAnimals(40, other);
    EXPECT_EQ(task->getCompletedCount(), 0);
    catchAnimals(2, type);
    EXPECT_EQ(task->getCompletedCount(), 2);
    EXPECT_EQ(panel->getIconFrame(), "fish_" + std::to_string(type) + "_0_0.png");
}

TEST_F(TaskColumn, ATaskFailsAtOneSecondPastItsLimitAndTheNextComesSixSecondsLater) {
    GameTask* task = startTask(GameTask::kHuntAll, 0);
    ASSERT_NE(task, nullptr);
    // The panel lets go of the task when it fails, and the used time is still read after that.
    plume::RefPtr<GameTask> held = task;
    while (held->getUsedTime() < 120) {
        nextTick();
    }
    EXPECT_EQ(panel->getTask(), held.get()) << "at 120 of 120 the task still runs";
    // The count reaches 50 between tick 120 and tick 121. On tick 121 the time is past the limit,
    // and that decides the outcome although the goal is met.
    catchAnimals(50);
    nextTick();
    EXPECT_EQ(held->getUsedTime(), 121);
    EXPECT_EQ(panel->getTask(), nullptr) << "a count reached after the limit does not help";
    EXPECT_TRUE(coins().empty());
    EXPECT_EQ(hintText(), "Time's up!\nTask failed.");
    EXPECT_FALSE(column->getTaskTip()->isVisible());
    // Five ticks must pass without a task; the sixth, after the loop, brings it.
    for (int second = 1; second < TaskPanel::kSecondsBetweenTasks; ++second) {
        nextTick();
        EXPECT_EQ(panel->getTask(), nullptr) << second;
    }
    nextTick();
    EXPECT_NE(panel->getTask(), nullptr);
}

TEST_F(TaskColumn, OverAnOpenTaskCardTheFailedHintStandsBelowIt) {
    GameTask* task = startTask(GameTask::kHuntAll, 0);
    ASSERT_NE(task, nullptr);
    plume::RefPtr<GameTask> held = task;
    h.engine().tap(column->getTaskButton()->convertToWorldSpaceAR({}));
    ASSERT_TRUE(panel->isVisible());
    // Leaves the loop at 121 used seconds, the tick on which the task fails.
    while (held->getUsedTime() <= 120) {
        nextTick();
    }
    ASSERT_EQ(hintText(), "Time's up!\nTask failed.");
    // The hint grows in from a small scale and its bounding box grows with it, so the box is
    // measured once it is up.
    h.engine().advanceSeconds(0.4);
    const plume::Node* hint = column->getHintLabel()->getParent();
    const plume::Rect hintBox = hint->getBoundingBox();
    const plume::Rect card = panel->getCardBox();
    EXPECT_GT(hint->getScale(), 0.9f) << "the hint is up";
    EXPECT_LE(hintBox.getMaxY(), card.getMinY()) << "the hint covers the task card";
}

TEST_F(TaskColumn, PlayingTaskCompletesAtItsTimeAndCannotFail) {
    GameTask* task = startTask(GameTask::kKeepPlaying, 0);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(panel->getIconFrame(), "task_game.png");
    plume::RefPtr<GameTask> held = task;
    // Stops one tick short. The tick to 120 completes this kind, whereas a hunting task at 120 of
    // 120 is still running.
    while (held->getUsedTime() < 119) {
        nextTick();
    }
    EXPECT_EQ(panel->getTask(), held.get());
    nextTick();
    EXPECT_EQ(panel->getTask(), nullptr);
    EXPECT_EQ(coins().size(), 10u);
}

TEST_F(TaskColumn, AQuickOutcomeIsNotHiddenByTheNewTaskBubbleAndTheTipNeverGrows) {
    GameTask* task = startTask(GameTask::kHuntAll, 0);
    ASSERT_NE(task, nullptr);
    h.engine().advanceSeconds(2.0);
    catchAnimals(50);
    nextTick();
    ASSERT_EQ(hintText(), "Task done!\nHere is your prize!");
    // The new-task bubble would have shrunk at 20.3 s; the completed one stays its own 5 s.
    h.engine().advanceSeconds(4.0);
    EXPECT_FLOAT_EQ(column->getHintBubble()->getScale(), 1.f);
    // 4.0 + 1.7 = 5.7 s after the outcome: past the bubble's five seconds, but short of the sixth,
    // when a new task would show its own.
    h.engine().advanceSeconds(1.7); // and is gone before the next task's bubble comes
    EXPECT_FLOAT_EQ(column->getHintBubble()->getScale(), 0.f);

    float largest = 0.f;
    for (int created = 0; created < 12; ++created) {
        column->taskCreatedCallback();
        // The gaps run from 23 to 100 frames in steps of 7, so each restart catches the tip's
        // pulse at a different point. If a restart took the current scale as its base, the size
        // would creep up from call to call.
        for (int frame = 0; frame < 23 + created * 7; ++frame) {
            h.engine().stepFrames(1);
            largest = std::max(largest, column->getTaskTip()->getScale());
        }
    }
    // The pulse may reach 1.3 times the resting scale of 0.68, which is 0.884; the small addend
    // allows for float rounding.
    EXPECT_LE(largest, 0.68f * 1.3f + 1e-4f);
    EXPECT_GE(column->getTaskTip()->getScale(), 0.68f - 1e-4f);
}

TEST_F(TaskColumn, TaskButtonTogglesThePanelAndPutsTipAndBubbleAway) {
    startTask(GameTask::kHuntAll, 0);
    ASSERT_TRUE(column->getTaskTip()->isVisible());
    // Lets the bubble grow to full size first, so that the later zero shows it was put away and
    // not that it had yet to appear.
    h.engine().advanceSeconds(0.5);
    h.engine().tap(column->getTaskButton()->convertToWorldSpaceAR({}));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(column->getTaskTip()->isVisible());
    h.engine().advanceSeconds(0.2);
    EXPECT_FLOAT_EQ(column->getHintBubble()->getScale(), 0.f);
    // With the panel open a new task shows there, without tip or bubble.
    column->taskCreatedCallback();
    EXPECT_FALSE(column->getTaskTip()->isVisible());
    h.engine().tap(column->getTaskButton()->convertToWorldSpaceAR({}));
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(TaskColumn, LeavingTheHuntMidTaskLeavesNoPanelInThePlayerData) {
    // Counts the task panels among the player data's listeners. That data outlives the hunt, so a
    // panel still registered after its scene is gone would be called through a dead pointer.
    const auto panelsListening = [this] {
        int count = 0;
        for (const auto& entry : data->listeners) {
            count += dynamic_cast<TaskPanel*>(entry.listener) != nullptr ? 1 : 0;
        }
        return count;
    };
    for (int visit = 0; visit < 3; ++visit) {
        // The first visit uses the scene from SetUp. Later ones start a new hunt, hold the birds
        // again and replace the pointers, which still refer to the scene just left.
        if (visit > 0) {
            scene = h.startQuietField();
            FieldHarness::holdSpawning();
            column = scene->getTaskLayer();
            panel = column->getTaskPanel();
        }
        ASSERT_NE(startTask(GameTask::kHuntAll, 0), nullptr);
        // Exactly one: a panel left over from an earlier visit would make it two.
        EXPECT_EQ(panelsListening(), 1) << visit;
        plume::RefPtr<plume::Scene> elsewhere = plume::Scene::create();
        plume::Director::getInstance()->replaceScene(elsewhere.get());
        GameScene::releaseScene();
        // Gives the scene change frames to run in before the listeners are counted.
        h.engine().stepFrames(2);
        EXPECT_EQ(panelsListening(), 0) << "visit " << visit;
        catchAnimals(50); // a pass after the hunt reaches no dead panel
    }
}

TEST_F(TaskColumn, EggButtonIsLitOnlyWithEggsAndADamagedCountStartsAtZero) {
    plume::MenuItemSprite* egg = column->getEggButton();
    ASSERT_NE(egg, nullptr);
    EXPECT_FALSE(egg->isEnabled());
    EXPECT_EQ(column->getEggCountLabel()->getString(), "0");
    column->addAnEgg();
    EXPECT_TRUE(egg->isEnabled());
    EXPECT_EQ(data->eggCount, 1);
    EXPECT_EQ(column->getEggCountLabel()->getString(), "1");
    // The button swells to 1.2 about 0.2 s after an egg is won and is back at its normal size by
    // 0.5 s.
    h.engine().advanceSeconds(0.2);
    EXPECT_NEAR(egg->getScale(), 1.2f, 1e-3f);
    h.engine().advanceSeconds(0.3);
    EXPECT_FLOAT_EQ(egg->getScale(), 1.f);

    data->eggCount = -5; // as a damaged save leaves it
    data->dataChanged();
    EXPECT_FALSE(egg->isEnabled());
    EXPECT_EQ(column->getEggCountLabel()->getString(), "0");
    column->addAnEgg();
    // The damaged count is taken as zero before adding: -5 becomes 1, not -4.
    EXPECT_EQ(data->eggCount, 1) << "an egg won counts whatever the save said";
}

TEST_F(TaskColumn, AnAwardOnTopOfHugeCountersStopsAtTheirLargestValue) {
    data->tasksDone = std::numeric_limits<int>::max();
    // Five points are left below the largest int, and both numbers given to the award are larger,
    // so a plain addition would overflow.
    data->exp = std::numeric_limits<int>::max() - 5;
    column->taskCompletedCallback(AwardData::create(400, 10000));
    EXPECT_EQ(data->tasksDone, std::numeric_limits<int>::max());
    EXPECT_GE(data->exp, 0) << "experience never wraps (the top bar may turn it into levels)";
    EXPECT_EQ(coins().size(), 10u) << "the gold is paid all the same";
}

// Stands outside the fixture because the bad count must be in place before the hunt starts, and
// the fixture's SetUp would already have started it.
TEST(TaskColumnEntry, ANegativeEggCountFromTheSaveIsLoggedAndCountsAsNone) {
    FieldHarness h;
    GameData::shareData()->eggCount = -4;
    GameScene* scene = h.startQuietField();
    EXPECT_EQ(GameData::shareData()->eggCount, 0);
    EXPECT_TRUE(h.engine().logContains("below zero"));
    EXPECT_FALSE(scene->getTaskLayer()->getEggButton()->isEnabled());
}

TEST_F(TaskColumn, TheColumnSlidesOutAndBack) {
    column->moveOut();
    h.engine().advanceSeconds(0.6);
    // The column moves left by 0.4 of the 1136-point width, to -454.4.
    EXPECT_FLOAT_EQ(column->getPositionX(), -0.4f * 1136.f);
    column->moveIn();
    h.engine().advanceSeconds(0.6);
    EXPECT_FLOAT_EQ(column->getPositionX(), 0.f);
}

} // namespace

namespace {

TEST(TaskColumnFreeGold, TheFreeGoldButtonAsksThePlatformForARewardVideo) {
    // Launches the whole game instead of the field harness, since the check reads the calls
    // recorded by the test platform.
    plumewing::test::GameHarness game;
    ASSERT_TRUE(game.launch());
    GameLogic::getInstance()->gotoSceneById(SCENE_GAME);
    game.stepFrames(2);
    GameScene* scene = GameScene::existingScene();
    ASSERT_NE(scene, nullptr);
    plume::MenuItemSprite* freeGold = scene->getTaskLayer()->getFreeGoldButton();
    ASSERT_NE(freeGold, nullptr);
    // The count is compared with its value just before the tap, so requests made earlier in the
    // launch do not matter.
    const std::size_t before = game.platform().count("showRewardAd");
    game.tap(freeGold->convertToWorldSpaceAR({}));
    EXPECT_EQ(game.platform().count("showRewardAd"), before + 1);
}

} // namespace
