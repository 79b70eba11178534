/*
 * Runs the whole game inside a harness and checks the menu from outside: taps, raw touches and
 * back-key presses go in, frames or seconds are stepped, and the running scene, the save data and
 * the recorded sounds and platform calls are read back. A chosen screen takes the stage on a later
 * frame, so a tap is followed by a step before the scene is examined. One fixture covers buttons,
 * banner, overlays and birds; the other launches in Chinese, where the title is four bubbles that
 * fingers can drag. Each test gets a fresh harness from its fixture.
 */
#include "menus/MenuLayer.h"

#include "app/GameLogic.h"
#include "app/RoomSelectScene.h"
#include "app/TutorialsScene.h"
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "field/AnimalItem.h"
#include "menus/Bubble.h"
#include "menus/MenuRow.h"
#include "menus/MenuStanding.h"
#include "support/ChildrenOf.h"
#include "support/GameHarness.h"
#include "toolkit/KTExitableLayer.h"
#include "toolkit/KTTextManager.h"

#include <gtest/gtest.h>

namespace {

using plume::Vec2;
using plumewing::test::GameHarness;

// Button places are fractions of this window, so the start button, for example, is tapped at (568,
// 281.6).
constexpr float kW = 1136.f;
constexpr float kH = 640.f;
constexpr float kBar = 96.f; // the bottom bar's height: the row of buttons stands on it
const Vec2 kStartButton{0.5f * kW, 0.44f * kH};
// Help stands at 0.88 because this platform offers none of the optional buttons; an offer would
// take that place and push help to the left.
const Vec2 kHelpButton{0.88f * kW, kBar};
const Vec2 kFreeGoldButton{0.92f * kW, 0.35f * kH};

plume::Scene* running() {
    return plume::Director::getInstance()->getRunningScene();
}

// Looked up anew on each call, since a layer pointer from before a scene change no longer stands
// for the menu on the screen.
MenuLayer* menuLayer() {
    return plume::test::firstChildOf<MenuLayer>(running());
}

class MenuTest : public ::testing::Test {
  protected:
    // The menu, with its banner popped up.
    MenuLayer* openMenu() {
        // Launching just once lets a test prepare a save and restart first, or come back to the
        // menu and call this again, without losing its state.
        if (!game.isLaunched()) {
            EXPECT_TRUE(game.launch());
        }
        // One second outlasts the pop-up; taps and scale checks made earlier would meet buttons
        // that are still growing.
        game.advanceSeconds(1.0);
        MenuLayer* layer = menuLayer();
        // An ASSERT cannot stand here, because it returns without a value; a missing layer is
        // reported and nullptr still reaches the caller.
        EXPECT_NE(nullptr, layer);
        return layer;
    }
    // Every button of the menu at full size, the bar up and the title shown.
    static void expectBannerShown(MenuLayer* layer) {
        // The bar slides between y = 96 when up and y = 0 when hidden, while buttons and title
        // change their scale instead.
        EXPECT_FLOAT_EQ(kBar, layer->getBottomBar()->getPositionY());
        for (const auto& button : layer->getMenu()->getChildren()) {
            EXPECT_FLOAT_EQ(1.f, button->getScale());
        }
        const plume::Node* title = layer->getChildByTag(MenuLayer::kTitleImageTag);
        // A fatal failure leaves this helper but not the test that called it.
        ASSERT_NE(nullptr, title);
        EXPECT_FLOAT_EQ(layer->getTitleScale(), title->getScale());
    }
    static void expectBannerHidden(MenuLayer* layer) {
        EXPECT_FLOAT_EQ(0.f, layer->getBottomBar()->getPositionY());
        for (const auto& button : layer->getMenu()->getChildren()) {
            EXPECT_FLOAT_EQ(0.f, button->getScale());
        }
        EXPECT_FLOAT_EQ(0.f, layer->getChildByTag(MenuLayer::kTitleImageTag)->getScale());
    }
    // A bare overlay opened the way the menu opens its panels.
    KTExitableLayer* openOverlay(MenuLayer* layer) {
        KTExitableLayer* panel = KTExitableLayer::create();
        // The exit callback is the counterpart of hideBanner() below: it brings the banner back
        // once the panel has closed. The panel joins the scene, not the menu layer. The pointer
        // returned is a plain one, so a test that looks at the panel after it has closed holds it
        // in a RefPtr.
        panel->setExitCallback(layer, &MenuLayer::showBanner);
        layer->hideBanner();
        running()->addChild(panel, 5, KTExitableLayer::kOverlayTag);
        return panel;
    }

