// Touch and key dispatch: claiming, swallowing, priorities, stage rules and changes from call-backs.
#include "engine/core/app/Director.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerKeyboard.h"
#include "engine/core/input/EventListenerTouch.h"
#include "engine/core/input/Touch.h"
#include "engine/core/scene/Layer.h"
#include "engine/core/scene/Scene.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plume {
namespace {

using test::EngineHarness;

// Sends touches and keys through the dispatcher and compares the call-backs that result with an
// expected journal. The fixture puts a fresh scene on stage before each test, and listeners are
// registered either against a node, where drawing order ranks them, or under a fixed number. A
// one-by-one listener's answer to the began call decides whether it hears the later phases of that
// touch. Several tests change listeners, nodes or touches from within a call-back, so the state
// after the dispatch matters as much as the order of calls.
class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = Scene::create();
        harness.runScene(scene.get());
    }

    EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

    // A one-by-one listener that records into `journal` under `name` and claims touches inside `area`
    // (in world points) of its node.
    EventListenerTouchOneByOne* recorder(const std::string& name, Rect area, bool swallow) {
        // The listener is not registered here; the caller picks node or number. The call-backs
        // copy name and area but hold the bare fixture pointer, so they must not run after the
        // fixture is gone.
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, name, area](Touch* t, Event*) {
            // Logged before the area is tested, so a refused touch still leaves one began line.
            journal.push_back(name + ".began");
            return area.containsPoint(t->getLocation());
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { journal.push_back(name + ".moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { journal.push_back(name + ".ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { journal.push_back(name + ".cancelled"); };
        return listener;
    }

    // Ownership passes to the parent, and the raw pointer returned is good for as long as the
    // parent holds the node.
    Node* addNode(Node* parent, int z = 0) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    // Members are destroyed in reverse order: scene drops its reference first, then the harness
    // goes, and the journal that the call-backs write to goes last.
    std::vector<std::string> journal;
    EngineHarness harness;
    RefPtr<Scene> scene;
};

const Rect kEverywhere{0.f, 0.f, 1136.f, 640.f};
// Half of the 1136 wide area, so x 100 is claimed while x 900 or 1000 is refused.
const Rect kLeftHalf{0.f, 0.f, 568.f, 640.f};

TEST_F(InputTest, ClaimedTouchGetsMovesAndEndEvenOutsideItsArea) {
    Node* node = addNode(scene.get());
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("a", kLeftHalf, false), node);
    harness.touchBegan(1, {100.f, 100.f});
    // x 1000 lies outside the left half, but the area is consulted only at the began call; the
    // claim then holds until the touch ends.
    harness.touchMoved(1, {1000.f, 100.f});
    harness.touchEnded(1, {1000.f, 600.f});
    EXPECT_EQ(journal, (std::vector<std::string>{"a.began", "a.moved", "a.ended"}));

    journal.clear();
    harness.touchBegan(2, {1000.f, 100.f}); // refused: no moves or end follow
    // Moving into the area later gives no second chance to claim.
    harness.touchMoved(2, {100.f, 100.f});
    harness.touchEnded(2, {100.f, 100.f});
    EXPECT_EQ(journal, (std::vector<std::string>{"a.began"}));
}

TEST_F(InputTest, SwallowingKeepsAClaimedTouchFromEveryListenerBehind) {
    Node* below = addNode(scene.get(), 0);
    Node* above = addNode(scene.get(), 1);
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [this](const std::vector<Touch*>& touches, Event*) {
        journal.push_back("all.began." + std::to_string(touches.size()));
    };
    all->onTouchesEnded = [this](const std::vector<Touch*>& touches, Event*) {
        journal.push_back("all.ended." + std::to_string(touches.size()));
    };
    // Shares its node with the recorder added next. Being added first, it also hears each phase
    // first, which the longer journal below relies on.
    dispatcher().addEventListenerWithSceneGraphPriority(all, below);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("below", kEverywhere, false), below);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("above", kLeftHalf, true), above);

    harness.touchBegan(1, {100.f, 100.f});
    harness.touchEnded(1, {100.f, 100.f});
    // The upper node's z of 1 puts its listener in front, and the swallow hides both phases from
    // the two listeners on the lower node.
    EXPECT_EQ(journal, (std::vector<std::string>{"above.began", "above.ended"}));

    journal.clear();
    harness.touchBegan(1, {900.f, 100.f}); // not claimed above, so not swallowed
    harness.touchEnded(1, {900.f, 100.f});
    EXPECT_EQ(journal, (std::vector<std::string>{"above.began", "all.began.1", "below.began", "all.ended.1",
                                                 "below.ended"}));

    // Two fingers at once: the swallowed one is taken out of what the all-at-once listener sees.
    journal.clear();
    const TouchPoint both[] = {{3, {100.f, 100.f}}, {4, {900.f, 100.f}}};
    // Goes to the dispatcher directly because both contacts have to arrive in a single call; the
    // harness helper used above sends one finger at a time.
    dispatcher().dispatchTouches(TouchPhase::Began, both);
    // The first two entries are the upper recorder's began lines, one for each finger. Finger 3
    // was swallowed there, so the all-at-once call carries only finger 4: a count of 1, not 2.
    EXPECT_EQ(journal[2], "all.began.1");
}

