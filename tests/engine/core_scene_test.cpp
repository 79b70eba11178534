// The scene graph: ordering, stage entry and exit, colour cascading, geometry, drawing, ownership.
#include "engine/core/app/Director.h"
#include "engine/core/base/MainThreadQueue.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/scene/LayerColor.h"
#include "engine/core/scene/Node.h"
#include "engine/core/scene/Scene.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plume {
namespace {

using test::EngineHarness;

// Builds small node trees, either loose or on stage through the harness, and checks what the tree,
// the Director and the draw list report about them. Stage calls are traced by nodes that append to
// a journal owned by the fixture, drawing by reading vertices back after a frame, and lifetimes by
// counting live objects. Scene changes, posted work and the release of unowned objects wait for a
// frame, so checks on both sides of a step belong together. Converted points are compared within
// 0.001 because they pass through a rotation.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Records its stage calls into a shared journal.
class Probe : public Node {
  public:
    // Label and journal are filled in after init. That is early enough, because a new node gets no
    // stage call before it is added to a running parent.
    static Probe* create(std::string name, std::vector<std::string>* journal) {
        Probe* p = createWith<Probe>(&Probe::init);
        p->label = std::move(name);
        p->journal = journal;
        return p;
    }
    void onEnter() override {
        Node::onEnter();
        journal->push_back(label + ".enter");
    }
    // Logs after the base call, so a parent's exit line follows those of its children. The journal
    // pointer must still be valid whenever the node leaves the stage, teardown included.
    void onExit() override {
        Node::onExit();
        journal->push_back(label + ".exit");
    }
    std::string label;
    std::vector<std::string>* journal = nullptr;
};

class SceneTest : public ::testing::Test {
  protected:
    // Before the harness: probes still on stage write to it when the harness tears the scene down.
    std::vector<std::string> journal;
    EngineHarness harness;
};

// Lists the tags in the order in which the children are stored, without sorting, so it shows the
// order the parent itself keeps.
std::vector<int> tagsOf(const Node& parent) {
    std::vector<int> tags;
    for (const auto& child : parent.getChildren()) {
        tags.push_back(child->getTag());
    }
    return tags;
}

TEST_F(SceneTest, ChildrenAreOrderedByZThenOrderOfArrival) {
    RefPtr<Node> parent = Node::create();
    parent->addChild(Node::create(), 5, 1);
    parent->addChild(Node::create(), -1, 2);
    parent->addChild(Node::create(), 5, 3);
    parent->addChild(Node::create(), 0, 4);
    parent->addChild(Node::create(), -1, 5);
    // Tags 2 and 5 share z -1, tag 4 has z 0, and tags 1 and 3 share z 5; equal z keeps the order
    // of adding.
    EXPECT_EQ(tagsOf(*parent), (std::vector<int>{2, 5, 4, 1, 3}));

    // A reordered child goes behind the others of its new z (it arrives again).
    parent->getChildByTag(1)->setLocalZOrder(0);
    // The list looks unchanged, but tag 1 now sits at z 0 behind tag 4. Had it kept its first
    // arrival it would come before tag 4, giving 2, 5, 1, 4, 3.
    EXPECT_EQ(tagsOf(*parent), (std::vector<int>{2, 5, 4, 1, 3}));
    parent->reorderChild(parent->getChildByTag(2), 5);
    // Tag 2 moves from z -1 to 5 and lands behind tag 3, which was there before it.
    EXPECT_EQ(tagsOf(*parent), (std::vector<int>{5, 4, 1, 3, 2}));
}

TEST_F(SceneTest, VisitDrawsNegativeZBeforeTheParentAndTheRestAfter) {
    RefPtr<Scene> scene = Scene::create();
    // The red channel serves as an identity that can be read back from the vertices.
    auto colour = [](std::uint8_t r) { return Color4B{r, 0, 0, 255}; };
    LayerColor* parent = LayerColor::create(colour(1), 10, 10);
    parent->addChild(LayerColor::create(colour(2), 10, 10), 1);
    parent->addChild(LayerColor::create(colour(3), 10, 10), -1);
    parent->addChild(LayerColor::create(colour(4), 10, 10), 1);
    LayerColor* hidden = LayerColor::create(colour(5), 10, 10);
    hidden->setVisible(false);
    parent->addChild(hidden, 2);
    scene->addChild(parent);
    harness.runScene(scene.get());

    // Holds the frame that was drawn while the scene was put on stage, so no further step is
    // needed before reading it.
    const DrawList& list = Director::getInstance()->getDrawList();
    std::vector<int> order;
    // Each layer adds one quad of 4 vertices, so every fourth vertex gives one entry per layer
    // drawn.
    for (std::size_t v = 0; v < list.vertices().size(); v += 4) {
        order.push_back(list.vertices()[v].color.r);
    }
    // The child at z -1 comes first, then the parent, then the two at z 1 in the order they were
    // added. The hidden layer leaves no vertices, so 5 is absent.
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 4}));
    ASSERT_EQ(list.batches().size(), 1u) << "same texture and blend: one batch";
    EXPECT_EQ(list.batches()[0].indexCount, 24u);
}