    GameHarness game;
};

TEST_F(MenuTest, TheFirstStartPlaysTheTutorialThatLeadsOnToTheMapsAndLaterStartsGoStraightThere) {
    openMenu();
    ASSERT_TRUE(GameData::shareData()->firstPlay);
    // With firstPlay set, start leads to the tutorial and names the map selection as the origin,
    // which is where the tutorial goes when it ends. The flag is cleared on the way, and that
    // decides the second start below.
    game.tap(kStartButton);
    game.stepFrames(1);
    EXPECT_NE(nullptr, dynamic_cast<TutorialsScene*>(running()));
    EXPECT_EQ(SCENE_TUTORIALS, GameLogic::getInstance()->getCurrentSceneId());
    EXPECT_EQ(SCENE_ROOM_SELECT, GameLogic::getInstance()->getOriginSceneId());
    EXPECT_FALSE(GameData::shareData()->firstPlay);
    EXPECT_EQ(1u, game.audio().playCount("sound/effect_button_in.mp3"));

    // Returns to the menu directly instead of finishing the tutorial. openMenu() finds the game
    // launched and leaves it running, so the cleared firstPlay is still in force for the next tap.
    GameLogic::getInstance()->gotoSceneById(SCENE_MENU);
    game.stepFrames(1);
    openMenu();
    game.tap(kStartButton);
    game.stepFrames(1);
    EXPECT_NE(nullptr, dynamic_cast<RoomSelectScene*>(running()));
}

TEST_F(MenuTest, HelpAlwaysPlaysTheTutorialReturningToTheMenu) {
    for (const bool firstPlay : {true, false}) {
        SCOPED_TRACE(firstPlay);
        openMenu();
        // Set after the menu is open, just before the tap. Help must ignore the flag and leave it
        // as it was: a player who reads the help first still gets the tutorial at the first start.
        GameData::shareData()->firstPlay = firstPlay;
        game.tap(kHelpButton);
        game.stepFrames(1);
        EXPECT_NE(nullptr, dynamic_cast<TutorialsScene*>(running()));
        EXPECT_EQ(SCENE_MENU, GameLogic::getInstance()->getOriginSceneId());
        EXPECT_EQ(firstPlay, GameData::shareData()->firstPlay);
        // The origin is the menu here, so this brings the menu back for the openMenu() of the next
        // round.
        GameLogic::getInstance()->backToOriginScene();
        game.stepFrames(1);
    }
}

TEST_F(MenuTest, OnceAScreenIsChosenNoSecondPressOrBackKeyLeadsElsewhere) {
    // Both can arrive before the next frame brings the chosen screen.
    MenuLayer* layer = openMenu();
    // The callbacks are called directly, with no frame between them, so all four requests meet the
    // menu while it is still running. If help were accepted after start, the origin would read
    // SCENE_MENU instead of SCENE_ROOM_SELECT.
    layer->startGameCallback(nullptr);
    layer->startGameCallback(nullptr);
    layer->helpCallback(nullptr);
    game.pressBack();
    game.stepFrames(1);
    EXPECT_NE(nullptr, dynamic_cast<TutorialsScene*>(running()));
    EXPECT_EQ(SCENE_ROOM_SELECT, GameLogic::getInstance()->getOriginSceneId())
        << "the tutorial still leads on to the maps";
    EXPECT_EQ(0u, game.platform().count("showExitView"));
}

TEST_F(MenuTest, AScreenThatCannotBeMadeLeavesTheMenuWorkingAndTheTutorialStillToCome) {
    MenuLayer* layer = openMenu();
    ASSERT_TRUE(GameData::shareData()->firstPlay);
    // With this maker no scene at all can be made, so both buttons fail. A menu that locked itself
    // at the first press and did not unlock on failure would ignore the second tap and the back
    // key.
    GameLogic::getInstance()->setSceneMaker([](SCENE_ID) -> KTBaseScene* { return nullptr; });
    game.tap(kStartButton);
    game.tap(kHelpButton);
    game.stepFrames(1);
    // Comparing with the old pointer shows that the same layer is still there, not a new menu in
    // its place.
    EXPECT_EQ(layer, menuLayer()) << "the menu stays on the screen";
    EXPECT_TRUE(GameData::shareData()->firstPlay) << "the tutorial has not been seen yet";
    EXPECT_EQ(2u, game.audio().playCount("sound/effect_button_in.mp3")) << "both buttons still answer";
    game.pressBack();
    EXPECT_EQ(1u, game.platform().count("showExitView")) << "and so does the back key";

    // A null maker brings back the normal way of making scenes, and the same menu must then start
    // the tutorial as if nothing had failed.
    GameLogic::getInstance()->setSceneMaker(nullptr);
    game.tap(kStartButton);
    game.stepFrames(1);
    EXPECT_NE(nullptr, dynamic_cast<TutorialsScene*>(running()));
    EXPECT_EQ(SCENE_ROOM_SELECT, GameLogic::getInstance()->getOriginSceneId());
    EXPECT_FALSE(GameData::shareData()->firstPlay);
}

// The menu shows the level, its title and the gold of the save, and gold paid on the menu arrives on
// the counter; under a panel the standing goes up and away with the rest of the banner.
TEST_F(MenuTest, TheMenuShowsTheLevelItsTitleAndTheGold) {
    // Launched once so that there is save data to write to; the restart then makes the menu read
    // the new level and gold as it would from a player's save.
    ASSERT_TRUE(game.launch());
    GameData::shareData()->level = 17;
    GameData::shareData()->gold = KTEncryptData(123456u);
    ASSERT_TRUE(game.restart());
    MenuLayer* layer = openMenu();
    MenuStanding* standing = layer->getStanding();
    ASSERT_NE(standing, nullptr);
    EXPECT_EQ(standing->getShownLevel(), "17");
    EXPECT_EQ(standing->getShownTitle(), KTTextManager::getInstance()->getStringByName("level_title_2"));
    // The counter is padded to seven digits: 123456 reads "0123456", and the 100 paid below make
    // it "0123556".
    EXPECT_EQ(standing->getShownGold(), "0123456");

    // Stands in for the platform's answer that a video was watched to the end; the counter must
    // follow without the menu being opened again.
    GameLogic::getInstance()->viewRewardAdHandler(true, 100);
    game.stepFrames(2);
    EXPECT_EQ(standing->getShownGold(), "0123556");

    openOverlay(layer);
    game.advanceSeconds(1.0);
    // The standing's y is an offset from its place: 0 when shown, more than 100 when it has gone
    // up with the banner.
    EXPECT_GT(standing->getPositionY(), 100.f) << "out of sight above the window";
    layer->showBanner();
    game.advanceSeconds(1.0);
    EXPECT_FLOAT_EQ(standing->getPositionY(), 0.f);
}

TEST_F(MenuTest, FreeGoldAsksThePlatformForAVideo) {
    openMenu();
    game.tap(kFreeGoldButton);
    // The tap merely sends the request; gold is paid when the platform reports back through
    // viewRewardAdHandler().
    EXPECT_EQ(1u, game.platform().count("showRewardAd"));
    EXPECT_NE(nullptr, menuLayer()) << "the menu stays";
}

TEST_F(MenuTest, BackWithNothingOpenSavesAndAsksForTheExitViewOnce) {
    openMenu();
    GameData::shareData()->exp = 4321;
    game.pressBack();
    EXPECT_EQ(1u, game.platform().count("showExitView"));
    // Restarting with false does not save on the way out, so 4321 can come back only if the back
    // key itself saved it.
    game.restart(false);
    EXPECT_EQ(4321, GameData::shareData()->exp);
}

TEST_F(MenuTest, BackWithAnOverlayOpenOnlyClosesItAndTheMenuComesBack) {
    MenuLayer* layer = openMenu();
    // The reference keeps the panel alive after it has left the scene, so that its parent can
    // still be read below.
    plume::RefPtr<KTExitableLayer> panel = openOverlay(layer);
    game.advanceSeconds(1.0);
    expectBannerHidden(layer);
    GameData::shareData()->exp = 4321;

    // Pressed twice quickly: the panel closes once and nothing else happens.
    game.pressBack();
    // The second press arrives while the panel is already quitting. It must neither close it again
    // nor fall through to the menu, where it would save and ask for the exit view.
    game.pressBack();
    EXPECT_TRUE(panel->isQuitting());
    game.advanceSeconds(1.0);
    EXPECT_EQ(nullptr, panel->getParent());
    EXPECT_EQ(0u, game.platform().count("showExitView"));
    expectBannerShown(layer);
    game.restart(false);
    EXPECT_NE(4321, GameData::shareData()->exp) << "closing an overlay does not save";
}

TEST_F(MenuTest, TheBannerComesBackWhenAnOverlayClosesRightAfterOpening) {
    // From closing in the very frame of opening, through moments when the banner may still be on
    // its way out, to long after it has gone. All rounds use the same menu, so a banner left half
    // hidden by one would also spoil the next.
    for (const double openFor : {0.0, 0.1, 0.25, 0.4, 2.0}) {
        SCOPED_TRACE(openFor);
        MenuLayer* layer = openMenu();
        plume::RefPtr<KTExitableLayer> panel = openOverlay(layer);
        game.advanceSeconds(openFor);
        panel->onQuit();
        game.advanceSeconds(1.0);
        expectBannerShown(layer);
    }
}

TEST_F(MenuTest, TheOptionalRowFillsFromTheRightWithoutGaps) {
    // Places are fractions of the window's width and -1 marks a button that is not offered. The
    // first three entries are the optional buttons, the last three those that are there in every
    // case. With only the second on offer it takes 0.88, and the others follow at 0.78, 0.68 and
    // 0.58.
    struct Case {
        MenuRowOffers offers;
        std::array<float, kMenuRowButtonCount> places;
    };
    const Case cases[] = {
        {{false, false, false}, {-1.f, -1.f, -1.f, 0.88f, 0.78f, 0.68f}},
        {{true, true, true}, {0.88f, 0.78f, 0.68f, 0.58f, 0.48f, 0.38f}},
        {{false, true, false}, {-1.f, 0.88f, -1.f, 0.78f, 0.68f, 0.58f}},
        {{true, false, true}, {0.88f, -1.f, 0.78f, 0.68f, 0.58f, 0.48f}},
    };
    for (const Case& c : cases) {
        const auto places = menuRowPlaces(c.offers);
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_NEAR(c.places[i], places[i], 1e-5f) << "button " << i;
        }
    }

