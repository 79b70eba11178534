// One hunting task: goals and awards by kind, difficulty and ground, the draw, outcomes and texts.
#include "hud/GameTask.h"

#include "field/FieldHarness.h"
#include "support/ChildrenOf.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using fieldtest::FieldHarness;

// Checks hunting tasks built in two ways: from an explicit kind, difficulty and type, and by a
// random draw. Both depend on the ground held in GameData, so the tests set currentMap before
// making a task and create a FieldHarness before touching GameData. Progress is then written
// straight into the task to examine its outcome and its text. The last test compares what the
// random draw asks for with the birds that the field really spawns on the same ground.
TEST(GameTask, GoalsAndAwardsFollowKindDifficultyAndGround) {
    FieldHarness h;
    struct Case {
        int map, kind, difficulty, type;
        int requiredType, requiredCount, requiredTime, gold, exp;
    };
    // Difficulty 0, 1, 2 gives 120, 300, 600 seconds, 100, 200, 400 gold and a base of 10, 30, 100
    // experience. The ground multiplies only the experience, by 1, 10 or 100: map 1 at difficulty
    // 1 gives 30 x 10 = 300. In a one-type hunt the count depends on the type as well as the
    // difficulty.
    const Case cases[] = {
        {0, GameTask::kHuntAll, 0, 0, GameTask::kAnyType, 50, 120, 100, 10},
        {0, GameTask::kHuntAll, 2, 0, GameTask::kAnyType, 300, 600, 400, 100},
        {1, GameTask::kHuntAll, 1, 0, GameTask::kAnyType, 150, 300, 200, 300},
        {0, GameTask::kHuntType, 0, 0, 0, 15, 120, 100, 10},
        {0, GameTask::kHuntType, 1, 2, 2, 40, 300, 200, 30},
        {1, GameTask::kHuntType, 2, 11, 11, 12, 600, 400, 1000},
        {1, GameTask::kHuntType, 0, 14, 14, 3, 120, 100, 100},
        {2, GameTask::kHuntType, 2, 18, 18, 9, 600, 400, 10000},
        {2, GameTask::kKeepPlaying, 1, 5, GameTask::kNoType, 0, 300, 200, 3000},
        // A damaged save's ground takes the nearest ground's award.
        {3, GameTask::kHuntAll, 0, 0, GameTask::kAnyType, 50, 120, 100, 1000},
        {-4, GameTask::kKeepPlaying, 2, 0, GameTask::kNoType, 0, 600, 400, 100},
        {9, GameTask::kHuntAll, 2, 0, GameTask::kAnyType, 300, 600, 400, 10000},
    };
    for (const Case& c : cases) {
        GameData::shareData()->currentMap = c.map;
        plume::RefPtr<GameTask> task = GameTask::createWithChoice(c.kind, c.difficulty, c.type);
        // The assertion ends the test on null, since each check below goes through the pointer.
        ASSERT_NE(task, nullptr) << c.map << " " << c.kind;
        const std::string where = "map " + std::to_string(c.map) + " kind " + std::to_string(c.kind) + " d " +
                                  std::to_string(c.difficulty);
        EXPECT_EQ(task->getTaskIndex(), c.kind) << where;
        EXPECT_EQ(task->getRequiredType(), c.requiredType) << where;
        EXPECT_EQ(task->getRequiredCount(), c.requiredCount) << where;
        EXPECT_EQ(task->getRequiredTime(), c.requiredTime) << where;
        EXPECT_EQ(task->getAwardGold(), c.gold) << where;
        EXPECT_EQ(task->getAwardExp(), c.exp) << where;
        EXPECT_EQ(task->getCompletedCount(), 0) << where;
        EXPECT_EQ(task->getUsedTime(), 0) << where;
    }
}

TEST(GameTask, ChoicesOutsideTheTablesMakeNoTask) {
    FieldHarness h;
    struct Case {
        int kind, difficulty, type;
    };
    // Each row breaks a single limit: kinds and difficulties run from 0 to 2, types from 0 to 18.
    // The type rows use kind 1, the one that hunts a given type.
    for (const Case& c :
         {Case{3, 0, 0}, Case{-1, 0, 0}, Case{0, 3, 0}, Case{0, -1, 0}, Case{1, 0, 19}, Case{1, 0, -1}}) {
        EXPECT_EQ(GameTask::createWithChoice(c.kind, c.difficulty, c.type), nullptr)
            << c.kind << " " << c.difficulty << " " << c.type;
    }
}

TEST(GameTask, OutcomeDependsOnCountAndTime) {
    FieldHarness h;
    struct Case {
        int kind, caught, used;
        bool completed, failed;
    };
    // Kind 0 at difficulty 0 asks 50 in 120 s; kind 2 at difficulty 0 lasts 120 s.
    const Case cases[] = {
        {GameTask::kHuntAll, 49, 120, false, false},   {GameTask::kHuntAll, 50, 120, true, false},
        {GameTask::kHuntAll, 80, 3, true, false},      {GameTask::kHuntAll, 50, 121, false, true},
        {GameTask::kHuntAll, 0, 121, false, true},     {GameTask::kKeepPlaying, 0, 119, false, false},
        {GameTask::kKeepPlaying, 0, 120, true, false}, {GameTask::kKeepPlaying, 0, 900, true, false},
    };
    // The limit itself still counts as in time: 50 caught at 120 seconds is a success, at 121 a
    // failure, so a late hunt fails even with its count reached. Kind 2 turns this round: reaching
    // 120 seconds completes it, and going far past, as with 900, does not fail it.
    for (const Case& c : cases) {
        plume::RefPtr<GameTask> task = GameTask::createWithChoice(c.kind, 0, 0);
        task->setCompletedCount(c.caught);
        task->setUsedTime(c.used);
        EXPECT_EQ(task->isCompleted(), c.completed) << c.kind << " " << c.caught << " " << c.used;
        EXPECT_EQ(task->isFailed(), c.failed) << c.kind << " " << c.caught << " " << c.used;
    }
}

