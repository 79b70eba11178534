// Actions stepped by the frame loop: timing of call-backs, end states, composition, safety.
#include "engine/core/actions/Actions.h"
#include "engine/core/app/ActionManager.h"
#include "engine/core/app/Director.h"
#include "engine/core/assets/SpriteFrame.h"
#include "engine/core/render/Texture2D.h"
#include "engine/core/scene/Node.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "support/EngineHarness.h"
#include "support/NodeOnStage.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plume {
namespace {

using test::EngineHarness;

// Actions are put on nodes, the frame loop is stepped by hand, and nodes, counters and call-backs
// are checked after a known number of frames. The expected counts rest on a step of 1/60 s, so
// 0.05 s is three frames and 0.5 s is thirty. The node, scene and harness come from NodeOnStage; a
// further node must be added to the scene before its actions can advance. Call-backs capture
// locals of the test by reference, so those locals must outlive the frames stepped.
class ActionsTest : public ::testing::Test, protected test::NodeOnStage {
  protected:
    // Steps until `flag` is set; returns the frame (1-based) on which it happened, or -1.
    int frameWhen(const bool& flag, int limit = 200) {
        // The flag is read after each whole frame, so a call-back in the very first step gives 1,
        // not 0. It has to be a reference, as it changes inside stepFrames through the lambda that
        // captured it.
        for (int frame = 1; frame <= limit; ++frame) {
            harness.stepFrames(1);
            if (flag) {
                return frame;
            }
        }
        // No expected frame is -1, so a call-back that never comes fails the comparison instead of
        // hanging the test.
        return -1;
    }
};

TEST_F(ActionsTest, DelayThenCallbackCallsBackOnTheFrameTheDelayHasPassed) {
    struct Case {
        float delay;
        int frame;
    };
    // Each frame count is the delay times 60: 0.05 s gives 3 and 1.2 s gives 72. Sums of float
    // steps can land a hair short of the delay, and these cases would then show the call-back one
    // frame late. A zero delay gives 1, the lowest frame the helper can report.
    for (const Case c : {Case{1.f, 60}, Case{0.5f, 30}, Case{0.05f, 3}, Case{0.f, 1}, Case{1.2f, 72}}) {
        bool called = false;
        node->runAction(
            Sequence::create(DelayTime::create(c.delay), CallFunc::create([&] { called = true; })));
        EXPECT_EQ(frameWhen(called), c.frame) << "delay " << c.delay;
    }
}

TEST_F(ActionsTest, AFrameOfNoUsableLengthMovesNoTime) {
    bool called = false;
    int ticks = 0;
    node->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { called = true; })));
    node->schedule([&](float) { ++ticks; }, 0.05f, "tick");
    // These lengths go straight to mainLoop because stepFrames takes a frame count, not a length.
    // NaN compares false with everything, so a test such as "less than zero" would not catch it,
    // and one NaN added to an elapsed time would stay there for good.
    for (const float odd : {std::nanf(""), -1.f}) {
        Director::getInstance()->mainLoop(odd);
    }
    EXPECT_EQ(ticks, 0);
    // Still three frames for 0.05 s. Had the -1 s been added, the delay would have needed 63
    // frames, and a NaN sum would never have reached it.
    EXPECT_EQ(frameWhen(called), 3);
    // The timer's 0.05 s also runs out on the third good frame, so it has fired exactly once.
    EXPECT_EQ(ticks, 1);
}