    // This platform offers none of the three: help, achievements and settings stand on the bar.
    MenuLayer* layer = openMenu();
    std::vector<Vec2> places;
    for (const auto& button : layer->getMenu()->getChildren()) {
        places.push_back(button->getPosition());
    }
    // The first three are the row; 0.12 is the store, alone at the left end of the bar.
    for (const float x : {0.88f, 0.78f, 0.68f, 0.12f}) {
        EXPECT_NE(places.end(), std::find(places.begin(), places.end(), Vec2{x * kW, kBar})) << x;
    }
    // The count shows that a button not offered is not made at all, rather than placed out of
    // sight.
    EXPECT_EQ(6u, places.size()) << "start, store, free gold and the three of the row";
}

TEST_F(MenuTest, TheThreeWavesOfBirdsStartAgainEvery18Seconds) {
    MenuLayer* layer = openMenu();
    auto* firstBird = dynamic_cast<AnimalItem*>(layer->getChildByTag(MenuLayer::kFirstWaveTag));
    ASSERT_NE(nullptr, firstBird);
    // Tags run on from the first of each wave, so the last ones are +4, +4 and +2: five, five and
    // three birds, 13 in all.
    for (const int tag :
         {MenuLayer::kFirstWaveTag + 4, MenuLayer::kSecondWaveTag + 4, MenuLayer::kThirdWaveTag + 2}) {
        EXPECT_NE(nullptr, dynamic_cast<AnimalItem*>(layer->getChildByTag(tag))) << tag;
    }
    // The menu has been up for 1 s; the last bird of the third wave waits 6 s.
    game.advanceSeconds(4.5);
    EXPECT_LT(layer->getMovingAnimals().size(), 13u);
    game.advanceSeconds(12.0);
    EXPECT_EQ(13u, layer->getMovingAnimals().size());
    const Vec2 farAlong = firstBird->getPosition();
    EXPECT_GT(farAlong.x, kW) << "past the right edge by now";

    // The cycle ends: every bird is rewound and waits again; the first one flies at once.
    game.advanceSeconds(0.6);
    EXPECT_LT(layer->getMovingAnimals().size(), 13u);
    EXPECT_LT(firstBird->getPosition().x, 0.3f * kW) << "back at the start of its path";
    // Counts the children as well as the moving birds, because waiting ones are not in
    // getMovingAnimals() and birds added anew each cycle would pile up here.
    int birds = 0;
    for (const auto& child : layer->getChildren()) {
        birds += dynamic_cast<AnimalItem*>(child.get()) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(13, birds) << "rewound, not made again";
}

// The Chinese title: four bubbles a finger can pull.
class BubbleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The language comes before the launch so that the menu is built with the bubbles and not
        // with the single title image. If a check in here fails, the test body is not run.
        game.setLanguage(plume::LanguageType::CHINESE);
        ASSERT_TRUE(game.launch());
        game.advanceSeconds(1.0);
        layer = menuLayer();
        ASSERT_NE(nullptr, layer);
        for (int i = 0; i < 4; ++i) {
            bubbles[static_cast<std::size_t>(i)] =
                dynamic_cast<Bubble*>(layer->getChildByTag(MenuLayer::kTitleBubbleTag + i));
            ASSERT_NE(nullptr, bubbles[static_cast<std::size_t>(i)]) << i;
        }
    }
    Bubble* bubble(int i) const { return bubbles[static_cast<std::size_t>(i)]; }
    // Moves the finger by `delta` in `steps` moves, one frame each.
    void pull(int finger, Vec2 from, Vec2 delta, int steps) {
        for (int s = 1; s <= steps; ++s) {
            game.engine().touchMoved(finger,
                                     from + delta * (static_cast<float>(s) / static_cast<float>(steps)));
            game.stepFrames(1);
        }
    }

    GameHarness game;
    MenuLayer* layer = nullptr;
    std::array<Bubble*, 4> bubbles{};
};

