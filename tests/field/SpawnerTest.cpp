// Free-mode spawning: which kinds each map sends, how they fly, the treasure bird's spacing, flocks.
#include "field/AnimalKindTable.h"
#include "field/FieldHarness.h"
#include "support/ChildrenOf.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

using fieldtest::FieldHarness;

// The kinds and ways of every bird `births` free-mode spawns make on a bare field of `map`.
struct Sky {
    // Sets drop repeats, while birds counts every member of every flock.
    std::set<int> kinds;
    std::set<std::pair<int, int>> kindAndWay;
    int birds = 0;
};

// The birds a spawn put on the field, first member first.
std::vector<AnimalItem*> birdsOn(GameMainLayer& field) {
    return plume::test::childrenOf<AnimalItem>(&field);
}

// Each bird is taken off as soon as it is noted, so every birth meets a bare field and the number
// of birds already flying never influences the result.
Sky spawnMany(int map, int births) {
    // The map is chosen before the field is created, so creation and births both see the same one.
    GameData::shareData()->currentMap = map;
    plume::RefPtr<GameMainLayer> field = GameMainLayer::create();
    Sky sky;
    for (int i = 0; i < births; ++i) {
        field->birthAnimal();
        // birdsOn returns its own list, so removing children inside the loop does not disturb the
        // iteration.
        for (AnimalItem* bird : birdsOn(*field)) {
            sky.kinds.insert(bird->getKind());
            sky.kindAndWay.insert({bird->getKind(), bird->getMoveWay()});
            ++sky.birds;
            field->removeChild(bird, true);
        }
        // No engine frame runs in this loop, so the pool is emptied by hand every 64 births to
        // keep released birds from piling up.
        if (i % 64 == 0) {
            plume::AutoreleasePool::getInstance().clear();
        }
    }
    return sky;
}

TEST(Spawner, EachMapSendsOnlyItsKindsAndTheRareOnesNeverWander) {
    FieldHarness h;
    struct MapCase {
        int map;
        std::set<int> never;
    };
    const MapCase cases[] = {
        {0, {12, 13, 14, 15, 16, 17, 18}},
        {1, {16, 17, 18}},
        {2, {12, 13, 14, 15}},
    };
    for (const MapCase& c : cases) {
        // A fixed seed per map (100, 101, 102) makes each run of 3000 births repeatable.
        FieldRandom::seed(static_cast<std::uint32_t>(100 + c.map));
        const Sky sky = spawnMany(c.map, 3000);
        for (int kind : c.never) {
            EXPECT_EQ(sky.kinds.count(kind), 0u) << "map " << c.map << " sent kind " << kind;
        }
        // There are 20 kinds, 0 to 19, and one allowed kind may be missing from the sample. Map 0
        // bars seven, so at least 12 of the other 13 must appear.
        EXPECT_GE(sky.kinds.size(), 20u - c.never.size() - 1) << "map " << c.map << " sends too few kinds";
        // These four kinds may appear on a map, but never paired with WAY_WANDER.
        for (int kind : {9, 10, 11, 19}) {
            EXPECT_EQ(sky.kindAndWay.count({kind, WAY_WANDER}), 0u) << "kind " << kind << " wandered";
        }
    }
}

TEST(Spawner, TreasureBirdComesAtMostOncePerFiveMinutes) {
    FieldHarness h;
    FieldRandom::seed(7);
    int treasures = 0;
    // Count directly: a second draw inside five minutes gives the smallest kind instead.
    plume::RefPtr<GameMainLayer> field = GameMainLayer::create();
    // Births are called directly and no frame is stepped, so the engine clock stands still while
    // counting. All 1500 births therefore fall at one moment, well inside the spacing.
    auto countTreasures = [&](int births) {
        int found = 0;
        for (int i = 0; i < births; ++i) {
            field->birthAnimal();
            for (AnimalItem* bird : birdsOn(*field)) {
                found += bird->getKind() == kTreasureKind ? 1 : 0;
                field->removeChild(bird, true);
            }
        }
        return found;
    };
    treasures = countTreasures(1500);
    EXPECT_EQ(treasures, 1) << "the first draw of a game spawns it, the rest within five minutes do not";
    // One millisecond more than the spacing puts the next draw clearly past the limit. The same
    // field is used again, so the time of the first treasure bird still counts.
    h.engine().clock().advanceMillis(AnimalSpawner::kTreasureSpacingMillis + 1);
    EXPECT_EQ(countTreasures(1500), 1) << "five minutes later it may come again";
}

