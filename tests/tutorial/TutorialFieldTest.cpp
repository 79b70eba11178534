// The tutorial's own little field: its waves, its shot spacing and aim, and that bad input --
// taps everywhere and faster than frames, many fingers, drags that leave the window -- never breaks
// a step, never costs the player anything and never reaches the hunting scene.
#include "TutorialFixture.h"
#include "app/GameScene.h"
#include "data/GameData.h"
#include "engine/core/scene/Sprite.h"
#include "field/AnimalItem.h"
#include "field/Bullet.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/TutorialTags.h"

#include <random>

namespace {

using plumewing::test::TutorialFixture;

class TutorialFieldTest : public TutorialFixture {
  protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        startTutorial(SCENE_ROOM_SELECT);
    }
    // Ticks until the next wave has come in; the number of ticks it took.
    int ticksToNextWave() {
        const std::size_t before = tutorial->getAnimals().size();
        for (int ticks = 1; ticks <= 100; ++ticks) {
            tutorial->gameLoop(0.f);
            if (tutorial->getAnimals().size() == before + 5) {
                return ticks;
            }
        }
        return -1;
    }
};

TEST_F(TutorialFieldTest, WavesOfFiveBirdsComeInRowsEveryTwentyOneTicksUntilStepTen) {
    ticksToNextWave();
    const auto& animals = tutorial->getAnimals();
    ASSERT_GE(animals.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const AnimalItem& bird = *animals[animals.size() - 5 + static_cast<std::size_t>(i)];
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(i, bird.getKind());
        EXPECT_FLOAT_EQ(1136.f, bird.getPositionX());
        EXPECT_FLOAT_EQ(0.125f * 640.f * static_cast<float>(i + 2), bird.getPositionY());
        EXPECT_EQ(WAY_AXIS, bird.getMoveWay());
        EXPECT_FLOAT_EQ(180.f, bird.getAngle());
        EXPECT_EQ(4, bird.getLocalZOrder());
    }
    const AnimalItem* first = animals[animals.size() - 5].get();
    for (int wave = 0; wave < 3; ++wave) {
        EXPECT_EQ(21, ticksToNextWave()) << wave;
    }
    // 63 ticks at 4 points a tick to the left, straight along the row.
    EXPECT_FLOAT_EQ(1136.f - 63.f * 4.f, first->getPositionX());
    EXPECT_FLOAT_EQ(160.f, first->getPositionY());

    while (tutorial->getStep() < 10) {
        tutorial->nextStep();
    }
    EXPECT_EQ(-1, ticksToNextWave());
}

// The tutorial's copy of the prop column: opened, its frame reaches below the last prop, so the
// frame's bottom border passes under it.
TEST_F(TutorialFieldTest, TheOpenPropFrameHoldsEveryPropAboveItsBottomBorder) {
    auto opensProps = [](int step) {
        const TutorialStep* row = tutorialStep(step);
        return row != nullptr && row->action == TutorialAction::OpenProps;
    };
    for (int guard = 0; guard < 40 && !opensProps(tutorial->getStep()); ++guard) {
        tutorial->nextStep();
    }
    ASSERT_TRUE(opensProps(tutorial->getStep()));
    tutorial->touchHandleByIndex(tutorial->getStep());
    game.advanceSeconds(1.5);
    const plume::Node* frame = tutorial->getChildByTag(kTagTutorialPropPanel);
    ASSERT_NE(frame, nullptr);
    // The border in the picture: 4 points in from its edge, 4 wide.
    const float borderTop = frame->getBoundingBox().getMinY() + 8.f;
    for (int i = 0; i < 5; ++i) {
        const plume::Node* prop = tutorial->getChildByTag(kTagTutorialFirstProp + i);
        ASSERT_NE(prop, nullptr);
        EXPECT_GT(prop->getBoundingBox().getMinY(), borderTop) << "prop " << i;
    }
}

struct Spacing {
    int weapon;
    std::int64_t gapMillis;
    std::size_t shots;
};

class ShotSpacingTest : public TutorialFieldTest, public ::testing::WithParamInterface<Spacing> {};

TEST_P(ShotSpacingTest, ShotsNeedTheirCannonsSpacing) {
    const Spacing s = GetParam();
    tutorial->setWeapon(s.weapon, s.weapon == 4 ? 0 : 2);
    const std::size_t charges = game.audio().playCount("sound/effect_powerup.wav");
    const std::size_t fired = game.audio().playCount("sound/effect_fire.mp3");
    for (int shot = 0; shot < 2; ++shot) {
        tutorial->fire(568.f, 400.f);
        game.engine().clock().advanceMillis(s.gapMillis);
    }
    if (s.weapon == 4) {
        EXPECT_EQ(s.shots, game.audio().playCount("sound/effect_powerup.wav") - charges);
        EXPECT_TRUE(tutorial->getBullets().empty());
    } else {
        EXPECT_EQ(s.shots, tutorial->getBullets().size());
        EXPECT_EQ(s.shots, game.audio().playCount("sound/effect_fire.mp3") - fired);
    }
}