TEST_F(BubbleTest, ABubblePulledPast190PointsSpringsBackToItsBirthPointInHalfASecond) {
    const Vec2 born = bubble(0)->getBornPosition();
    EXPECT_EQ(Vec2(0.45f * kW, 0.70f * kH), born);
    game.engine().touchBegan(0, born);
    game.stepFrames(1);
    EXPECT_TRUE(bubble(0)->isFollowing());
    // Straight up and off the window, 20 points a frame.
    int framesToRelease = 0;
    // The finger goes up 20 points a move. 180 is still within reach and 200 is not, so the tenth
    // move is the one that must let go, and the two bounds below admit no other.
    for (int s = 1; s <= 12 && !bubble(0)->isReturning(); ++s) {
        game.engine().touchMoved(0, born + Vec2{0.f, 20.f * static_cast<float>(s)});
        framesToRelease = s;
        // Release can come with the move itself. Leaving before the next frame keeps the half
        // second measured below from starting a frame late.
        if (bubble(0)->isReturning()) {
            break;
        }
        game.stepFrames(1);
    }
    ASSERT_TRUE(bubble(0)->isReturning());
    EXPECT_GT(20.f * static_cast<float>(framesToRelease), 190.f) << "let go only past 190 points";
    EXPECT_LE(20.f * static_cast<float>(framesToRelease), 210.f);
    EXPECT_GT(bubble(0)->getPositionY(), born.y) << "it had followed the finger";

    game.advanceSeconds(0.25);
    EXPECT_NE(born, bubble(0)->getPosition()) << "still on its way home";
    game.advanceSeconds(0.25);
    // One frame more than the half second, so that rounding in the summed frame times cannot leave
    // the bubble just short of home.
    game.stepFrames(1);
    EXPECT_EQ(born, bubble(0)->getPosition());
    EXPECT_FALSE(bubble(0)->isReturning());
    game.engine().touchEnded(0, born + Vec2{0.f, 240.f});
}