TEST(Spawner, FlockOnALineFliesSideBySideOffsetByWholePictures) {
    FieldHarness h;
    plume::RefPtr<GameMainLayer> field = GameMainLayer::create();
    // Search the seeded stream for a line flock; every birth is checked while looking.
    for (std::uint32_t seed = 1; seed < 4000; ++seed) {
        FieldRandom::seed(seed);
        field->birthAnimal();
        const std::vector<AnimalItem*> birds = birdsOn(*field);
        const bool lineFlock = birds.size() >= 2 && birds.front()->getMoveWay() == WAY_LINE;
        if (lineFlock) {
            const plume::Size size = birds.front()->getAnimalSize();
            const plume::Vec2 lead = birds.front()->getPosition();
            for (AnimalItem* bird : birds) {
                // Offsets are measured in pictures of the lead bird. With a picture 80 wide, a
                // bird 160 to the left gives -2, a whole number; the lead itself gives 0.
                const plume::Vec2 offset = bird->getPosition() - lead;
                const float across = offset.x / size.width;
                const float up = offset.y / size.height;
                EXPECT_NEAR(across, std::round(across), 1e-3f);
                EXPECT_NEAR(up, std::round(up), 1e-3f);
                EXPECT_EQ(bird->getAngle(), birds.front()->getAngle());
                EXPECT_EQ(bird->getSpeed(), animalKind(bird->getKind()).speed);
            }
            return;
        }
        for (AnimalItem* bird : birds) {
            field->removeChild(bird, true);
        }
    }
    FAIL() << "no line flock in the searched seeds";
}

TEST(Spawner, BezierSinglesKeepTheirKindSpeedAndSmallFlocksFollowTheRamps) {
    FieldHarness h;
    plume::RefPtr<GameMainLayer> field = GameMainLayer::create();
    bool sawSingle = false;
    bool sawFlock = false;
    // The search stops once both a single and a flock of kind 0 on a Bezier path have been seen,
    // and the checks after the loop fail if the seeds ran out first.
    for (std::uint32_t seed = 1; seed < 6000 && !(sawSingle && sawFlock); ++seed) {
        FieldRandom::seed(seed);
        field->birthAnimal();
        const std::vector<AnimalItem*> birds = birdsOn(*field);
        if (!birds.empty() && birds.front()->getKind() == 0 && birds.front()->isMovedByBezier()) {
            AnimalItem* bird = birds.front();
            // The speed is read after one step, because a flock takes its speed from the path's
            // ramp as it moves.
            bird->move();
            if (birds.size() == 1) {
                sawSingle = true;
                EXPECT_FLOAT_EQ(bird->getSpeed(), 5.6f);
            } else {
                sawFlock = true;
                // The first step runs at the start of a path's first ramp (10, 20 or 25 in the
                // 1024 x 768 space), scaled to the field.
                const float speed = bird->getSpeed() * 768.f / 640.f;
                EXPECT_TRUE(std::fabs(speed - 10.f) < 1e-3f || std::fabs(speed - 20.f) < 1e-3f ||
                            std::fabs(speed - 25.f) < 1e-3f)
                    << speed;
            }
        }
        for (AnimalItem* bird : birds) {
            field->removeChild(bird, true);
        }
    }
    EXPECT_TRUE(sawSingle);
    EXPECT_TRUE(sawFlock);
}

TEST(Spawner, FreeModeKeepsBetweenTwentyFiveAndFortyFiveBirds) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    GameMainLayer* field = scene->getMainLayer();
    int most = 0;
    // The count is sampled once per simulated second. The upper limit must hold at every sample,
    // while the lower one applies to the peak: the field has to fill up to kSureSpawnBelow at some
    // point in the minute.
    for (int second = 0; second < 60; ++second) {
        h.engine().advanceSeconds(1.0);
        most = std::max(most, field->getAnimalCount());
        ASSERT_LE(field->getAnimalCount(), GameMainLayer::kMostAnimals + 5)
            << "flocks overshoot by at most a flock";
    }
    EXPECT_GE(most, GameMainLayer::kSureSpawnBelow);
}

} // namespace