TEST_F(ActionsTest, CallbackThatRemovesItsOwnNodeIsSafe) {
    // The test holds only a raw pointer, so nothing here keeps the node alive once the scene lets
    // go, and the live count can fall.
    Node* doomed = Node::create();
    scene->addChild(doomed);
    bool after = false;
    doomed->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([&](Node* n) {
                                           n->removeFromParent();
                                           n->setPosition(5.f, 5.f); // alive until the step returns
                                       }),
                                       CallFunc::create([&] { after = true; })));
    // Taken after runAction, so it includes the node, its sequence and the parts.
    const std::size_t live = Ref::liveObjectCount();
    // The removal falls on frame 6 (0.1 s); the other four frames would run the last call-back if
    // the sequence were still being stepped.
    harness.stepFrames(10);
    EXPECT_FALSE(after) << "the removal with cleanup stopped the rest of the sequence";
    EXPECT_LT(Ref::liveObjectCount(), live);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(ActionsTest, RemoveSelfAndNewActionsStartedFromACallback) {
    int startedOnFrame = -1;
    int frame = 0;
    bool moved = false;
    node->runAction(Sequence::create(CallFunc::create([&] {
        // Started during the frame's update: its first step is on the next frame.
        node->runAction(Sequence::create(CallFunc::create([&] { startedOnFrame = frame; }),
                                         MoveBy::create(0.1f, {60.f, 0.f}),
                                         CallFunc::create([&] { moved = true; })));
    })));
    // The counter goes up before the step, so call-backs inside it read the number of the current
    // frame. The cap of 50 ends the loop if the move never finishes.
    while (!moved && frame < 50) {
        ++frame;
        harness.stepFrames(1);
    }
    EXPECT_EQ(startedOnFrame, 2);
    // The outer call-back runs on frame 1, the new sequence takes its first step on frame 2, and
    // the 0.1 s move needs six steps, frames 2 to 7. The closing call-back runs in the frame that
    // ends the move.
    EXPECT_EQ(frame, 7);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.f);

    node->runAction(Sequence::create(DelayTime::create(0.05f), RemoveSelf::create()));
    harness.stepFrames(3);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, IntervalActionsReachTheirEndState) {
    // Every case starts from the state set in the loop below: position (10, 10), scale 2, rotation
    // 30, colour (100, 200, 250). "By" actions therefore build on it: ScaleBy gives 2 x 2 = 4, and
    // RotateBy gives 30 + 450 = 480, not wrapped to 120. The RotateTo check wraps its angle first,
    // so -20 and 340 count as the same direction.
    struct Case {
        std::string name;
        std::function<FiniteTimeAction*()> make;
        std::function<void(Node&)> check;
    };
    const Case cases[] = {
        {"MoveTo",
         [] {
             return MoveTo::create(0.5f, {100.f, 50.f});
         },
         [](Node& n) {
             EXPECT_EQ(n.getPosition(), (Vec2{100.f, 50.f}));
         }},
        {"MoveBy",
         [] {
             return MoveBy::create(0.5f, {-10.f, 20.f});
         },
         [](Node& n) {
             // The offset is added to the start: 10 - 10 = 0 and 10 + 20 = 30.
             EXPECT_EQ(n.getPosition(), (Vec2{0.f, 30.f}));
         }},
        {"ScaleTo", [] { return ScaleTo::create(0.5f, 2.f, 3.f); },
         [](Node& n) {
             EXPECT_FLOAT_EQ(n.getScaleX(), 2.f);
             EXPECT_FLOAT_EQ(n.getScaleY(), 3.f);
         }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 2.f); },
         [](Node& n) { EXPECT_FLOAT_EQ(n.getScaleX(), 4.f); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, 450.f); },
         [](Node& n) { EXPECT_FLOAT_EQ(n.getRotation(), 480.f); }},
        {"RotateTo the short way", [] { return RotateTo::create(0.5f, -20.f); },
         [](Node& n) { EXPECT_FLOAT_EQ(std::fmod(n.getRotation() + 360.f, 360.f), 340.f); }},
        {"FadeOut", [] { return FadeOut::create(0.5f); }, [](Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 128); }, [](Node& n) { EXPECT_EQ(n.getOpacity(), 128); }},
        {"TintTo", [] { return TintTo::create(0.5f, 10, 20, 30); },
         [](Node& n) {
             EXPECT_EQ(n.getColor(), (Color3B{10, 20, 30}));
         }},
        {"TintBy clamps", [] { return TintBy::create(0.5f, -300, 0, 5); },
         [](Node& n) {
             // Channels stay within 0 to 255: 100 - 300 stops at 0 instead of wrapping, 200 is
             // unchanged, and 250 + 5 just reaches 255.
             EXPECT_EQ(n.getColor(), (Color3B{0, 200, 255}));
         }},
        {"JumpBy lands",
         [] {
             return JumpBy::create(0.5f, {30.f, 0.f}, 80.f, 3);
         },
         [](Node& n) {
             // The jump height of 80 must leave nothing behind on landing: x is 10 + 30 = 40 and y
             // is back at 10.
             EXPECT_EQ(n.getPosition(), (Vec2{40.f, 10.f}));
         }},
        {"JumpTo lands",
         [] {
             return JumpTo::create(0.5f, {-5.f, -5.f}, 80.f, 2);
         },
         [](Node& n) {
             EXPECT_EQ(n.getPosition(), (Vec2{-5.f, -5.f}));
         }},
        {"Hide", [] { return Hide::create(); }, [](Node& n) { EXPECT_FALSE(n.isVisible()); }},
        {"Place",
         [] {
             return Place::create({7.f, 8.f});
         },
         [](Node& n) {
             EXPECT_EQ(n.getPosition(), (Vec2{7.f, 8.f}));
         }},
        {"Blink restores visibility", [] { return Blink::create(0.5f, 3); },
         [](Node& n) { EXPECT_TRUE(n.isVisible()); }},
        {"EaseBackOut ends on target",
         [] {
             // The curve passes its target on the way, so the last step has to land on the exact
             // end value and not on the last point of the curve.
             return EaseBackOut::create(MoveTo::create(0.5f, {90.f, 0.f}));
         },
         [](Node& n) { EXPECT_FLOAT_EQ(n.getPositionX(), 90.f); }},
        {"EaseBackIn ends on target",
         [] {
             return EaseBackIn::create(MoveTo::create(0.5f, {90.f, 0.f}));
         },
         [](Node& n) { EXPECT_FLOAT_EQ(n.getPositionX(), 90.f); }},
        {"EaseExponentialOut ends on target",
         [] { return EaseExponentialOut::create(ScaleTo::create(0.5f, 0.f)); },
         [](Node& n) { EXPECT_FLOAT_EQ(n.getScale(), 0.f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new node for each case keeps one action's result out of the next one's starting state.
        RefPtr<Node> n = Node::create();
        n->setPosition(10.f, 10.f);
        n->setScale(2.f);
        n->setRotation(30.f);
        n->setColor({100, 200, 250});
        scene->addChild(n.get());
        n->runAction(c.make());
        // 0.5 s is 30 frames. After the 31st the action must be gone from the node, and the end
        // state must have held.
        harness.stepFrames(31);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        c.check(*n);
    }
}

TEST_F(ActionsTest, ProgressMidwayAndEaseShapes) {
    node->runAction(MoveBy::create(1.f, {60.f, 0.f}));
    harness.stepFrames(30);
    // 30 of 60 frames is half way, so half of 60. The tolerance allows for rounding in thirty
    // added steps.
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3f);

    RefPtr<Node> back = Node::create();
    scene->addChild(back.get());
    back->runAction(EaseBackIn::create(MoveBy::create(1.f, {100.f, 0.f})));
    // 12 of 60 frames is a progress of 0.2, early enough to be in the part of the curve that runs
    // backwards.
    harness.stepFrames(12);
    EXPECT_LT(back->getPositionX(), 0.f) << "ease back in first pulls back";

    RefPtr<Node> over = Node::create();
    scene->addChild(over.get());
    over->runAction(EaseBackOut::create(MoveBy::create(1.f, {100.f, 0.f})));
    // 45 of 60 frames is a progress of 0.75, where the node is beyond 100 and has yet to settle
    // back.
    harness.stepFrames(45);
    EXPECT_GT(over->getPositionX(), 100.f) << "ease back out overshoots";

    RefPtr<Node> expo = Node::create();
    scene->addChild(expo.get());
    expo->runAction(EaseExponentialOut::create(MoveBy::create(1.f, {100.f, 0.f})));
    harness.stepFrames(12);
    // At a progress of 0.2 the usual curve, 1 - 2^(-10t), gives 1 - 0.25 = 0.75, so about 75
    // units; a linear move would be at 20.
    EXPECT_GT(expo->getPositionX(), 70.f) << "exponential out does most of the way early";
}

