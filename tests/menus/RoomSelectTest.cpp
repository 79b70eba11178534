/*
 * Plays the map selection through the harness: each test opens the screen with a chosen set of
 * unlocked maps, turns pages by arrow or swipe, taps the middle, and checks the page, the strip,
 * the save data, the sounds and the scene that follows. The strip holds three map pages and a
 * closing page, numbered 0 to 3. Page turns, lock shakes and the blink before a hunt take time
 * during which further input is refused, so the tests wait between steps. A test that opens the
 * screen more than once shuts the game down in between.
 */
#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "app/MenuScene.h"
#include "app/RoomSelectScene.h"
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "menus/MapPanel.h"
#include "menus/RoomSelectLayer.h"
#include "support/GameHarness.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using plume::Vec2;
using plumewing::test::GameHarness;

constexpr float kW = 1136.f;
constexpr float kH = 640.f;
const Vec2 kCentre{0.5f * kW, 0.5f * kH};
const Vec2 kLeftArrow{0.15f * kW, 0.5f * kH};
const Vec2 kRightArrow{0.85f * kW, 0.5f * kH};
const Vec2 kCloseButton{0.1f * kW, 0.1f * kH};
// Pages lie side by side at this distance, so page 2 is in view when the strip stands at 568 - 800
// = -232.
constexpr float kPageWidth = 400.f;
constexpr const char* kPageSound = "sound/effect_button_out.wav";

plume::Scene* running() {
    return plume::Director::getInstance()->getRunningScene();
}

// Looks at direct children only and keeps their order, so the expected lists below must name the
// texts in the order the page holds them.
std::vector<std::string> labelsOn(const plume::Node* page) {
    std::vector<std::string> texts;
    for (const auto& child : page->getChildren()) {
        if (const auto* label = dynamic_cast<const plume::Label*>(child.get())) {
            texts.push_back(label->getString());
        }
    }
    return texts;
}

class RoomSelectTest : public ::testing::Test {
  protected:
    // The map selection with the given maps open, as the save would have them.
    void open(std::array<int, 4> mapState = {1, 0, 0, 0}) {
        ASSERT_TRUE(game.launch());
        // Written after the launch, which sets up the save data, and before the scene change, so
        // that the pages are built from these states.
        GameData::shareData()->mapState = mapState;
        GameLogic::getInstance()->gotoSceneById(SCENE_ROOM_SELECT);
        game.stepFrames(2);
        for (const auto& child : running()->getChildren()) {
            if (auto* found = dynamic_cast<RoomSelectLayer*>(child.get())) {
                layer = found;
            }
        }
        ASSERT_NE(nullptr, layer);
        panel = layer->getMapPanel();
        // Sounds and platform calls made while opening are dropped; the counts in the tests start
        // from zero here.
        game.audio().clear();
        game.platform().clear();
    }
    // A touch on the window that ends `dx` points to the side, one frame later.
    void swipe(float dx, int finger = 0) {
        game.engine().touchBegan(finger, kCentre);
        game.stepFrames(1);
        game.engine().touchMoved(finger, kCentre + Vec2{dx * 0.5f, 0.f});
        game.engine().touchEnded(finger, kCentre + Vec2{dx, 0.f});
    }
    // Turns to `page` with the right-hand arrow, waiting out each move.
    void goToPage(int page) {
        while (panel->getPage() < page) {
            game.tap(kRightArrow);
            // An arrow tapped during the move is ignored, so each turn has to finish first.
            game.advanceSeconds(0.5);
        }
    }
    float stripX() const { return panel->getStrip()->getPositionX(); }

    GameHarness game;
    RoomSelectLayer* layer = nullptr;
    MapPanel* panel = nullptr;
};