INSTANTIATE_TEST_SUITE_P(Cannons, ShotSpacingTest,
                         ::testing::Values(Spacing{0, 299, 1}, Spacing{0, 300, 2}, Spacing{2, 299, 1},
                                           Spacing{4, 1999, 1}, Spacing{4, 2000, 2}));

TEST_F(TutorialFieldTest, TheCannonAimsOnlyIntoTheSky) {
    struct Aim {
        plume::Vec2 tap;
        bool fires;
        float rotation;
    };
    const Aim aims[] = {
        {{568.f, 400.f}, true, 0.f},   // straight up
        {{668.f, 164.f}, true, 45.f},  // up and to the right
        {{468.f, 164.f}, true, -45.f}, // up and to the left
        {{900.f, 64.f}, false, -45.f}, // level with the pivot: no aim, nothing turns
        {{100.f, 20.f}, false, -45.f}, // below it
        {{1000.f, 65.f}, true, 89.9f}, // just above it, far right
    };
    for (const Aim& aim : aims) {
        SCOPED_TRACE(std::to_string(aim.tap.x) + ", " + std::to_string(aim.tap.y));
        const std::size_t before = tutorial->getBullets().size();
        tutorial->fire(aim.tap.x, aim.tap.y);
        EXPECT_EQ(aim.fires ? before + 1 : before, tutorial->getBullets().size());
        EXPECT_NEAR(aim.rotation, tutorial->getCannon()->getRotation(), 0.1f);
        // A refused tap does not restart the spacing: the shot right after it is taken.
        game.engine().clock().advanceMillis(aim.fires ? 300 : 0);
    }
}

TEST_F(TutorialFieldTest, ShotsAndCatchesCostAndPayNothing) {
    GameData* data = GameData::shareData();
    const unsigned gold = data->gold.getValue();
    const int exp = data->exp;
    const int power = data->power;
    ASSERT_TRUE(player.playUntil(6)); // shots and double-gold catches on the way
    game.advanceSeconds(3.0);         // every coin has arrived
    EXPECT_EQ(gold, data->gold.getValue());
    EXPECT_EQ(exp, data->exp);
    EXPECT_EQ(power, data->power);
    EXPECT_EQ(0, data->catchTotal);
}

// A restless player: taps anywhere and faster than frames, several fingers at once, drags that end
// outside the window, taps during every animation. The tutorial must stay whole: the steps can
// still be finished, nothing is charged, and the hunting scene never comes into being.
TEST_F(TutorialFieldTest, ARestlessPlayerCannotBreakIt) {
    GameData* data = GameData::shareData();
    const unsigned gold = data->gold.getValue();
    std::mt19937 random(7u);
    std::uniform_real_distribution<float> x(-40.f, 1176.f);
    std::uniform_real_distribution<float> y(-40.f, 680.f);
    for (int round = 0; round < 400 && player.layer(); ++round) {
        const int what = static_cast<int>(random() % 5);
        plume::Vec2 at{x(random), y(random)};
        // Everywhere but the exit button, which would end the test's tutorial early.
        while (at.x > 10.f && at.x < 220.f && at.y > 460.f && at.y < 560.f) {
            at = {x(random), y(random)};
        }
        switch (what) {
        case 0: // a burst of taps inside one frame
            for (int i = 0; i < 3; ++i) {
                game.engine().touchBegan(10 + i, at);
                game.engine().touchEnded(10 + i, at);
            }
            break;
        case 1: // two fingers down together, lifted apart
            game.engine().touchBegan(20, at);
            game.engine().touchBegan(21, {568.f, y(random)});
            game.stepFrames(2);
            game.engine().touchEnded(21, at);
            game.engine().touchEnded(20, {x(random), y(random)});
            break;
        case 2: // a drag from where the hand points to outside the window
            game.engine().drag(player.handPoint(), {-80.f, y(random)}, 3, 30);
            break;
        case 3: // a drag the system cancels
            game.engine().touchBegan(31, player.handPoint());
            game.engine().touchMoved(31, at);
            game.engine().touchCancelled(31, at);
            break;
        default:
            game.tap(at);
            break;
        }
        // Stop before the end of the tutorial, which would leave it.
        if (tutorial->getStep() >= kTutorialChartStep) {
            break;
        }
        game.stepFrames(static_cast<int>(random() % 8));
        ASSERT_EQ(nullptr, GameScene::existingScene());
    }
    ASSERT_NE(nullptr, player.layer());
    EXPECT_EQ(gold, data->gold.getValue());
    // Whatever it was left at, a player following the hand still gets to the end and out.
    ASSERT_TRUE(player.playUntil(kTutorialEndStep));
    ASSERT_TRUE(player.completeStep());
    game.stepFrames(2);
    EXPECT_EQ(nullptr, player.layer());
    EXPECT_EQ(gold, data->gold.getValue());
    EXPECT_EQ(0, data->catchTotal);
}

} // namespace