// The two methods have the two call-back shapes: no argument for CallFunc, the running node for
// CallFuncN. They sit in a base class so that the test can pair a derived object with a pointer to
// a base member.
class Panel : public Node {
  public:
    void closeCallback() { ++closed; }
    void nodeCallback(Node* n) { seen = n; }
    int closed = 0;
    Node* seen = nullptr;
};
class PausePanel : public Panel {
  public:
    static PausePanel* create() { return createWith<PausePanel>(&PausePanel::init); }
};

TEST_F(ActionsTest, CallbacksToMemberFunctionsOfTheObjectOrItsBase) {
    RefPtr<PausePanel> panel = PausePanel::create();
    scene->addChild(panel.get());
    panel->runAction(Sequence::create(DelayTime::create(0.05f),
                                      CallFunc::create(panel.get(), &Panel::closeCallback),
                                      CallFuncN::create(panel.get(), &Panel::nodeCallback)));
    // The delay ends on frame 3, and both call-backs take no time, so they run in that same frame.
    harness.stepFrames(3);
    EXPECT_EQ(panel->closed, 1);
    EXPECT_EQ(panel->seen, panel.get());
}

TEST_F(ActionsTest, TwoMovesOnOneNodeAddUp) {
    // Both moves start at (0, 0) and run side by side, so each may add only its own share per
    // frame. If each wrote its start plus its progress, the second would put x back to 0.
    node->runAction(MoveBy::create(0.5f, {100.f, 0.f}));
    node->runAction(MoveBy::create(0.5f, {0.f, 40.f}));
    harness.stepFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 40.f);
}

