// Free mode, then a formation mode of two formations each after the sky has emptied, then free mode.
#include "field/FieldHarness.h"
#include "field/FormationTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

using fieldtest::FieldHarness;

// These tests drive the field through its cycle of free spawning and formations, and check the
// formation table it draws from. Once the tick count passes the free-mode limit, the field stops
// adding birds and sends the wanderers straight out. An empty sky then raises the formation count:
// the first two times a formation enters, the third time free mode returns. The helpers step the
// engine frame by frame and watch that count, so they need the scene running. The remaining tests
// cover which birds are dropped for being outside, and the table's contents.
int liveBirds(GameMainLayer* field) {
    return field->getAnimalCount();
}

bool isFormationMember(const AnimalItem& bird) {
    // Both values must match those the field gives its formation birds. The exact comparison works
    // because 5 has an exact float value.
    return bird.getMoveWay() == WAY_AXIS && bird.getSpeed() == 5.f;
}

// Frames until the field's formation count reaches `count` (or the limit passes); checks on the way
// that no bird is added while the sky empties.
bool runUntilFormationCount(FieldHarness& h, GameMainLayer* field, int count, int frameLimit) {
    int previous = liveBirds(field);
    for (int frame = 0; frame < frameLimit; ++frame) {
        // The count is read before stepping, so a count already reached returns without running a
        // frame.
        if (field->getFormationCount() >= count) {
            return true;
        }
        h.engine().stepFrames(1);
        const int now = liveBirds(field);
        // The frame that raises the count is exempt, since the formation itself adds birds in it.
        // Free mode is exempt too, because birds may enter there at any time.
        if (field->getFormationCount() < count && field->isFormationMode()) {
            EXPECT_LE(now, previous) << "a bird entered while the sky emptied for a formation";
        }
        // Comparing with the frame before, not with the start, catches a newcomer even after many
        // others have left.
        previous = now;
    }
    // The loop looks only before a step, so a count reached on the very last frame is seen here.
    return field->getFormationCount() >= count;
}

TEST(FormationCycle, TwoFormationsThenFreeSpawningAgain) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    GameMainLayer* field = scene->getMainLayer();
    h.engine().advanceSeconds(8.0);
    ASSERT_GT(liveBirds(field), 5) << "free mode fills the sky";
    EXPECT_FALSE(field->isFormationMode());

    // The 8001st tick turns the field over to formations.
    field->setTickCount(GameMainLayer::kTicksOfFreeMode + 1);
    // Moving the counter forward saves running thousands of ticks, and this single tick makes the
    // switch.
    field->gameLoop(0.05f);
    ASSERT_TRUE(field->isFormationMode());
    EXPECT_EQ(field->getFormationCount(), 0);
    for (const auto& bird : field->getAnimals()) {
        EXPECT_TRUE(bird->isStraightMove()) << "wandering birds fly straight out";
    }

    constexpr int kMinuteOfFrames = 60 * 60;
    for (int formation = 1; formation <= 2; ++formation) {
        // The limit is 2 x 3600 = 7200 frames, two minutes at 60 frames a second, so a cycle that
        // gets stuck fails instead of hanging the run.
        ASSERT_TRUE(runUntilFormationCount(h, field, formation, 2 * kMinuteOfFrames))
            << "formation " << formation << " never came";
        EXPECT_TRUE(field->isFormationMode());
        ASSERT_FALSE(field->getAnimals().empty());
        // Birds are tallied by kind as soon as the count rises, before members can fly off and
        // spoil the match.
        std::map<int, int> kinds;
        for (const auto& bird : field->getAnimals()) {
            EXPECT_TRUE(isFormationMember(*bird));
            ++kinds[bird->getKind()];
        }
        // The birds on the field are exactly one formation of the table.
        const bool matches = std::any_of(kFormations.begin(), kFormations.end(), [&](const Formation& f) {
            std::map<int, int> wanted;
            for (const FormationMember& m : f.members) {
                ++wanted[m.kind];
            }
            // Comparing the maps demands the same kinds in the same numbers. Positions play no
            // part.
            return wanted == kinds;
        });
        EXPECT_TRUE(matches) << "formation " << formation;
    }

    // The third empty sky ends formation mode and free spawning resumes at once.
    ASSERT_TRUE(runUntilFormationCount(h, field, 3, 2 * kMinuteOfFrames));
    EXPECT_FALSE(field->isFormationMode());
    // The tick count starts over with free mode, and one tick may already have run since.
    EXPECT_LE(field->getTickCount(), 1);
    h.engine().stepFrames(6);
    EXPECT_GT(liveBirds(field), 0);
    for (const auto& bird : field->getAnimals()) {
        EXPECT_FALSE(bird->isStraightMove());
    }
}