TEST_F(BubbleTest, ABubbleGrabbedRightOnItsBirthPointStaysThereAndThenFollowsTheFinger) {
    const Vec2 born = bubble(0)->getBornPosition();
    game.engine().touchBegan(0, born);
    // Finger and bubble are at the same point, so there is no direction to chase in. The position
    // must stay exactly equal, with no drift over ten frames.
    game.stepFrames(10);
    EXPECT_EQ(born, bubble(0)->getPosition());
    EXPECT_EQ(Bubble::kSettled, bubble(0)->getState());
    pull(0, born, {30.f, 30.f}, 3);
    EXPECT_EQ(born + Vec2(30.f, 30.f), bubble(0)->getPosition());
    game.engine().touchEnded(0, born + Vec2(30.f, 30.f));
    game.advanceSeconds(0.6);
    EXPECT_EQ(born, bubble(0)->getPosition());
}

TEST_F(BubbleTest, TheFirstChaseStepOfANewGrabDoesNotCarryTheLastGesturesSpeed) {
    const Vec2 born = bubble(0)->getBornPosition();
    // A fast flick: one move of 100 points, then lift.
    game.engine().touchBegan(0, born);
    game.stepFrames(2);
    // 100 points in one frame makes a high chase speed, yet stays under the 190 that would tear
    // the bubble loose before the lift.
    game.engine().touchMoved(0, born + Vec2{0.f, 100.f});
    game.stepFrames(1);
    game.engine().touchEnded(0, born + Vec2{0.f, 100.f});
    game.advanceSeconds(0.6);
    ASSERT_EQ(born, bubble(0)->getPosition());

    // A new grab a little above the birth point, the finger held still.
    game.engine().touchBegan(0, born + Vec2{0.f, 20.f});
    game.stepFrames(1);
    // The finger is only 20 points away; a speed kept from the flick would throw the bubble past
    // it in this first frame.
    EXPECT_LE(bubble(0)->getPositionY() - born.y, 20.f) << "the bubble overshot the finger";
    EXPECT_GE(bubble(0)->getPositionY(), born.y);
    game.engine().touchEnded(0, born + Vec2{0.f, 20.f});
}