TEST_F(SceneTest, EnterAndExitRunTopDownAndFollowTheStage) {
    RefPtr<Scene> scene = Scene::create();
    Probe* parent = Probe::create("parent", &journal);
    parent->addChild(Probe::create("child", &journal));
    scene->addChild(parent);
    // Having a parent is not enough: a node runs only once the scene at its root is on stage.
    EXPECT_FALSE(parent->isRunning());
    harness.runScene(scene.get());
    EXPECT_EQ(journal, (std::vector<std::string>{"child.enter", "parent.enter"}))
        << "the base call (made first by each override) enters the children";
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());
    EXPECT_EQ(parent->getScene(), scene.get());

    journal.clear();
    parent->addChild(Probe::create("late", &journal));
    // Joining a running parent enters the stage at once, without waiting for a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.enter"}));

    journal.clear();
    // Removal drops the tree's reference; this one keeps the node readable for the checks that
    // follow.
    RefPtr<Node> keep = parent;
    parent->removeFromParent();
    // The three are child, late and parent. Only the parent's place at the end is checked, not the
    // order of the two children.
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal.back(), "parent.exit");
    EXPECT_FALSE(parent->isRunning());
    EXPECT_EQ(parent->getScene(), nullptr);
}

// Remembers which scene the Director says comes next while this node leaves the stage.
class NextSceneWatcher : public Node {
  public:
    static NextSceneWatcher* create() { return createWith<NextSceneWatcher>(&NextSceneWatcher::init); }
    void onExit() override {
        // Asked before the base call, while this node is still on stage. The pointer is not owned
        // and serves only for comparison.
        seenAtExit = Director::getInstance()->getNextScene();
        Node::onExit();
    }
    Scene* seenAtExit = nullptr;
};

TEST_F(SceneTest, ReplacementTakesEffectAtTheStartOfTheNextFrameOldLeavesFirst) {
    // This reference keeps the scene, and with it the watcher, readable after the Director has
    // moved on to the second one.
    RefPtr<Scene> first = Scene::create();
    first->addChild(Probe::create("first", &journal));
    NextSceneWatcher* watcher = NextSceneWatcher::create();
    first->addChild(watcher);
    harness.runScene(first.get());
    RefPtr<Scene> second = Scene::create();
    second->addChild(Probe::create("second", &journal));
    EXPECT_EQ(Director::getInstance()->getNextScene(), nullptr);

    Scene* seenInSameFrame = nullptr;
    Scene* nextInSameFrame = nullptr;
    // Requests the change from inside a running frame. With a delay of 0 the call-back fires in
    // the next step, and the getters are read there while the change is still pending.
    first->scheduleOnce(
        [&](float) {
            Director::getInstance()->replaceScene(second.get());
            seenInSameFrame = Director::getInstance()->getRunningScene();
            nextInSameFrame = Director::getInstance()->getNextScene();
        },
        0.f, "switch");
    // Drops the enter line from the start, so anything logged from here on belongs to the switch.
    journal.clear();
    harness.stepFrames(1);
    EXPECT_EQ(seenInSameFrame, first.get());
    EXPECT_EQ(nextInSameFrame, second.get());
    EXPECT_EQ(Director::getInstance()->getRunningScene(), first.get()) << "current until the next frame";
    // The request alone causes no stage call; the first scene remains on stage for the rest of
    // this frame.
    EXPECT_TRUE(journal.empty());
    harness.stepFrames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), second.get());
    EXPECT_EQ(journal, (std::vector<std::string>{"first.exit", "second.enter"}));
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(watcher->seenAtExit, second.get())
        << "the scene that follows is known while the old one leaves";
    // The pending slot is emptied by the switch, so a finished change is not reported as one still
    // to come.
    EXPECT_EQ(Director::getInstance()->getNextScene(), nullptr);
}

