// Timers and update call-backs of nodes, driven frame by frame.
#include "engine/core/app/Director.h"
#include "engine/core/app/Scheduler.h"
#include "engine/core/scene/Node.h"
#include "engine/core/scene/Scene.h"
#include "support/EngineHarness.h"
#include "support/NodeOnStage.h"

#include <gtest/gtest.h>
#include <vector>

namespace plume {
namespace {

using test::EngineHarness;

// Tests share the stage, node and harness that NodeOnStage provides, and move time on only by
// stepping the harness, so results do not depend on the real clock.
class SchedulerTest : public ::testing::Test, protected test::NodeOnStage {
  protected:
    // Frame numbers (1 = the first frame stepped after the call) on which `fired` grew.
    std::vector<int> framesFired(int frames, const int& fired) {
        std::vector<int> result;
        for (int frame = 1; frame <= frames; ++frame) {
            // The call-back changes `fired` through its own reference while the frame is stepped,
            // so the difference is the number of calls in that frame. Two calls in frame 3 would
            // give 3 twice in the result, which keeps a double firing visible.
            const int before = fired;
            harness.stepFrames(1);
            for (int i = before; i < fired; ++i) {
                result.push_back(frame);
            }
        }
        return result;
    }
};

TEST_F(SchedulerTest, RepeatingTimerFiresOnFirstFrameItsIntervalHasElapsedThenCountsFromZero) {
    // A frame lasts 1/60 s, so 0.05 s is three frames and 0.1 s is six. The summed frame times
    // must count as having reached the interval on exactly that frame, without rounding pushing
    // the call one frame later.
    struct Case {
        float interval;
        std::vector<int> frames;
    };
    // 0.04 s tells "counts from zero" apart from carrying the overshoot (which would fire on frame 5).
    const Case cases[] = {
        {0.05f, {3, 6, 9, 12}},
        {0.04f, {3, 6, 9, 12}},
        {0.f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {0.1f, {6, 12}},
        {1.f / 60.f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        int fired = 0;
        node->schedule([&](float) { ++fired; }, c.interval, "tick");
        EXPECT_EQ(framesFired(12, fired), c.frames) << "interval " << c.interval;
        // The call-back holds a reference to this pass's `fired`, so the timer has to go before
        // the variable leaves scope. It also frees the key for the next case.
        node->unschedule("tick");
    }
}

TEST_F(SchedulerTest, NeverFiresTwiceInOneLongFrameAndPassesTheElapsedTime) {
    int fired = 0;
    float passed = 0.f;
    node->schedule(
        [&](float dt) {
            ++fired;
            passed = dt;
        },
        0.05f, "tick");
    // One frame of 0.25 s covers five intervals of 0.05 s, yet gives a single call. The call-back
    // receives the whole 0.25 s and not the interval, so it can make up for the lost time itself.
    harness.stepFrame(0.25f);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(passed, 0.25f);
    harness.stepFrame(0.25f);
    EXPECT_EQ(fired, 2);
}

TEST_F(SchedulerTest, OneShotAndRepeatCountWithDelay) {
    int once = 0;
    node->scheduleOnce([&](float) { ++once; }, 0.1f, "once");
    // 0.1 s is six frames. Stepping on to frame 30 shows that no second call follows.
    EXPECT_EQ(framesFired(30, once), std::vector<int>{6});
    EXPECT_FALSE(node->isScheduled("once"));

    int counted = 0;
    // Fires repeat + 1 times: after the delay, then every interval.
    node->schedule([&](float) { ++counted; }, 0.05f, 2, 0.1f, "counted");
    // The 0.1 s delay ends on frame 6, and the two repeats follow three frames apart, on 9 and 12.
    // The timer then removes itself, so its key is no longer scheduled.
    EXPECT_EQ(framesFired(30, counted), (std::vector<int>{6, 9, 12}));
    EXPECT_FALSE(node->isScheduled("counted"));
}

TEST_F(SchedulerTest, TimersStopOffStageResumeOnReturnAndCleanupRemovesThem) {
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.05f, "tick");
    harness.stepFrames(2); // 2 of the 3 frames counted
    // This reference is held until after addChild below, so the node outlives the time it spends
    // without a parent. Releasing it any earlier would give up that guarantee.
    node->retain();
    node->removeFromParentAndCleanup(false);
    harness.stepFrames(10);
    EXPECT_EQ(fired, 0) << "off the stage";
    scene->addChild(node.get());
    node->release();
    // Two frames were counted before the removal, so this one completes 0.05 s. A timer that
    // restarted from zero would need two more.
    harness.stepFrames(1);
    EXPECT_EQ(fired, 1) << "resumes where it was";

    node->removeFromParent(); // with cleanup
    EXPECT_FALSE(node->isScheduled("tick"));
    // Coming back on stage does not restore timers dropped by cleanup. A surviving 0.05 s timer
    // would have fired three times in the ten frames.
    scene->addChild(node.get());
    harness.stepFrames(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, TimerOfANodeNotYetOnStageWaitsForIt) {
    RefPtr<Node> later = Node::create();
    int fired = 0;
    later->schedule([&](float) { ++fired; }, 0.f, "tick");
    harness.stepFrames(5);
    EXPECT_EQ(fired, 0);
    // The five frames spent off the stage are not made up for: the first frame on it gives one
    // call, not six.
    scene->addChild(later.get());
    harness.stepFrames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, PauseAndResumeOfTheNode) {
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0.f, "tick");
    node->pause();
    harness.stepFrames(3);
    EXPECT_EQ(fired, 0);
    node->resume();
    // Three calls in three frames: the frames missed during the pause are dropped, not replayed.
    harness.stepFrames(3);
    EXPECT_EQ(fired, 3);
}

TEST_F(SchedulerTest, ReschedulingAKeyReplacesTheTimer) {
    int first = 0, second = 0;
    node->schedule([&](float) { ++first; }, 0.05f, "tick");
    harness.stepFrames(2);
    node->schedule([&](float) { ++second; }, 0.05f, "tick");
    // The old timer was one frame short of firing, so `first` staying 0 shows that its call-back
    // was replaced and not kept beside the new one.
    harness.stepFrames(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleScheduleAndRemoveNodes) {
    // Unschedules itself on the second call.
    int selfStopping = 0;
    node->schedule(
        [&](float) {
            if (++selfStopping == 2) {
                node->unschedule("self");
            }
        },
        0.f, "self");

    // Schedules a new timer: that one first runs on the next frame.
    int spawnedCalls = 0;
    int spawnedOnFrame = -1;
    node->scheduleOnce(
        [&](float) {
            // The frame counter goes up only after the timers have run, so this stores the count
            // from before the first frame. That is why the check below subtracts all 4 frames.
            spawnedOnFrame = static_cast<int>(harness.frameCount());
            node->schedule([&](float) { ++spawnedCalls; }, 0.f, "spawned");
        },
        0.f, "spawner");

    // A node whose timer removes it (the last reference) and then keeps using it.
    Node* doomed = Node::create();
    scene->addChild(doomed);
    int doomedCalls = 0;
    doomed->schedule(
        [&, doomed](float) {
            ++doomedCalls;
            doomed->removeFromParent();
            doomed->setPosition(1.f, 1.f); // still alive until the call-back returns
        },
        0.f, "doomed");

    // One timer removes another one of a different node, due later in the same frame.
    RefPtr<Node> other = Node::create();
    scene->addChild(other.get());
    int otherCalls = 0;
    // This runs on each of the four frames, so from the second one on it unschedules a key that is
    // already gone, which must do no harm.
    node->schedule([&](float) { other->unschedule("victim"); }, 0.f, "killer");
    other->schedule([&](float) { ++otherCalls; }, 0.f, "victim");

    // Taken once all nodes exist, so the drop of one at the end can only be `doomed`; `node` and
    // `other` are still referenced.
    const std::size_t liveBefore = Ref::liveObjectCount();
    harness.stepFrames(4);
    EXPECT_EQ(selfStopping, 2);
    EXPECT_EQ(spawnedOnFrame, static_cast<int>(harness.frameCount()) - 4);
    // The spawner runs on frame 1 and its new timer on frames 2, 3 and 4.
    EXPECT_EQ(spawnedCalls, 3);
    EXPECT_EQ(doomedCalls, 1);
    EXPECT_EQ(otherCalls, 0);
    EXPECT_EQ(Ref::liveObjectCount(), liveBefore - 1) << "the removed node was destroyed";
}

// Records calls so that their order can be checked: update() copies the tick count it finds. The
// starting value of -1 tells "never updated" apart from "updated before any tick", which gives 0.
class Ticker : public Node {
  public:
    static Ticker* create() { return createWith<Ticker>(&Ticker::init); }
    void tick(float) { ++ticks; }
    void update(float dt) override {
        updates.push_back(dt);
        ticksSeenByUpdate = ticks;
    }
    int ticks = 0;
    int ticksSeenByUpdate = -1;
    std::vector<float> updates;
};

TEST_F(SchedulerTest, MemberFunctionTimersAndUpdateBeforeTimers) {
    RefPtr<Ticker> ticker = Ticker::create();
    scene->addChild(ticker.get());
    ticker->schedule(&Ticker::tick, 0.f);
    ticker->scheduleUpdate();
    // A member function timer has no string key; the function pointer itself identifies it here
    // and in unschedule.
    EXPECT_TRUE(ticker->isScheduled(&Ticker::tick));
    harness.stepFrames(2);
    EXPECT_EQ(ticker->ticks, 2);
    // On frame 2 update sees the one tick of frame 1, and the second tick follows. With the order
    // reversed it would see 2.
    EXPECT_EQ(ticker->ticksSeenByUpdate, 1) << "update runs before the frame's timers";
    ASSERT_EQ(ticker->updates.size(), 2u);
    EXPECT_FLOAT_EQ(ticker->updates[0], EngineHarness::kFrame);
    ticker->unschedule(&Ticker::tick);
    ticker->unscheduleUpdate();
    harness.stepFrames(2);
    EXPECT_EQ(ticker->ticks, 2);
    EXPECT_EQ(ticker->updates.size(), 2u);
}

TEST_F(SchedulerTest, DestroyedNodeTakesItsTimersAlong) {
    int fired = 0;
    {
        Node* temporary = Node::create();
        temporary->schedule([&](float) { ++fired; }, 0.f, "tick");
    } // autoreleased, never added: gone after the next frame's drain
    harness.stepFrames(3);
    EXPECT_EQ(fired, 0);
    // This counts the timers of the whole scheduler, so it also relies on the fixture leaving none
    // of its own.
    EXPECT_EQ(Director::getInstance()->getScheduler()->timerCount(), 0u);
}

} // namespace
} // namespace plume