TEST_F(BubbleTest, OnlyAFingerInTheSquareGrabsAndEveryLiftSendsEveryBubbleHome) {
    const Vec2 born = bubble(0)->getBornPosition();
    const Vec2 outside{100.f, 200.f};
    game.engine().touchBegan(0, outside);
    game.stepFrames(2);
    for (Bubble* b : bubbles) {
        EXPECT_FALSE(b->isFollowing());
    }
    // Sliding in grabs.
    pull(0, outside, born - outside, 4);
    EXPECT_TRUE(bubble(0)->isFollowing());
    EXPECT_FALSE(bubble(1)->isFollowing());

    game.engine().touchEnded(0, born);
    // Even bubbles that no finger had held go into the return.
    for (Bubble* b : bubbles) {
        EXPECT_TRUE(b->isReturning());
    }
    // Not grabbed again until home.
    game.stepFrames(5);
    game.engine().touchBegan(1, born);
    EXPECT_FALSE(bubble(0)->isFollowing());
    game.engine().touchEnded(1, born);
    // Longer than the half second of the spring-back, whichever of the two lifts it is counted
    // from.
    game.advanceSeconds(0.6);
    game.engine().touchBegan(2, born);
    EXPECT_TRUE(bubble(0)->isFollowing());
    game.engine().touchEnded(2, born);
}

