// The top bar: levels and the grounds they open, titles, the free-gold clock, and the prop column
// with the props it carries out.
#include "hud/GameTopLayer.h"

#include "engine/core/scene/Label.h"
#include "engine/core/scene/MenuItem.h"
#include "engine/core/scene/ProgressTimer.h"
#include "field/FlyCoin.h"
#include "field/Net.h"
#include "hud/GameBottomLayer.h"
#include "hud/SkillButton.h"
#include "hud/TopBarField.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

using fieldtest::FieldHarness;

// Drives the top bar through the shared GameData: a test writes level, experience or gold, usually
// announces it with dataChanged(), then reads the bar's widgets, the data and the nets or coins on
// the field. The bar writes back into the same data, raising the level and clearing the
// experience, so a test's input may already be changed when it is checked. Fills, the free-gold
// clock and flying coins move through the harness's advanceSeconds.
class TopBar : public TopBarField {
  protected:
    // One data change with the given level and experience.
    static void setProgress(int level, int exp) {
        GameData* data = GameData::shareData();
        data->level = level;
        data->exp = exp;
        // Both values must be in place before this call; announcing between the two writes would
        // judge the new level against the old experience.
        data->dataChanged();
    }

    static int volleyNets() {
        int nets = 0;
        // Counts nets with a strength above 0, so a net without strength does not pass for part of
        // the level-up volley.
        for (const auto& net : FieldHarness::field()->getNets()) {
            nets += net->getStrength() > 0.f ? 1 : 0;
        }
        return nets;
    }
};

TEST_F(TopBar, ExperienceFillsTheBarAndALevelUpStartsAtZeroWithPromptSoundAndNets) {
    // Level 1 needs 200 * 1 * 1 + 500 = 700, so 699 is one short: 699 / 700 = 99.857 % and no
    // prompt.
    setProgress(1, 699);
    EXPECT_NEAR(top->getExpBar()->getPercentage(), 99.857f, 1e-3f);
    EXPECT_EQ(GameData::shareData()->level, 1);
    EXPECT_EQ(FieldHarness::openPrompts(), 0);

    // Reaching the need exactly is enough; the comparison includes equality.
    GameData::shareData()->exp = 700;
    GameData::shareData()->dataChanged();
    EXPECT_EQ(GameData::shareData()->level, 2);
    EXPECT_EQ(GameData::shareData()->exp, 0);
    EXPECT_EQ(top->getExpBar()->getPercentage(), 0.f);
    EXPECT_EQ(top->getLevelLabel()->getString(), "02");
    EXPECT_EQ(FieldHarness::openPrompts(), 1);
    EXPECT_EQ(h.audio().playCount("sound/effect_levelup.mp3"), 1u);
    EXPECT_EQ(volleyNets(), GameTopLayer::kLevelUpNets);
}

struct LevelUpCase {
    int levelBefore;
    int levelAfter;
    int prompts;
    // One flag per ground, 1 for open, compared with the whole of mapState.
    std::array<int, 4> mapsOpen;
};

TEST_F(TopBar, LevelsTenAndThirtyOpenTheirGroundsAndNinetyNineIsTheTop) {
    // The rows share one GameData and run in order, so the ground opened at level 10 is still open
    // in the later rows. Two prompts mean the level-up and a new ground; 10 to 11 brings the
    // level-up alone. At 99 the level stays, yet the experience is cleared and a prompt still
    // appears.
    for (const LevelUpCase& c :
         {LevelUpCase{9, 10, 2, {1, 1, 0, 0}}, LevelUpCase{10, 11, 1, {1, 1, 0, 0}},
          LevelUpCase{29, 30, 2, {1, 1, 1, 0}}, LevelUpCase{99, 99, 1, {1, 1, 1, 0}}}) {
        h.engine().advanceSeconds(5.0); // earlier prompts close by themselves
        ASSERT_EQ(FieldHarness::openPrompts(), 0);
        // expNeeded returns a double; the cast is within range here, as the largest row, level 99,
        // needs 200 * 9801 + 500 = 1960700.
        setProgress(c.levelBefore, static_cast<int>(GameTopLayer::expNeeded(c.levelBefore)));
        EXPECT_EQ(GameData::shareData()->level, c.levelAfter) << c.levelBefore;
        EXPECT_EQ(GameData::shareData()->exp, 0) << c.levelBefore;
        EXPECT_EQ(FieldHarness::openPrompts(), c.prompts) << c.levelBefore;
        EXPECT_EQ(GameData::shareData()->mapState, c.mapsOpen) << c.levelBefore;
    }
}

