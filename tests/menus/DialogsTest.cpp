/*
 * Drives the game's dialogs in a launched game: prompts, a layer that covers the screen, and the
 * waiting curtain. The fixture launches the game and remembers the running scene; a test then puts
 * a dialog on it, taps screen points, moves time on with the harness and checks whether the dialog
 * still hangs on the scene. Buttons and texts are found by walking the children of the prompt's
 * panel. Dialogs leave the scene when they close, so a test that looks at one afterwards holds a
 * RefPtr to it from the start.
 */
#include "engine/core/app/Director.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Layer.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "support/GameHarness.h"
#include "toolkit/KTExitableLayer.h"
#include "toolkit/KTWaitingLayer.h"
#include "toolkit/PromptLayer.h"

#include <gtest/gtest.h>

namespace {

using plumewing::test::GameHarness;

// A spot of the menu below with no button on it.
constexpr plume::Vec2 kOpenSky{300.f, 200.f};

class DialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.launch());
        // Added before any test creates a dialog, so the frames are there when its sprites are
        // built.
        game.addDialogFixtureFrames();
        scene = plume::Director::getInstance()->getRunningScene();
    }

    // A prompt shown and fully popped in.
    PromptLayer* show(PROMPT_TYPE type, const std::string& title, const std::string& button) {
        // The words are fixed because tests find this label again with `contentOf`, which compares
        // the whole text.
        PromptLayer* prompt = PromptLayer::create(type, "Some words for the player", title, button);
        EXPECT_NE(nullptr, prompt);
        prompt->showPrompt();
        // Longer than the pop-in, so the panel is at full scale on return. For a prompt that
        // closes by itself these 0.7 seconds already count toward its time.
        game.advanceSeconds(0.7);
        return prompt;
    }
    // A closed prompt has lost its parent. The prompt is read here even then, so the caller must
    // keep it alive.
    bool isShown(PromptLayer* prompt) const { return prompt->getParent() == scene; }

    static plume::Menu* menuOf(PromptLayer* prompt) {
        for (const auto& child : prompt->getPanel()->getChildren()) {
            if (auto* menu = dynamic_cast<plume::Menu*>(child.get())) {
                return menu;
            }
        }
        return nullptr;
    }
    static plume::Label* contentOf(PromptLayer* prompt, const std::string& text) {
        for (const auto& child : prompt->getPanel()->getChildren()) {
            auto* label = dynamic_cast<plume::Label*>(child.get());
            if (label != nullptr && label->getString() == text) {
                return label;
            }
        }
        return nullptr;
    }
    // Where a button of the prompt is on screen.
    static plume::Vec2 buttonPoint(PromptLayer* prompt, std::size_t index) {
        // Index 0 is the close button and index 1 the action button, which is there only when the
        // prompt was given a button text. An item's position is in the menu's space, so the menu
        // converts it to the screen.
        plume::Menu* menu = menuOf(prompt);
        return menu->convertToWorldSpace(menu->getChildren().at(index)->getPosition());
    }

    GameHarness game;
    plume::Scene* scene = nullptr;
};

TEST_F(DialogsTest, ATapPromptClosesOnATapAnywhereEvenOnItsPanel) {
    // The first point is off the panel near the screen's edge, the second on the panel itself.
    for (plume::Vec2 point : {plume::Vec2{20.f, 600.f}, plume::Vec2{568.f, 320.f}}) {
        PromptLayer* prompt = show(PROMPT_TYPE_TAP_CLOSE, "", "");
        // Without this reference the prompt could be freed when it leaves the scene, and `isShown`
        // would read a dead object.
        plume::RefPtr<PromptLayer> hold = prompt;
        EXPECT_EQ(10, prompt->getLocalZOrder());
        EXPECT_FLOAT_EQ(1.f, prompt->getPanel()->getScale());
        game.tap(point);
        game.advanceSeconds(0.55);
        EXPECT_FALSE(isShown(prompt));
    }
    // One sound for each of the two closings above; others may have been played as well.
    EXPECT_GE(game.audio().playCount("sound/effect_button_out.wav"), 2u);
}