TEST_F(InputTest, PriorityOrderFixedNegativeThenTopDrawnNodeThenFixedPositive) {
    Node* back = addNode(scene.get(), 0);
    Node* front = addNode(scene.get(), 5);
    Node* frontChild = addNode(front, 0);  // drawn after its parent: above it
    Node* underFront = addNode(front, -1); // drawn before its parent: below it
    // The registration order differs from the expected order, so only the priorities can produce
    // the result. No recorder swallows, which lets the touch reach all seven.
    dispatcher().addEventListenerWithFixedPriority(recorder("fixed+1", kEverywhere, false), 1);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("back", kEverywhere, false), back);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("front", kEverywhere, false), front);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("frontChild", kEverywhere, false),
                                                        frontChild);
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("underFront", kEverywhere, false),
                                                        underFront);
    dispatcher().addEventListenerWithFixedPriority(recorder("fixed-128", kEverywhere, false), -128);
    dispatcher().addEventListenerWithFixedPriority(recorder("fixed-129", kEverywhere, false), -129);
    harness.touchBegan(1, {10.f, 10.f});
    // Negative numbers go first in ascending order, -129 before -128. Then come the nodes from the
    // last drawn to the first, and the positive number closes the list.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"fixed-129.began", "fixed-128.began", "frontChild.began",
                                        "front.began", "underFront.began", "back.began", "fixed+1.began"}));

    // The order follows the scene graph as it is now.
    journal.clear();
    // z 10 lifts this node over the other's 5. Its listener becomes the first of the scene-graph
    // group, which is index 2, right behind the two negative fixed ones.
    back->setLocalZOrder(10);
    harness.touchBegan(2, {10.f, 10.f});
    EXPECT_EQ(journal[2], "back.began");
}

TEST_F(InputTest, ModalFixedListenerAtMinus129BlocksTheSceneGraph) {
    Node* node = addNode(scene.get());
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("button", kEverywhere, true), node);
    // Added last and still called first, as its number is negative. It claims and swallows each
    // phase of the tap, so the button gets neither a began nor an ended call.
    dispatcher().addEventListenerWithFixedPriority(recorder("modal", kEverywhere, true), -129);
    harness.tap({500.f, 300.f});
    EXPECT_EQ(journal, (std::vector<std::string>{"modal.began", "modal.ended"}));
}

TEST_F(InputTest, ListenersOfNodesOffStageAreNotCalledAndDieWithTheirNode) {
    RefPtr<Node> loose = Node::create();
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("loose", kEverywhere, false), loose.get());
    // The listener is registered, but its node has no parent yet and so is not on stage.
    harness.tap({10.f, 10.f});
    EXPECT_TRUE(journal.empty());

    scene->addChild(loose.get());
    harness.tap({10.f, 10.f});
    // A tap is a began and an ended call, hence two entries.
    EXPECT_EQ(journal.size(), 2u);

    loose->pause();
    journal.clear();
    harness.tap({10.f, 10.f});
    EXPECT_TRUE(journal.empty()) << "a paused node's listeners are skipped";
    loose->resume();

    const std::size_t before = dispatcher().listenerCount();
    // The local reference still holds the node after this removal. Clearing it destroys the node,
    // and the count falls by one because the listener goes with it.
    loose->removeFromParent();
    loose = nullptr;
    EXPECT_EQ(dispatcher().listenerCount(), before - 1);
}