TEST_F(RoomSelectTest, PagesShowTheirNamesTextsLocksAndUnlockLevels) {
    open();
    const plume::Node* strip = panel->getStrip();
    EXPECT_EQ(Vec2(kCentre), strip->getPosition());
    EXPECT_EQ(0, panel->getPage());
    struct Page {
        int map;
        bool locked;
        std::vector<std::string> texts;
    };
    const Page pages[] = {
        {0,
         false,
         {"Gentle breezes and friendly\nflocks: the perfect place\nto start your hunt.", "Dawn Meadow"}},
        {1,
         true,
         {"Macaws, hummingbirds,\npheasants and puffins\nsoar over the peaks.", "Sunny Peaks",
          "Unlocks at level 10"}},
        {2,
         true,
         {"Blue jays, cockatoos and\nthe rare firebird glide\nover the evening waves.", "Sunset Coast",
          "Unlocks at level 30"}},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.map);
        // Pages are found by tag plus map number, and a lock by its own tag plus the same number;
        // an open map has no lock node at all.
        const plume::Node* page = strip->getChildByTag(MapPanel::kPageTag + p.map);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(Vec2(kPageWidth * static_cast<float>(p.map), 0.f), page->getPosition());
        EXPECT_EQ(p.locked, page->getChildByTag(MapPanel::kLockTag + p.map) != nullptr);
        EXPECT_EQ(p.texts, labelsOn(page));
    }
    // The closing page: two tips and no map.
    const plume::Node* last = strip->getChildren().back().get();
    EXPECT_EQ(Vec2(3.f * kPageWidth, 0.f), last->getPosition());
    EXPECT_EQ((std::vector<std::string>{"More hunting grounds\nare on their way!",
                                        "Keep hunting and\nlevel up to be ready!"}),
              labelsOn(last));
}

TEST_F(RoomSelectTest, AnUnlockCaptionTooLongForItsPlateIsDrawnSmallerOnIt) {
    // Without a caption the shipped text is used, which must fit at full size; the long one must
    // be scaled down. Checking `shrinks` both ways also catches a caption that is made smaller for
    // no reason.
    struct Case {
        const char* caption;
        bool shrinks;
    };
    for (const Case c : {Case{nullptr, false}, Case{"Débloqué au niveau %d, après bien des chasses", true}}) {
        SCOPED_TRACE(c.caption ? c.caption : "shipped");
        if (c.caption != nullptr) {
            // Must be in place before open() launches the game, which then uses it instead of the
            // shipped text.
            game.writeTextFile("ktgameinfo_en.plist", {{"map_level", c.caption}});
        }
        open();
        const plume::Node* page = panel->getStrip()->getChildByTag(MapPanel::kPageTag + 1);
        ASSERT_NE(nullptr, page);
        const plume::Sprite* plate = nullptr;
        const plume::Label* caption = nullptr;
        for (const auto& child : page->getChildren()) {
            // The plate is recognised by its sprite frame, and the caption by the "10" that
            // replaces %d on the page of map 1.
            if (const auto* sprite = dynamic_cast<const plume::Sprite*>(child.get());
                sprite != nullptr &&
                sprite->getSpriteFrame() ==
                    plume::SpriteFrameCache::getInstance().getSpriteFrameByName("lock_bg.png")) {
                plate = sprite;
            } else if (const auto* label = dynamic_cast<const plume::Label*>(child.get());
                       label != nullptr && label->getString().find("10") != std::string::npos) {
                caption = label;
            }
        }
        ASSERT_NE(nullptr, plate);
        ASSERT_NE(nullptr, caption);
        const plume::Rect text = caption->getBoundingBox();
        const plume::Rect board = plate->getBoundingBox();
        EXPECT_GT(text.getMinX(), board.getMinX());
        EXPECT_LT(text.getMaxX(), board.getMaxX());
        EXPECT_EQ(caption->getScale() < 1.f, c.shrinks);
        // Ends the game so that the next case launches anew with its own text.
        game.shutdown(false);
    }
}

TEST_F(RoomSelectTest, TheLeftArrowShowsThePreviousPageAndTheRightArrowTheNextWithTheDotsFollowing) {
    open();
    // Nothing before the first page: only the click.
    game.tap(kLeftArrow);
    game.advanceSeconds(0.5);
    EXPECT_EQ(0, panel->getPage());
    EXPECT_EQ(0u, game.audio().playCount(kPageSound));
    EXPECT_EQ(1u, game.audio().playCount("sound/effect_button_in.mp3"));

    for (int page = 1; page <= 3; ++page) {
        game.tap(kRightArrow);
        game.advanceSeconds(0.5);
        EXPECT_EQ(page, panel->getPage());
        // The strip moves left as the pages go up: 168, -232 and -632.
        EXPECT_FLOAT_EQ(kCentre.x - kPageWidth * static_cast<float>(page), stripX());
        EXPECT_EQ(page, layer->getShownPage());
    }
    EXPECT_EQ(1u, game.platform().count("showInterstitial")) << "arriving on the closing page";
    game.tap(kRightArrow);
    game.advanceSeconds(0.5);
    EXPECT_EQ(3, panel->getPage()) << "nothing after the closing page";
    // Four taps to the right but three turns: the one on the closing page makes no page sound.
    EXPECT_EQ(3u, game.audio().playCount(kPageSound));

    game.tap(kLeftArrow);
    game.advanceSeconds(0.5);
    EXPECT_EQ(2, panel->getPage());
    EXPECT_EQ(2, layer->getShownPage());
    game.tap(kRightArrow);
    game.advanceSeconds(0.5);
    EXPECT_EQ(2u, game.platform().count("showInterstitial")) << "each arrival shows one";
}