TEST_F(DialogsTest, AButtonPromptOnlyClosesByItsButtonsAndOnlyTheActionRunsTheAction) {
    int actions = 0;
    PromptLayer* prompt = show(PROMPT_TYPE_BUTTON_CLOSE, "Gold", "Watch");
    plume::RefPtr<PromptLayer> hold = prompt;
    prompt->setBtnCallback([&actions] { ++actions; });
    // One tap beside the panel and one on it, then two seconds, far longer than a closing takes:
    // neither may have started one.
    game.tap({20.f, 600.f});
    game.tap({568.f, 320.f});
    game.advanceSeconds(2.0);
    EXPECT_TRUE(isShown(prompt));

    game.tap(buttonPoint(prompt, 1));
    EXPECT_EQ(1, actions) << "the action runs at once";
    // Closing takes between 0.4 and 0.6 seconds: here the panel is visibly smaller but still on
    // the scene, and 0.2 seconds later it is gone.
    game.advanceSeconds(0.4);
    EXPECT_TRUE(isShown(prompt)) << "while the prompt shrinks";
    EXPECT_LT(prompt->getPanel()->getScale(), 0.9f);
    // The point is worked out again because the button moves on screen as the panel shrinks.
    game.tap(buttonPoint(prompt, 1));
    EXPECT_EQ(1, actions) << "a closing prompt's buttons are dead";
    game.advanceSeconds(0.2);
    EXPECT_FALSE(isShown(prompt));

    PromptLayer* second = show(PROMPT_TYPE_BUTTON_CLOSE, "", "Watch");
    plume::RefPtr<PromptLayer> holdSecond = second;
    // Both prompts add to the same counter, so it must still stand at 1 after this one is closed.
    second->setBtnCallback([&actions] { ++actions; });
    game.tap(buttonPoint(second, 0));
    game.advanceSeconds(0.6);
    EXPECT_FALSE(isShown(second));
    EXPECT_EQ(1, actions) << "the close button never runs the action";
}

TEST_F(DialogsTest, AnAutoPromptGoesAway3Point7SecondsAfterItIsShownUnlessClosedFirst) {
    PromptLayer* prompt = PromptLayer::create(PROMPT_TYPE_AUTO_CLOSE, "Level up", "", "");
    plume::RefPtr<PromptLayer> hold = prompt;
    // Shown directly and not through `show`, so that the times below count from zero: full size at
    // 3.65 s, shrinking at 4.1 s, gone at 4.3 s.
    prompt->showPrompt();
    game.advanceSeconds(3.65);
    EXPECT_FLOAT_EQ(1.f, prompt->getPanel()->getScale());
    game.advanceSeconds(0.45);
    EXPECT_LT(prompt->getPanel()->getScale(), 0.9f) << "shrinking since 3.7 s";
    EXPECT_TRUE(isShown(prompt));
    game.advanceSeconds(0.2);
    EXPECT_FALSE(isShown(prompt));

    PromptLayer* early = show(PROMPT_TYPE_AUTO_CLOSE, "", "");
    plume::RefPtr<PromptLayer> holdEarly = early;
    game.tap({20.f, 600.f});
    game.advanceSeconds(0.5);
    EXPECT_TRUE(isShown(early)) << "a tap outside its buttons does not close it";
    game.tap(buttonPoint(early, 0));
    game.advanceSeconds(0.55);
    EXPECT_FALSE(isShown(early));
    // The prompt was closed by hand about 1.75 s after it was shown. This runs past its 3.7 s
    // mark, so a timer left over would go off while the test still holds the prompt.
    game.advanceSeconds(3.0);
}

TEST_F(DialogsTest, TheContentIsCentredWithoutAnActionButtonAndMovesUpWithOne) {
    PromptLayer* plain = show(PROMPT_TYPE_TAP_CLOSE, "", "");
    const plume::Size box = plain->getPanel()->getContentSize();
    plume::Label* text = contentOf(plain, "Some words for the player");
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(plume::Vec2(0.5f, 0.5f), text->getAnchorPoint());
    EXPECT_EQ(plume::Vec2(box.width * 0.5f, box.height * 0.5f), text->getPosition());
    EXPECT_FLOAT_EQ(box.width * 0.75f, text->getDimensions().width);
    EXPECT_EQ(1u, menuOf(plain)->getChildrenCount()) << "only the close button";

    // The first prompt is still open, which does no harm: each lookup searches only the panel of
    // the prompt it is given.
    PromptLayer* withButton = show(PROMPT_TYPE_BUTTON_CLOSE, "Title", "Watch");
    plume::Label* moved = contentOf(withButton, "Some words for the player");
    ASSERT_NE(nullptr, moved);
    // Anchored at its upper edge, the text hangs down from 0.76 of the panel's height and leaves
    // the lower part to the button. In a panel 500 high it would start at 380.
    EXPECT_EQ(plume::Vec2(0.5f, 1.f), moved->getAnchorPoint());
    EXPECT_FLOAT_EQ(box.height * 0.76f, moved->getPositionY());
    EXPECT_EQ(2u, menuOf(withButton)->getChildrenCount());
    plume::Label* title = contentOf(withButton, "Title");
    ASSERT_NE(nullptr, title);
    EXPECT_FLOAT_EQ(60.f, title->getFontSize());
    EXPECT_TRUE(title->isOutlined());
}