TEST(GameTask, TextNeverShowsMoreCaughtThanAskedNorMoreTimeThanTheLimit) {
    FieldHarness h;
    plume::RefPtr<GameTask> hunt = GameTask::createWithChoice(GameTask::kHuntAll, 0, 0);
    hunt->setCompletedCount(12);
    hunt->setUsedTime(75);
    EXPECT_EQ(hunt->getTaskContent(), "Catch 12/50\n+100 gold\n+10 XP\n01:15/02:00");
    // Only the text is limited: 64 caught reads as 50/50 and 130 seconds as 02:00. The negative
    // count further down reads as 0.
    hunt->setCompletedCount(64);
    hunt->setUsedTime(130);
    EXPECT_EQ(hunt->getTaskContent(), "Catch 50/50\n+100 gold\n+10 XP\n02:00/02:00");
    hunt->setCompletedCount(-3);
    EXPECT_EQ(hunt->getTaskContent(), "Catch 0/50\n+100 gold\n+10 XP\n02:00/02:00");

    // Kind 2 has no count to show, so its first line gives the limit in minutes: 300 seconds is 5
    // min, and 301 used seconds read as 05:00.
    plume::RefPtr<GameTask> play = GameTask::createWithChoice(GameTask::kKeepPlaying, 1, 0);
    play->setUsedTime(301);
    EXPECT_EQ(play->getTaskContent(), "Play for 5 min\n+200 gold\n+30 XP\n05:00/05:00");
}

// Every kind free-mode spawning sends on `map`, from many births.
std::set<int> kindsSpawnedOn(int map) {
    GameData::shareData()->currentMap = map;
    // This field is not added to a scene, so births happen only when the loop asks for them. The
    // reference keeps it alive when the pool is cleared below.
    plume::RefPtr<GameMainLayer> field = GameMainLayer::create();
    std::set<int> kinds;
    for (int i = 0; i < 3000; ++i) {
        field->birthAnimal();
        for (AnimalItem* bird : plume::test::childrenOf<AnimalItem>(field.get())) {
            kinds.insert(bird->getKind());
            // Each bird is taken off once its kind is noted, so 3000 births do not pile up on the
            // field.
            field->removeChild(bird, true);
        }
        // No frames run in this loop, so the autorelease pool is emptied by hand every 64 births
        // to hold memory down.
        if (i % 64 == 0) {
            plume::AutoreleasePool::getInstance().clear();
        }
    }
    return kinds;
}

TEST(GameTask, OverManySeedsEachGroundAsksOnlyForKindsItSpawns) {
    FieldHarness h;
    struct Case {
        int map;
        std::set<int> asked; // every type a one-type task asks for there
    };
    // Kinds 0 to 11 are asked for everywhere; ground 1 adds 12 to 15 and ground 2 adds 16 and 17.
    // Type 18 can be chosen explicitly but is not drawn on any of these grounds.
    const Case cases[] = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17}},
        // Damaged saves hunt on the first ground, so they ask for its kinds only.
        {3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {-2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const Case& c : cases) {
        // A fixed seed for each ground makes the spawned set the same in every run. It is
        // collected before the task loop, which reseeds the same generator.
        FieldRandom::seed(static_cast<std::uint32_t>(500 + c.map));
        const std::set<int> spawned = kindsSpawnedOn(c.map);
        std::set<int> asked;
        std::set<int> kinds;
        std::set<int> limits;
        // One draw from each of 3000 seeds is enough for every kind, limit and type to turn up,
        // which lets the sets below be compared for equality. The tasks use the ground that
        // kindsSpawnedOn left in currentMap.
        for (std::uint32_t seed = 0; seed < 3000; ++seed) {
            FieldRandom::seed(seed);
            plume::RefPtr<GameTask> task = GameTask::create();
            ASSERT_NE(task, nullptr);
            kinds.insert(task->getTaskIndex());
            limits.insert(task->getRequiredTime());
            if (task->getTaskIndex() == GameTask::kHuntType) {
                asked.insert(task->getRequiredType());
                EXPECT_TRUE(spawned.count(task->getRequiredType()))
                    << "map " << c.map << " asks for kind " << task->getRequiredType() << " it never spawns";
            }
        }
        // Equality works both ways: a type missing from the draw fails here just as an extra one
        // does.
        EXPECT_EQ(asked, c.asked) << "map " << c.map;
        EXPECT_EQ(kinds, (std::set<int>{0, 1, 2})) << "map " << c.map;
        EXPECT_EQ(limits, (std::set<int>{120, 300, 600})) << "map " << c.map;
    }
}

} // namespace