TEST_F(SceneTest, OpacityAndColourCascadeWhenEnabled) {
    RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    child->setOpacity(128);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128) << "no cascade by default";

    parent->setCascadeOpacityEnabled(true);
    // Displayed opacity is the product of own and inherited values over 255: 128 * 128 / 255 is
    // 64.25, shown as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    // The flag on a node governs what it passes to its own children. The middle node's flag is
    // still off, so the parent's value stops there.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "the child does not cascade";
    child->setCascadeOpacityEnabled(true);
    // Switching the flag on updates the subtree at once: 255 * 64 / 255 is 64, from the child's
    // displayed value and not its own 128.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    parent->setOpacity(0);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 0);
    EXPECT_EQ(child->getOpacity(), 128) << "own value kept";

    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 0, 128});
    child->setColor({128, 255, 255});
    // Each channel is multiplied separately: 255 with 128 gives 128, 0 with 255 gives 0, and 128
    // with 255 gives 128.
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 0, 128}));

    RefPtr<Node> keep = child;
    child->removeFromParent();
    // Leaving the parent drops the inherited part straight away, and the own values show again.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 255, 255}));
}

TEST_F(SceneTest, CoordinateConversionFollowsAnchorScaleClockwiseRotationAndParents) {
    RefPtr<Node> parent = Node::create();
    parent->setPosition(100.f, 50.f);
    parent->setScale(2.f);
    Node* child = Node::create();
    child->setContentSize({40.f, 20.f});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10.f, 0.f);
    child->setRotation(90.f); // clockwise: +x of the child points down in the parent
    parent->addChild(child);

    // The anchor (20, 10) sits at the child's position.
    expectNear(child->convertToWorldSpace({20.f, 10.f}), {120.f, 50.f});
    // The AR form measures from the anchor, so its zero is the same point as (20, 10) above: 100 +
    // 2 * 10 is 120 across, and 50 + 2 * 0 is 50 up.
    expectNear(child->convertToWorldSpaceAR({0.f, 0.f}), {120.f, 50.f});
    // One point right of the anchor is one point down (times the parent's scale).
    expectNear(child->convertToWorldSpace({21.f, 10.f}), {120.f, 48.f});
    // One point up is one point right.
    expectNear(child->convertToWorldSpace({20.f, 11.f}), {122.f, 50.f});

    // The two conversions must undo each other, also for a point outside the node's own box such
    // as (-3, 7.5).
    for (Vec2 p : {Vec2{0.f, 0.f}, Vec2{40.f, 20.f}, Vec2{-3.f, 7.5f}}) {
        expectNear(child->convertToNodeSpace(child->convertToWorldSpace(p)), p);
    }
    expectNear(child->convertToNodeSpaceAR({120.f, 50.f}), {0.f, 0.f});

    // The box turned a quarter: 20 wide and 40 high around the anchor, in the parent's space.
    const Rect box = child->getBoundingBox();
    // The box is centred on the child's position (10, 0) with half sizes 10 and 20, so x runs from
    // 0 to 20 and y from -20 to 20. The parent's scale of 2 is not part of it.
    EXPECT_NEAR(box.getMinX(), 0.f, 1e-3f);
    EXPECT_NEAR(box.getMinY(), -20.f, 1e-3f);
    EXPECT_NEAR(box.size.width, 20.f, 1e-3f);
    EXPECT_NEAR(box.size.height, 40.f, 1e-3f);

    // Layers and scenes put their origin at the position whatever the anchor.
    Node* layerLike = Node::create();
    layerLike->setContentSize({100.f, 100.f});
    layerLike->setAnchorPoint({0.5f, 0.5f});
    // Without this flag the origin would lie half the size left of and below the position, at 100
    // + 2 * (5 - 50) = 10 across. With it the origin is at 100 + 2 * 5 = 110.
    layerLike->setIgnoreAnchorPointForPosition(true);
    layerLike->setPosition(5.f, 5.f);
    parent->addChild(layerLike);
    expectNear(layerLike->convertToWorldSpace({0.f, 0.f}), {110.f, 60.f});
}

TEST_F(SceneTest, AutoreleasedObjectsLiveUntilTheEndOfTheFrame) {
    RefPtr<Scene> scene = Scene::create();
    harness.runScene(scene.get());
    // Counted after the scene is running, so objects made while starting it do not disturb the
    // differences below.
    const std::size_t live = Ref::liveObjectCount();
    Node* floating = Node::create();
    Node* kept = Node::create();
    scene->addChild(kept);
    EXPECT_EQ(Ref::liveObjectCount(), live + 2);
    floating->setTag(3); // still valid in this frame
    harness.stepFrames(1);
    // The node without a parent had no other owner and went at the end of the frame; the scene's
    // reference keeps the second one.
    EXPECT_EQ(Ref::liveObjectCount(), live + 1);
    kept->removeFromParent();
    // The frame's hold on this node is already gone, so the removal drops the last reference and
    // frees it without another step.
    EXPECT_EQ(Ref::liveObjectCount(), live);
}