// An opener with a member function to be told of the closing.
class Opener : public plume::Layer {
  public:
    static Opener* create() { return plume::createWith<Opener>(&Opener::init); }
    void overlayClosed() { ++closed; }
    // A count and not a flag, so that being told twice would show.
    int closed = 0;

  protected:
    Opener() = default;
};

TEST_F(DialogsTest, AnExitableLayerBlocksTheScreenBelowAndTellsItsOpenerAsItStartsClosing) {
    Opener* opener = Opener::create();
    scene->addChild(opener);
    int tapsBelow = 0;
    // Counts the touches that get as far as the opener, which lies under the overlay added below
    // at order 5.
    plume::test::countTouchesReaching(opener, tapsBelow);

    KTExitableLayer* overlay = KTExitableLayer::create();
    plume::RefPtr<KTExitableLayer> hold = overlay;
    overlay->setExitCallback(opener, &Opener::overlayClosed);
    scene->addChild(overlay, 5, KTExitableLayer::kOverlayTag);
    game.tap({100.f, 100.f});
    EXPECT_EQ(0, tapsBelow);

    overlay->onQuit();
    EXPECT_TRUE(overlay->isQuitting());
    EXPECT_EQ(1, opener->closed) << "told at once";
    EXPECT_EQ(overlay, scene->getChildByTag(KTExitableLayer::kOverlayTag)) << "still there while it shrinks";
    overlay->onQuit();
    EXPECT_EQ(1, opener->closed) << "closing twice tells the opener once";
    game.advanceSeconds(0.55);
    EXPECT_EQ(nullptr, scene->getChildByTag(KTExitableLayer::kOverlayTag));
    // The same tap now arrives, which proves that the zero above came from the overlay and not
    // from a counter that hears nothing.
    game.tap({100.f, 100.f});
    EXPECT_EQ(1, tapsBelow);
}

TEST_F(DialogsTest, APanelUnderItsOwnOpenerDiesWithIt) {
    // A frame runs before both counts, so objects that a frame releases are in neither.
    game.stepFrames(1);
    const std::size_t before = plume::Ref::liveObjectCount();
    {
        // No RefPtr here, unlike in the other tests: it would keep the nodes alive and spoil the
        // count.
        Opener* opener = Opener::create();
        KTExitableLayer* overlay = KTExitableLayer::create();
        // The callback points back at the overlay's own parent. If it kept the opener alive, the
        // two would hold each other and the count would stay above `before`.
        overlay->setExitCallback(opener, &Opener::overlayClosed);
        opener->addChild(overlay);
        scene->addChild(opener);
        game.stepFrames(1);
        opener->removeFromParentAndCleanup(true);
    }
    game.stepFrames(1);
    EXPECT_EQ(before, plume::Ref::liveObjectCount());
}

TEST_F(DialogsTest, TheWaitingCurtainCountsSecondsWhileShownAndSwallowsTouches) {
    int tapsBelow = 0;
    plume::test::countTouchesReaching(scene, tapsBelow);

    KTWaitingLayer* waiting = KTWaitingLayer::create();
    plume::RefPtr<KTWaitingLayer> hold = waiting;
    waiting->setMsg("Buying...");
    scene->addChild(waiting, 999, KTWaitingLayer::kPurchaseWaitingTag);
    EXPECT_EQ("0", waiting->getCountLabel()->getString());
    for (int second = 1; second <= 3; ++second) {
        game.advanceSeconds(1.0);
        EXPECT_EQ(std::to_string(second), waiting->getCountLabel()->getString());
    }
    game.tap(kOpenSky);
    EXPECT_EQ(0, tapsBelow);

    // Removed without cleanup, so the counter is paused and not thrown away; that is why it goes
    // on from 3 to 4 when the curtain returns.
    waiting->removeFromParentAndCleanup(false);
    game.advanceSeconds(3.0);
    EXPECT_EQ(3, waiting->getCount()) << "the counter runs only on stage";
    game.tap(kOpenSky);
    EXPECT_EQ(1, tapsBelow);
    scene->addChild(waiting);
    game.advanceSeconds(1.0);
    EXPECT_EQ(4, waiting->getCount());
    // The count stays at 1: back on the scene, the curtain swallows touches again, even at the
    // default order.
    game.tap(kOpenSky);
    EXPECT_EQ(1, tapsBelow);
}

} // namespace