TEST_F(ActionsTest, SequenceSpawnRepeatAndRepeatForever) {
    std::vector<std::string> events;
    // The text is captured by value because the call-back runs long after this lambda has
    // returned; the event list is by reference so that all marks share it.
    auto mark = [&](const std::string& what) {
        return CallFunc::create([&events, what] { events.push_back(what); });
    };
    node->runAction(Sequence::create(mark("a"), DelayTime::create(0.1f), mark("b"), mark("c"),
                                     Spawn::create(MoveBy::create(0.1f, {10.f, 0.f}), mark("spawned")),
                                     Repeat::create(Sequence::create(DelayTime::create(0.05f), mark("r")), 3),
                                     nullptr));
    harness.stepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a"}));
    // The "a" takes no time, so frame 1 already counts towards the delay, which ends on frame 6.
    // The parts "b", "c" and the instant half of the Spawn then all run in that one frame.
    harness.stepFrames(5);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c", "spawned"}));
    // The Spawn lasts as long as its move, to frame 12. The three passes of 0.05 s then end on
    // frames 15, 18 and 21, well within the 26 stepped so far.
    harness.stepFrames(20);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c", "spawned", "r", "r", "r"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);

    int loops = 0;
    RefPtr<Node> looping = Node::create();
    scene->addChild(looping.get());
    looping->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++loops; }))));
    // Each pass is six frames. Time left over at the end of a pass must go into the next, or
    // rounding could cost a frame per pass and leave fewer than ten.
    harness.stepFrames(60);
    EXPECT_EQ(loops, 10) << "no drift: ten passes of 0.1 s in one second";
    EXPECT_EQ(looping->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, ReverseUndoesAndToActionsHaveNone) {
    MoveBy* move = MoveBy::create(0.2f, {30.f, -10.f});
    // The reverse is made before the move has run, so it comes from the offset alone: (-30, 10).
    node->runAction(Sequence::create(move, move->reverse()));
    harness.stepFrames(30);
    EXPECT_EQ(node->getPosition(), (Vec2{0.f, 0.f}));

    RefPtr<Sequence> backwards =
        Sequence::create(RotateBy::create(0.1f, 90.f), ScaleBy::create(0.1f, 2.f))->reverse();
    ASSERT_TRUE(backwards);
    EXPECT_FLOAT_EQ(backwards->getDuration(), 0.2f);

    // A MoveTo holds only its target; where it starts is unknown until it runs, so there is
    // nothing to go back to. Callers must expect null here.
    EXPECT_EQ(MoveTo::create(1.f, {})->reverse(), nullptr);
    EXPECT_TRUE(harness.logContains("MoveTo has no reverse"));
    // One part without a reverse makes the whole result null, not a shorter sequence.
    EXPECT_EQ(Sequence::create(DelayTime::create(1.f), MoveTo::create(1.f, {}))->reverse(), nullptr);
}