TEST_F(SceneTest, RemovingChildrenFromTheirOwnExitIsSafe) {
    RefPtr<Scene> scene = Scene::create();
    harness.runScene(scene.get());
    // Changes its parent's child list from within its own exit, which happens while the parent is
    // still busy removing it.
    class SelfRemover : public Node {
      public:
        static SelfRemover* create() { return createWith<SelfRemover>(&SelfRemover::init); }
        void onExit() override {
            Node::onExit();
            // The sibling is null until the test sets it, and one that is already detached has no
            // parent, so it is not removed twice.
            if (sibling && sibling->getParent()) {
                sibling->removeFromParent();
            }
        }
        Node* sibling = nullptr;
    };
    SelfRemover* a = SelfRemover::create();
    Node* b = Node::create();
    a->sibling = b;
    scene->addChild(a);
    scene->addChild(b);
    // One call empties the scene: the node leaves, and its exit takes the sibling along.
    scene->removeChild(a);
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    SelfRemover* c = SelfRemover::create();
    c->sibling = Node::create();
    scene->addChild(c);
    scene->addChild(c->sibling);
    // Here the nested removal hits the very list that is being emptied, taking out a child that
    // the outer call also has to deal with.
    scene->removeAllChildren();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    harness.stepFrames(1);
}

TEST_F(SceneTest, BadTreeOperationsAreRefusedWithALogLine) {
    RefPtr<Node> a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    // A child has one parent at most, so adding it again is refused even though the parent is the
    // same.
    a->addChild(b);
    EXPECT_TRUE(harness.logContains("already has a parent"));
    // Accepting this would close a loop in which each node is the other's parent.
    b->addChild(a.get());
    EXPECT_TRUE(harness.logContains("under itself"));
    a->addChild(nullptr);
    // Of the calls above only the first add took effect; the repeated, circular and null ones left
    // both child lists as they were.
    EXPECT_EQ(a->getChildrenCount(), 1u);
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

TEST_F(SceneTest, StoppedFrameLoopRunsOnlyTheMainThreadQueue) {
    RefPtr<Scene> scene = Scene::create();
    harness.runScene(scene.get());
    int ticks = 0;
    // An interval of 0 ticks once per frame, so the counter tells how many frames ran the
    // scheduler.
    scene->schedule([&](float) { ++ticks; }, 0.f, "tick");
    Director* director = Director::getInstance();
    const auto frames = director->getTotalFrames();
    director->stopAnimation();
    bool posted = false;
    MainThreadQueue::getInstance().post([&] { posted = true; });
    // A running loop would give three ticks and three more total frames here. The posted call-back
    // still runs, so work handed over by other threads is not held up by a stopped loop.
    harness.stepFrames(3);
    EXPECT_TRUE(posted);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(director->getTotalFrames(), frames);
    director->startAnimation();
    harness.stepFrames(1);
    // Exactly one tick: the three stopped steps are not made up for afterwards.
    EXPECT_EQ(ticks, 1);
}

TEST_F(SceneTest, DirectorSizesAndTheView) {
    Director* director = Director::getInstance();
    ASSERT_NE(director->getView(), nullptr);
    EXPECT_EQ(director->getWinSize(), (Size{1136.f, 640.f}));
    // The window is 2 times the design width but 1.5 times its height, so the two axes need
    // different factors.
    director->setFrameSize(2272.f, 960.f);
    EXPECT_EQ(director->getWinSize(), (Size{1136.f, 640.f})) << "the design size does not follow the window";
    EXPECT_EQ(director->getFrameSize(), (Size{2272.f, 960.f}));
    EXPECT_EQ(director->getVisibleSize(), (Size{1136.f, 640.f}));
    EXPECT_EQ(director->getVisibleOrigin(), (Vec2{0.f, 0.f}));
    // Exact fit: each axis on its own; window y grows downwards.
    expectNear(director->getView()->convertFramePointToDesign({2272.f, 0.f}), {1136.f, 640.f});
    // 1136 is half of the window's 2272 and maps to 568. Its y of 960 is the bottom edge, which is
    // 0 in the design.
    expectNear(director->getView()->convertFramePointToDesign({1136.f, 960.f}), {568.f, 0.f});

    director->setAnimationInterval(1.0 / 30.0);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 30.0);
    // A zero interval is refused and the earlier value stays in force.
    director->setAnimationInterval(0.0);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 30.0);
    director->setDisplayStats(true);
    EXPECT_TRUE(director->isDisplayStats());
}

} // namespace
} // namespace plume