TEST_F(TopBar, ANewGroundsPromptNamesTheGround) {
    setProgress(9, static_cast<int>(GameTopLayer::expNeeded(9)));
    bool named = false;
    for (const auto& child : plume::Director::getInstance()->getRunningScene()->getChildren()) {
        if (auto* prompt = dynamic_cast<PromptLayer*>(child.get())) {
            // A std::function, because the lambda calls itself to walk the prompt to any depth;
            // the test need not know where in the prompt the label hangs.
            std::function<void(plume::Node*)> look = [&](plume::Node* node) {
                if (auto* label = dynamic_cast<plume::Label*>(node)) {
                    // Level and ground name must stand in the same label. The leading test keeps
                    // an earlier find when later labels do not match.
                    named = named || (label->getString().find("You reached level 10!") != std::string::npos &&
                                      label->getString().find("Sunny Peaks") != std::string::npos);
                }
                for (const auto& c : node->getChildren()) {
                    look(c.get());
                }
            };
            look(prompt);
        }
    }
    EXPECT_TRUE(named);
}

TEST_F(TopBar, TitlesComeEveryEightLevelsAndStopAtTheLast) {
    struct Case {
        int level;
        const char* title;
    };
    // Level 7 is the last of the first title and 8 the first of the second. Levels far past the
    // list hold at its last title, and a negative level holds at the first.
    for (const Case& c : {Case{7, "Fledgling"}, Case{8, "Birdwatcher"}, Case{99, "Legend of the Sky"},
                          Case{1 << 30, "Legend of the Sky"}, Case{-20, "Fledgling"}}) {
        // With experience 0 no row reaches its need, so the level under test is not raised before
        // the title is read.
        setProgress(c.level, 0);
        EXPECT_EQ(top->getTitleLabel()->getString(), c.title) << c.level;
    }
}

TEST_F(TopBar, ALongTitleIsDrawnSmallerBetweenTheBadgeAndTheRibbonsEnd) {
    setProgress(7, 0);
    // The short title of level 7 gives the unshrunk scale that the rows are measured against.
    const float natural = top->getTitleLabel()->getScale();
    struct Case {
        int level;
        bool shrinks;
    };
    // The long title comes first, so the second row also proves that the scale returns to normal
    // afterwards.
    for (const Case& c : {Case{99, true}, Case{7, false}}) {
        SCOPED_TRACE(c.level);
        setProgress(c.level, 0);
        plume::Label* title = top->getTitleLabel();
        plume::Node* badge = title->getParent();
        const plume::Rect text = title->getBoundingBox();
        float ribbonEnd = 0.f;
        for (const auto& child : badge->getChildren()) {
            // The ribbon is recognised by its negative z order and its place in the upper half of
            // the badge. If none is found ribbonEnd stays 0 and the check on the text's right edge
            // fails.
            if (child->getLocalZOrder() < 0 &&
                child->getPositionY() > 0.5f * badge->getContentSize().height) {
                ribbonEnd = child->getBoundingBox().getMaxX();
            }
        }
        // The title is a child of the badge, so its box is in the badge's coordinates and the
        // badge's own width is its right edge.
        EXPECT_GT(text.getMinX(), badge->getContentSize().width) << title->getString();
        EXPECT_LT(text.getMaxX(), ribbonEnd) << title->getString();
        EXPECT_EQ(title->getScale() < natural, c.shrinks);
    }
}

TEST_F(TopBar, ADamagedLevelNearTheIntLimitNeitherOverflowsNorKeepsTheIntroRunning) {
    // About 2.3e20, beyond even a 64-bit integer, which is why the need is worked out in double.
    EXPECT_DOUBLE_EQ(GameTopLayer::expNeeded(1 << 30), 1073741824.0 * 1073741824.0 * 200.0 + 500.0);
    GameData* data = GameData::shareData();
    // Its square is far beyond any experience an int holds: no level-up, no overflow.
    data->level = 1 << 30;
    data->exp = INT_MAX;
    data->dataChanged();
    EXPECT_EQ(data->level, 1 << 30);
    EXPECT_EQ(data->exp, INT_MAX);
    EXPECT_EQ(top->getTitleLabel()->getString(), "Legend of the Sky");
    // The intro fill of a bar that can never be reached stops at a full bar.
    data->level = 5;
    // Level 5 needs 5500, so this asks for a fill far above 100 %. No dataChanged() follows, so no
    // level-up clears the experience before moveIn().
    data->exp = INT_MAX / 2;
    top->moveIn();
    // 1.2 s for the pieces to grow, 100 steps of 1 % at 0.05 s each, and half a second to spare.
    h.engine().advanceSeconds(1.2 + 100 * 0.05 + 0.5);
    EXPECT_FALSE(top->isIntroRunning());
    data->level = 5;
    data->exp = 0;
}

TEST_F(TopBar, TheIntroFillsAtTwentyPercentASecondUpToTheProgress) {
    GameData::shareData()->exp = 350; // half of level 1
    top->moveIn();
    h.engine().advanceSeconds(1.1 + 1.0); // the pieces have grown, then a second of filling
    EXPECT_TRUE(top->isIntroRunning());
    EXPECT_NEAR(top->getExpBar()->getPercentage(), 20.f, 2.f);
    // At 20 % a second the fill needs 2.5 s to reach 50 %; after 3 s it must have stopped there,
    // not run on to 60 %.
    h.engine().advanceSeconds(2.0);
    EXPECT_FALSE(top->isIntroRunning());
    EXPECT_FLOAT_EQ(top->getExpBar()->getPercentage(), 50.f);
}