// The limit itself is not a swipe: 51 points turn the page, 50 are taken as a tap, and a tap on
// locked map 1 shakes its lock.
TEST_F(RoomSelectTest, SwipesOfMoreThan50PointsTurnThePageAndShorterOnesAreTaps) {
    struct Case {
        float dx;
        int pageAfter;
        bool shakes;
    };
    // From page 1, a locked map.
    const Case cases[] = {
        {-51.f, 2, false}, {51.f, 0, false}, {-50.f, 1, true}, {50.f, 1, true}, {0.f, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        game.shutdown(false);
        open();
        // A map number other than the page's own, so that entering map 1 by mistake would show in
        // the save.
        GameData::shareData()->currentMap = 0;
        goToPage(1);
        swipe(c.dx);
        // A turning page can be busy too, so the page number is checked along with it: busy while
        // still on page 1 means the lock is shaking.
        EXPECT_EQ(c.shakes, panel->isBusy() && panel->getPage() == 1);
        game.advanceSeconds(0.7);
        ASSERT_NE(nullptr, dynamic_cast<RoomSelectScene*>(running()));
        EXPECT_EQ(0, GameData::shareData()->currentMap);
        EXPECT_EQ(c.pageAfter, panel->getPage());
        EXPECT_FALSE(panel->isBusy());
    }
}

TEST_F(RoomSelectTest, ALockedMapOnlyShakesItsLockAndIsNeverEntered) {
    open();
    // Neither the first map nor the one tapped, so any write to the choice would be seen.
    GameData::shareData()->currentMap = 2;
    goToPage(1);
    plume::Node* lock =
        panel->getStrip()->getChildByTag(MapPanel::kPageTag + 1)->getChildByTag(MapPanel::kLockTag + 1);
    ASSERT_NE(nullptr, lock);
    game.tap(kCentre);
    // A moment in the middle of the shake, when the lock is both turned and enlarged; by the end
    // it must be back at rotation 0 and scale 1.
    game.advanceSeconds(0.15);
    EXPECT_GT(lock->getRotation(), 20.f) << "turning toward +30 degrees";
    EXPECT_GT(lock->getScale(), 1.05f);
    // A second tap while it shakes is refused.
    game.tap(kCentre);
    game.advanceSeconds(0.5);
    EXPECT_NEAR(0.f, lock->getRotation(), 0.01f);
    EXPECT_NEAR(1.f, lock->getScale(), 0.01f);
    EXPECT_FALSE(panel->isBusy());
    // Long enough for a delayed entry to happen if the tap had started one.
    game.advanceSeconds(2.0);
    EXPECT_NE(nullptr, dynamic_cast<RoomSelectScene*>(running()));
    EXPECT_EQ(2, GameData::shareData()->currentMap);
    EXPECT_EQ(0, GameData::shareData()->mapState[1]) << "still locked";
}

TEST_F(RoomSelectTest, AnOpenMapIsSetAtTheTapAndEnteredAfterTheBlink) {
    for (int map = 0; map < 3; ++map) {
        SCOPED_TRACE(map);
        game.shutdown(false);
        open({1, 1, 1, 0});
        GameData::shareData()->currentMap = 0;
        goToPage(map);
        game.tap(kCentre);
        // The choice is stored at once, before the blink, while the scene changes only after it:
        // not yet at 0.4 s, but by 0.7 s.
        EXPECT_EQ(map, GameData::shareData()->currentMap);
        EXPECT_TRUE(panel->isEntering());
        // The back key during the blink does not undo the choice.
        game.pressBack();
        game.advanceSeconds(0.4);
        EXPECT_NE(nullptr, dynamic_cast<RoomSelectScene*>(running())) << "still blinking";
        game.advanceSeconds(0.3);
        EXPECT_NE(nullptr, dynamic_cast<GameScene*>(running()));
        EXPECT_EQ(SCENE_GAME, GameLogic::getInstance()->getCurrentSceneId());
        EXPECT_EQ(map, GameData::shareData()->currentMap);
    }
}

TEST_F(RoomSelectTest, AHuntThatCannotBeMadeLeavesTheMapsWorking) {
    open({1, 1, 0, 0});
    // The menu can still be made but the hunt cannot, so entering fails when the blink ends. The
    // panel must then drop its entering and busy states, or the arrow and the back key would stay
    // refused.
    GameLogic::getInstance()->setSceneMaker(
        [](SCENE_ID id) -> KTBaseScene* { return id == SCENE_MENU ? MenuScene::create() : nullptr; });
    game.tap(kCentre);
    game.advanceSeconds(1.0);
    EXPECT_NE(nullptr, dynamic_cast<RoomSelectScene*>(running())) << "the maps stay on the screen";
    EXPECT_FALSE(panel->isEntering());
    EXPECT_FALSE(panel->isBusy());
    game.tap(kRightArrow);
    game.advanceSeconds(0.5);
    EXPECT_EQ(1, panel->getPage()) << "the pages still turn";
    game.pressBack();
    game.stepFrames(1);
    EXPECT_NE(nullptr, dynamic_cast<MenuScene*>(running())) << "and the back key leads to the menu";
}

// All three maps are open, so a stray tap would really start a hunt. The finger lifts where it
// went down, which without the page turn would count as a tap.
TEST_F(RoomSelectTest, AFingerHeldWhileAnArrowTurnsThePageNeverTapsTheNewPage) {
    // One lift comes while the page is still moving, the other after it has come to rest on the
    // new page.
    for (const double liftAfter : {0.1, 0.6}) {
        SCOPED_TRACE(liftAfter);
        game.shutdown(false);
        open({1, 1, 1, 0});
        GameData::shareData()->currentMap = 2;
        game.engine().touchBegan(0, kCentre);
        game.stepFrames(1);
        // Other finger numbers keep the arrow taps apart from finger 0, which stays down in the
        // middle.
        game.engine().tap(kRightArrow, 1);
        // Hammered during the move: still one page.
        game.engine().tap(kRightArrow, 2);
        game.engine().tap(kRightArrow, 3);
        game.advanceSeconds(liftAfter);
        game.engine().touchEnded(0, kCentre);
        game.advanceSeconds(1.0);
        ASSERT_NE(nullptr, dynamic_cast<RoomSelectScene*>(running())) << "a map was entered";
        EXPECT_EQ(2, GameData::shareData()->currentMap);
        EXPECT_EQ(1, panel->getPage());
        EXPECT_FALSE(panel->isEntering());
    }
}

TEST_F(RoomSelectTest, ATouchBegunOutsideTheWindowNeitherSwipesNorTaps) {
    open({1, 1, 1, 0});
    // 210 points from the centre, just beyond half a page width of 200. The lift lands 90 points
    // left of the centre, inside the window and far enough for a swipe, so the place where the
    // touch began is what decides.
    const Vec2 outside{kCentre.x + 210.f, kCentre.y};
    game.engine().touchBegan(0, outside);
    game.stepFrames(1);
    game.engine().touchEnded(0, outside - Vec2{300.f, 0.f});
    game.advanceSeconds(1.0);
    EXPECT_EQ(0, panel->getPage());
    EXPECT_FALSE(panel->isEntering());
    EXPECT_EQ(0u, game.audio().playCount("sound/effect_button_in.mp3"));
}

TEST_F(RoomSelectTest, TheCloseButtonAndTheBackKeyLeadToTheMenu) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        game.shutdown(false);
        open();
        if (byKey) {
            game.pressBack();
        } else {
            game.tap(kCloseButton);
        }
        game.stepFrames(1);
        EXPECT_NE(nullptr, dynamic_cast<MenuScene*>(running()));
        // Both ways out click exactly once.
        EXPECT_EQ(1u, game.audio().playCount("sound/effect_button_in.mp3"));
    }
}

TEST_F(RoomSelectTest, ADamagedSaveNeverOpensALockedMap) {
    // States that are neither 0 nor 1, except for map 2. The -3 must leave map 1 locked, while the
    // 1 beside it must still open map 2.
    open({7, -3, 1, 99});
    GameData::shareData()->currentMap = 42;
    EXPECT_EQ(0, panel->getPage()) << "always opens on the first page";
    goToPage(1);
    game.tap(kCentre);
    game.advanceSeconds(1.0);
    EXPECT_NE(nullptr, dynamic_cast<RoomSelectScene*>(running()));
    // The odd number is left as it was: a refused tap writes nothing to the save.
    EXPECT_EQ(42, GameData::shareData()->currentMap);
    goToPage(2);
    game.tap(kCentre);
    game.advanceSeconds(1.0);
    EXPECT_NE(nullptr, dynamic_cast<GameScene*>(running()));
    EXPECT_EQ(2, GameData::shareData()->currentMap);
}

} // namespace