TEST_F(ActionsTest, ActionsPauseOffStageAndStopWithCleanup) {
    node->runAction(MoveBy::create(1.f, {60.f, 0.f}));
    harness.stepFrames(10);
    // This extra reference carries the node through the time without a parent; it is given back
    // only after the scene holds the node again.
    node->retain();
    // Passing false keeps the actions on the node, merely paused. The plain removal at the end of
    // the test drops them.
    node->removeFromParentAndCleanup(false);
    harness.stepFrames(30);
    // The move covers one unit per frame, so the ten frames on stage give 10 and the thirty off
    // stage add nothing.
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-3f);
    scene->addChild(node.get());
    node->release();
    harness.stepFrames(10);
    EXPECT_NEAR(node->getPositionX(), 20.f, 1e-3f);

    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, TagsAndStopping) {
    Action* tagged = node->runAction(RepeatForever::create(RotateBy::create(1.f, 360.f)));
    tagged->setTag(7);
    node->runAction(MoveBy::create(1.f, {1.f, 0.f}));
    EXPECT_EQ(node->getActionByTag(7), tagged);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // One action object runs on one node at a time.
    RefPtr<Action> shared = MoveBy::create(1.f, {1.f, 0.f});
    RefPtr<Node> other = Node::create();
    scene->addChild(other.get());
    node->runAction(shared.get());
    // A running action keeps its progress for one node, so the second start is refused and logged,
    // and this node gets nothing. The clone below has a state of its own and is accepted.
    other->runAction(shared.get());
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(harness.logContains("already running"));
    other->runAction(shared->clone());
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, NullPartsAndNullActions) {
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    // The typed null in the middle is a missing part: it is logged under its zero-based position
    // and skipped, leaving 0.1 + 0.1 s. The bare nullptr at the end just closes the list.
    Sequence* seq = Sequence::create(DelayTime::create(0.1f), static_cast<FiniteTimeAction*>(nullptr),
                                     DelayTime::create(0.1f), nullptr);
    ASSERT_TRUE(seq);
    EXPECT_FLOAT_EQ(seq->getDuration(), 0.2f);
    EXPECT_EQ(harness.logCount("part 1 is null"), 1u);
    // With no part at all there is no sequence, so the result is null and must be checked before
    // use.
    EXPECT_EQ(Sequence::create(nullptr), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
}

// The least a progress action needs: a node that also implements ProgressTarget. The value is
// public so that the test can set a start and read the result directly.
class Gauge : public Node, public ProgressTarget {
  public:
    static Gauge* create() { return createWith<Gauge>(&Gauge::init); }
    void setPercentage(float p) override { percentage = p; }
    float getPercentage() const override { return percentage; }
    float percentage = 0.f;
};

TEST_F(ActionsTest, ProgressActionsDriveAPercentage) {
    RefPtr<Gauge> gauge = Gauge::create();
    scene->addChild(gauge.get());
    gauge->runAction(ProgressFromTo::create(1.f, 100.f, 0.f));
    harness.stepFrames(15);
    // 15 of 60 frames is a quarter of the way from 100 down to 0.
    EXPECT_NEAR(gauge->percentage, 75.f, 1e-3f);
    harness.stepFrames(45);
    EXPECT_FLOAT_EQ(gauge->percentage, 0.f);
    gauge->percentage = 40.f;
    gauge->runAction(ProgressTo::create(0.5f, 90.f));
    harness.stepFrames(30);
    EXPECT_FLOAT_EQ(gauge->percentage, 90.f);

    // The fixture's node has no percentage to drive; the action must log this and leave the loop
    // running.
    node->runAction(ProgressTo::create(0.1f, 50.f));
    harness.stepFrames(10);
    EXPECT_TRUE(harness.logContains("no percentage"));
}

TEST_F(ActionsTest, AnimateShowsEachFrameInTurnLoopsAndRestoresTheOriginal) {
    Texture2D* texture = Texture2D::createWithPixels(64, 16, std::vector<std::uint8_t>(64 * 16 * 4, 255));
    std::vector<SpriteFrame*> frames;
    frames.reserve(4);
    for (int i = 0; i < 4; ++i) {
        frames.push_back(
            SpriteFrame::createWithTexture(texture, Rect{static_cast<float>(i * 16), 0, 16, 16}));
    }
    // The sprite starts on the fourth picture, which the animation does not use, so a restored
    // original cannot be mistaken for an animation frame.
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(frames[3]);
    scene->addChild(sprite.get());
    RefPtr<Animation> animation =
        Animation::createWithSpriteFrames({frames[0], frames[1], frames[2]}, 0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    Animate* animate = Animate::create(animation.get());
    ASSERT_TRUE(animate);
    // Three pictures of 0.1 s, played twice.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    sprite->runAction(animate);

    struct Step {
        int frames;
        int shown;
    };
    // Frame counts to step, then which frame is shown (3 = the original).
    for (const Step step : {Step{3, 0}, Step{6, 1}, Step{6, 2}, Step{6, 0}, Step{12, 2}, Step{10, 3}}) {
        // Each picture lasts six frames. The totals reached are 3, 9, 15, 21, 33 and 43: the first
        // three fall mid-picture in pass one, 21 and 33 mid-picture in pass two, and 43 is past
        // the end at 36. Staying off the boundaries keeps rounding from changing the answer.
        harness.stepFrames(step.frames);
        EXPECT_EQ(sprite->getSpriteFrame(), frames[static_cast<std::size_t>(step.shown)])
            << "after " << harness.frameCount() << " frames";
    }

    EXPECT_EQ(Animate::create(Animation::create()), nullptr);
    EXPECT_TRUE(harness.logContains("no frames"));
    // An Animate learns its node only when it is run, so the mismatch shows here and not in
    // create.
    node->runAction(Animate::create(animation.get()));
    harness.stepFrames(1);
    EXPECT_TRUE(harness.logContains("not a sprite"));
}

} // namespace
} // namespace plume