TEST_F(InputTest, ListenersAndNodesMayChangeFromInsideCallbacks) {
    Node* first = addNode(scene.get(), 2);
    Node* second = addNode(scene.get(), 1);
    auto* remover = EventListenerTouchOneByOne::create();
    EventListenerTouchOneByOne* victim = recorder("victim", kEverywhere, false);
    // Captures locals by reference, so it must not outlive this test body.
    remover->onTouchBegan = [&](Touch*, Event*) {
        journal.push_back("remover.began");
        // The victim sits on the node behind and would be called next for this same touch, so the
        // removal has to take effect within the dispatch that is already running.
        dispatcher().removeEventListener(victim); // not called any more
        dispatcher().addEventListenerWithFixedPriority(recorder("added", kEverywhere, false),
                                                       5); // next event
        // This takes away the node to which the running listener is bound, so the dispatcher must
        // cope with losing it before the call-back has returned.
        first->removeFromParent();                         // its own node, last reference
        return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(remover, first);
    dispatcher().addEventListenerWithSceneGraphPriority(victim, second);
    harness.touchBegan(1, {10.f, 10.f});
    // A listener added during a dispatch is held back until the next event, even though its
    // priority of 5 would place it later in this one.
    EXPECT_EQ(journal, (std::vector<std::string>{"remover.began"}));
    // The added listener never saw this touch begin, so it has no claim on it; a fresh contact is
    // needed to reach it.
    harness.touchEnded(1, {10.f, 10.f});
    harness.touchBegan(2, {10.f, 10.f});
    EXPECT_EQ(journal.back(), "added.began");
    // Finishes the frame, so that objects waiting for release at its end are freed while the
    // fixture still stands.
    harness.stepFrames(1);
}

TEST_F(InputTest, ATouchCancelledByACallbackGoesNoFurther) {
    Node* node = addNode(scene.get());
    EventListenerTouchOneByOne* behind = recorder("behind", kEverywhere, false);
    dispatcher().addEventListenerWithSceneGraphPriority(behind, node);
    auto* modal = EventListenerTouchOneByOne::create();
    // Holds the touch past the dispatch, so that the claim check below has a valid object to ask
    // about.
    RefPtr<Touch> seen;
    modal->onTouchBegan = [&](Touch* t, Event*) {
        seen = t;
        dispatcher().cancelAllTouches(); // a dialog opening on the first contact
        // Declining the touch would normally pass it on to the listener behind; only the cancel
        // one line up stops it.
        return false;
    };
    dispatcher().addEventListenerWithFixedPriority(modal, -1);

    harness.touchBegan(1, {10.f, 10.f});
    EXPECT_TRUE(journal.empty()) << "no listener behind hears of a touch that is already over";
    ASSERT_TRUE(seen);
    // A claim recorded for a finished touch would stay behind, since no end or cancel will follow
    // to clear it.
    EXPECT_FALSE(behind->hasClaimed(seen.get()));
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);

    // Left in place, this listener would cancel the second touch as well and hide whether dispatch
    // has recovered.
    dispatcher().removeEventListener(modal);
    harness.touchBegan(2, {10.f, 10.f});
    harness.touchEnded(2, {10.f, 10.f});
    EXPECT_EQ(journal, (std::vector<std::string>{"behind.began", "behind.ended"}));
}

TEST_F(InputTest, OddTouchSequencesAreLoggedAndIgnored) {
    Node* node = addNode(scene.get());
    dispatcher().addEventListenerWithSceneGraphPriority(recorder("a", kEverywhere, false), node);
    harness.touchEnded(9, {1.f, 1.f});
    harness.touchMoved(9, {1.f, 1.f});
    EXPECT_TRUE(journal.empty());
    // Neither phase creates a touch for an unknown id: the listener hears nothing and a log line
    // names the id.
    EXPECT_TRUE(harness.logContains("touch 9 ended without having begun"));
    EXPECT_TRUE(harness.logContains("touch 9 moved without having begun"));

    harness.touchBegan(3, {1.f, 1.f});
    // Reusing an active id first cancels the old contact, so a listener that claimed it gets its
    // closing call, and then begins the new one. The active count therefore stays at 1.
    harness.touchBegan(3, {2.f, 2.f}); // the first one never ended
    EXPECT_EQ(journal, (std::vector<std::string>{"a.began", "a.cancelled", "a.began"}));
    EXPECT_EQ(dispatcher().activeTouchCount(), 1u);
}

TEST_F(InputTest, TouchLocationsAreTracked) {
    Node* node = addNode(scene.get());
    auto* listener = EventListenerTouchOneByOne::create();
    std::vector<Vec2> seen;
    // Claims without looking at the position; without the claim the move handler below would not
    // be called.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        // Overwritten on each move, so what is compared afterwards is the state at the second
        // move.
        seen = {t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getDelta()};
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    harness.touchBegan(0, {10.f, 10.f});
    harness.touchMoved(0, {20.f, 15.f});
    harness.touchMoved(0, {25.f, 30.f});
    // At the second move the previous point is that of the first move, (20, 15), while the start
    // stays at (10, 10). The delta is current minus previous, (5, 15), not the distance from the
    // start.
    EXPECT_EQ(seen, (std::vector<Vec2>{{25.f, 30.f}, {20.f, 15.f}, {10.f, 10.f}, {5.f, 15.f}}));
}

TEST_F(InputTest, KeysReachKeyboardListenersInOrderUntilStopped) {
    Node* node = addNode(scene.get());
    auto* first = EventListenerKeyboard::create();
    first->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) {
        journal.push_back("first." + std::to_string(code));
        // Only this key is stopped; other codes pass on to the next listener.
        if (code == EventKeyboard::KEY_SPACE) {
            event->stopPropagation();
        }
    };
    auto* second = EventListenerKeyboard::create();
    second->onKeyPressed = [this](EventKeyboard::KeyCode code, Event*) {
        journal.push_back("second.pressed." + std::to_string(code));
    };
    second->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
        journal.push_back("second." + std::to_string(code));
    };
    dispatcher().addEventListenerWithFixedPriority(first, -1);
    dispatcher().addEventListenerWithSceneGraphPriority(second, node);
    harness.pressBack();
    // The press skips the first listener, which has no handler for it, and lands in the second.
    // The release then visits both, the one with fixed priority -1 ahead of the node's.
    EXPECT_EQ(journal, (std::vector<std::string>{"second.pressed.6", "first.6", "second.6"}));
    journal.clear();
    harness.keyReleased(EventKeyboard::KEY_SPACE);
    // The stop in the first listener is what keeps second.59 out of the journal.
    EXPECT_EQ(journal, (std::vector<std::string>{"first.59"}));
}

} // namespace
} // namespace plume