// The title and its ribbon grow in once, when the hunt starts; the bar that slides back after a
// panel (paused, even in the middle of its first intro) brings them as they were, never blank.
TEST_F(TopBar, AfterAPanelTheTitleComesBackShownAndOnlyTheFirstEntranceGrowsIt) {
    plume::Label* title = top->getTitleLabel();
    plume::Node* ribbon = nullptr;
    for (const auto& child : title->getParent()->getChildren()) {
        if (child->getLocalZOrder() < 0 &&
            child->getPositionY() > 0.5f * title->getParent()->getContentSize().height) {
            ribbon = child.get();
        }
    }
    ASSERT_NE(ribbon, nullptr);
    for (const double pausedAfter : {0.3, 3.0}) {
        h.engine().advanceSeconds(pausedAfter);
        top->moveOut();
        h.engine().advanceSeconds(1.0);
        top->moveIn();
        // Each step checks before it advances, so step 0 sees the bar straight after moveIn(),
        // before a frame has run.
        for (int step = 0; step < 20; ++step) {
            EXPECT_EQ(title->getOpacity(), 255) << "paused after " << pausedAfter << " s, at step " << step;
            EXPECT_FLOAT_EQ(ribbon->getScaleX(), 1.f)
                << "paused after " << pausedAfter << " s, at step " << step;
            h.engine().advanceSeconds(0.1);
        }
    }
}

TEST_F(TopBar, FreeGoldCountsBelowTwoHundredAndPaysFiftyEveryMinute) {
    FieldHarness::setGold(199);
    GameData::shareData()->dataChanged();
    ASSERT_TRUE(top->isTimerActive());
    EXPECT_TRUE(top->getClock()->isVisible());
    h.engine().advanceSeconds(59.0);
    EXPECT_EQ(top->getClockLabel()->getString(), "01");
    EXPECT_EQ(FieldHarness::onField<FlyCoin>(), 0);
    h.engine().advanceSeconds(1.0);
    EXPECT_EQ(FieldHarness::onField<FlyCoin>(), 1);
    EXPECT_EQ(top->getClockLabel()->getString(), "60");
    // The payment makes 199 + 50 = 249, which is at or above 200, so it also stops the clock
    // without a dataChanged() from the test.
    h.engine().advanceSeconds(4.0); // the coin waits, flies and pays
    EXPECT_EQ(FieldHarness::gold(), 249u);
    EXPECT_FALSE(top->isTimerActive());
    EXPECT_FALSE(top->getClock()->isVisible());
}

TEST_F(TopBar, AtTwoHundredTheClockHidesAndStandsStillThenGoesOn) {
    FieldHarness::setGold(199);
    GameData::shareData()->dataChanged();
    h.engine().advanceSeconds(10.0);
    EXPECT_EQ(top->getTimerSeconds(), 50);
    FieldHarness::setGold(200);
    GameData::shareData()->dataChanged();
    EXPECT_FALSE(top->getClock()->isVisible());
    h.engine().advanceSeconds(30.0);
    EXPECT_EQ(top->getTimerSeconds(), 50);
    EXPECT_EQ(FieldHarness::onField<FlyCoin>(), 0);
    FieldHarness::setGold(199);
    GameData::shareData()->dataChanged();
    // The count resumes from the kept 50 and reaches 45; a restart from 60 would show 55.
    h.engine().advanceSeconds(5.0);
    EXPECT_EQ(top->getTimerSeconds(), 45);
}

TEST_F(TopBar, WhileDoubleGoldRunsTheFreeGoldComesAsTwoCoins) {
    // Starts the prop through its callback, so the column need not be opened or touched.
    top->propStartCallback(top->getPropButton(SkillButton::kDoubleGold));
    FieldHarness::setGold(0);
    GameData::shareData()->dataChanged();
    h.engine().advanceSeconds(60.0);
    EXPECT_EQ(FieldHarness::onField<FlyCoin>(), 2);
}

TEST(TopBarEntering, ExperienceSavedPastTheLevelRaisesItOnEnteringWithItsPrompt) {
    FieldHarness h;
    GameData* data = GameData::shareData();
    data->level = 3;
    // Level 3 needs 2300 and the save holds 2340. The level-up clears the experience to 0, so the
    // extra 40 is not carried into level 4. The data is written before the field starts, which is
    // why this test does without the fixture.
    data->exp = static_cast<int>(GameTopLayer::expNeeded(3)) + 40;
    GameScene* scene = h.startQuietField();
    ASSERT_NE(scene->getTopLayer(), nullptr);
    EXPECT_EQ(data->level, 4);
    EXPECT_EQ(data->exp, 0);
    EXPECT_EQ(FieldHarness::openPrompts(), 1);
    h.engine().advanceSeconds(5.0);
    EXPECT_EQ(FieldHarness::openPrompts(), 0) << "the prompt closes by itself";
}

} // namespace