TEST_F(BubbleTest, TwoFingersPullTwoBubblesEachItsOwnWay) {
    const Vec2 first = bubble(0)->getBornPosition();
    const Vec2 second = bubble(1)->getBornPosition();
    game.engine().touchBegan(0, first);
    game.engine().touchBegan(1, second);
    game.stepFrames(2);
    for (int s = 1; s <= 4; ++s) {
        game.engine().touchMoved(0, first + Vec2{0.f, 15.f * static_cast<float>(s)});
        game.engine().touchMoved(1, second - Vec2{0.f, 15.f * static_cast<float>(s)});
        game.stepFrames(1);
    }
    // Time for both bubbles to catch up with fingers that now rest 60 points above and 60 below
    // the birth points. Had either followed the wrong finger, its x would have moved as well.
    game.stepFrames(20);
    EXPECT_GT(bubble(0)->getPositionY(), first.y);
    EXPECT_LT(bubble(1)->getPositionY(), second.y);
    EXPECT_NEAR(first.x, bubble(0)->getPositionX(), 1.f);
    EXPECT_NEAR(second.x, bubble(1)->getPositionX(), 1.f);

    // The second finger lifts: its bubble goes home, the first one stays in hand.
    game.engine().touchEnded(1, second - Vec2{0.f, 60.f});
    EXPECT_TRUE(bubble(1)->isReturning());
    EXPECT_TRUE(bubble(0)->isFollowing());
    game.engine().touchEnded(0, first + Vec2{0.f, 60.f});
    game.advanceSeconds(0.6);
    EXPECT_EQ(first, bubble(0)->getPosition());
    EXPECT_EQ(second, bubble(1)->getPosition());
}

TEST_F(BubbleTest, HidingAndShowingTheBannerLeavesARunningSpringBackAlone) {
    // A tap on an empty spot is enough to start the spring-back, because the lift sends all
    // bubbles home.
    game.tap({100.f, 200.f});
    ASSERT_TRUE(bubble(2)->isReturning());
    layer->hideBanner();
    game.advanceSeconds(0.1);
    layer->showBanner();
    game.advanceSeconds(1.0);
    // Each bubble has its own size relative to the title. Hiding and showing must end at that
    // size, and must not cut off the move home: a bubble stopped midway would stay returning, away
    // from its birth point.
    constexpr std::array<float, 4> kScales = {0.95f, 0.75f, 0.8f, 0.7f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(bubble(i)->isReturning()) << i;
        EXPECT_FLOAT_EQ(layer->getTitleScale() * kScales[static_cast<std::size_t>(i)], bubble(i)->getScale())
            << i;
        EXPECT_EQ(bubble(i)->getBornPosition(), bubble(i)->getPosition()) << i;
    }
}

} // namespace