TEST(FormationCycle, EnteringTheFieldRemovesBirdsStillOutsideInFormationModeOnly) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    GameMainLayer* field = scene->getMainLayer();
    // The point lies 200 beyond the field's radius, measured from the centre at x 568. One tick at
    // speed 1 cannot bring the bird inside.
    const float outside = 568.f + field->getFieldRadius() + 200.f;
    // The reference is needed because the field drops the bird later, and its parent is still read
    // after that.
    plume::RefPtr<AnimalItem> coming = FieldHarness::placeBird(2, {outside, 320.f});
    coming->initMoveArgs(WAY_LINE, outside, 320.f, 1.f);
    coming->setAngle(180.f);
    FieldHarness::ticks(1);
    EXPECT_NE(coming->getParent(), nullptr) << "free mode keeps a bird on its way in";

    // This puts the field into formation mode, where the same bird in nearly the same place is no
    // longer kept.
    field->readyForQueneShow();
    FieldHarness::ticks(1);
    EXPECT_EQ(coming->getParent(), nullptr) << "formation mode drops it";

    plume::RefPtr<AnimalItem> axis = FieldHarness::placeBird(2, {-3000.f, 320.f});
    axis->initMoveArgs(WAY_AXIS, -3000.f, 320.f, 5.f);
    axis->setAngle(0.f);
    FieldHarness::ticks(1);
    EXPECT_NE(axis->getParent(), nullptr) << "an axis bird approaching the centre is never outside";
}

TEST(FormationTable, EveryFormationHasItsMembersKindsAndBounds) {
    struct Expected {
        int members;
        std::map<int, int> kinds;
    };
    // Rows are matched to the table by index, so inserting or reordering formations shifts these
    // rows and the index list at the end of the loop. The member total repeats the sum of the
    // kinds, as in 12 + 8 + 3 = 23.
    const Expected expected[kFormationCount] = {
        {23, {{1, 12}, {3, 8}, {8, 3}}},
        {27, {{2, 24}, {6, 2}, {9, 1}}},
        {34, {{1, 10}, {2, 10}, {3, 8}, {4, 6}}},
        {46, {{0, 24}, {1, 12}, {2, 10}}},
        {13, {{7, 5}, {8, 8}}},
        {25, {{0, 20}, {7, 5}}},
        {34, {{3, 19}, {6, 15}}},
        {57, {{1, 26}, {2, 31}}},
        {61, {{0, 61}}},
        {11, {{5, 8}, {8, 2}, {11, 1}}},
        {44, {{0, 15}, {1, 9}, {3, 9}, {5, 11}}},
        {35, {{1, 15}, {2, 18}, {10, 2}}},
        {22, {{3, 6}, {4, 5}, {5, 6}, {6, 5}}},
        {72, {{0, 72}}},
        {40, {{2, 40}}},
    };
    for (int f = 0; f < kFormationCount; ++f) {
        const Formation& formation = kFormations[static_cast<std::size_t>(f)];
        EXPECT_EQ(static_cast<int>(formation.members.size()), expected[f].members) << "formation " << f;
        std::map<int, int> kinds;
        for (const FormationMember& m : formation.members) {
            ++kinds[m.kind];
            // The limits are inclusive, so a member lying exactly on an edge passes. Bounds wider
            // than the members need pass as well.
            EXPECT_TRUE(m.x >= formation.minX && m.x <= formation.maxX && m.y >= formation.minY &&
                        m.y <= formation.maxY)
                << "formation " << f << " member at (" << m.x << ", " << m.y << ")";
        }
        EXPECT_EQ(kinds, expected[f].kinds) << "formation " << f;
        EXPECT_EQ(formation.fromRightOnly, f == 3 || f == 6 || f == 8 || f == 10);
    }
}

} // namespace
