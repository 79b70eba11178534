#include "field/AnimalSpawner.h"

#include "data/GameData.h"
#include "data/KTTools.h"
#include "engine/core/app/Director.h"
#include "field/AnimalItem.h"
#include "field/AnimalKindTable.h"
#include "field/FieldRandom.h"
#include "field/FlightMath.h"
#include "field/FormationTable.h"
#include "field/GameMainLayer.h"
#include "field/SpawnTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace {

using plume::Vec2;

// Heading from a to b, with the axis-parallel cases named outright.
float headingBetween(Vec2 a, Vec2 b) {
    if (a.x == b.x) {
        return b.y > a.y ? 90.f : 270.f;
    }
    if (a.y == b.y) {
        return b.x > a.x ? 0.f : 180.f;
    }
    return flight::headingOfStep(b.x - a.x, b.y - a.y);
}

// The smallest kinds (0 to 2) mostly take the curved paths, with the paths' speed ramps.
constexpr int kLargestSmallKind = 2;
constexpr double kSmallKindCurveChance = 0.6;
// Of a flock of small kinds on a curved path, this share fans out and meets again; the rest follow
// one another along the same path.
constexpr double kSmallFlockFanChance = 0.3;
// Kinds up to 8 may come in flocks of up to their largest flock; larger kinds always fly alone.
constexpr int kLargestFlockingKind = 8;
// The two great birds, the egg carrier and the treasure bird fly straight across: a wandering path
// would keep the most valuable targets circling in reach.
constexpr std::array<int, 4> kNeverWanderKinds{9, 10, kEggCarrierKind, kTreasureKind};

// The draw of a kind: above the treasure line the treasure bird (or kind 0 when it came too
// recently); above the wide line one of the ground's wide pool; else the narrow pool, or now and
// then only the three smallest kinds.
constexpr double kTreasureLine = 0.98;
constexpr double kWideLine = 0.7;
constexpr double kSmallestOnlyChance = 0.2;
constexpr int kSmallestOnlyKinds = 3;

bool isSmallKind(int kind) {
    return kind <= kLargestSmallKind;
}
bool neverWanders(int kind) {
    return std::find(kNeverWanderKinds.begin(), kNeverWanderKinds.end(), kind) != kNeverWanderKinds.end();
}

// The wide draw of each ground; a damaged map number hunts on the first ground's.
constexpr std::array<int, 12> kFirstGroundPool{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array<int, 16> kSecondGroundPool{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// The third ground has no kinds 12 to 15.
constexpr std::array<int, 15> kThirdGroundPool{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18};
// The narrow draw (the common kinds) is the same on every ground.
constexpr int kNarrowPoolSize = 9;

std::span<const int> widePool(int map) {
    switch (map) {
    case 1:
        return kSecondGroundPool;
    case 2:
        return kThirdGroundPool;
    default:
        return kFirstGroundPool;
    }
}

} // namespace

// Where a new animal or flock enters the sky and how it flies from there.
struct AnimalSpawner::Entry {
    MOVE_WAY way = WAY_AXIS;
    Vec2 start;
    float heading = 0.f;
    _birdBezierConfig path{};
    int pathIndex = 0;
};

int AnimalSpawner::chooseKind() {
    const double r1 = FieldRandom::random01();
    if (r1 > kTreasureLine) {
        const std::int64_t now = KTTools::ktGetMillisecond();
        if (now - _lastTreasureTime > kTreasureSpacingMillis) {
            _lastTreasureTime = now;
            return kTreasureKind;
        }
        return 0;
    }
    if (r1 > kWideLine) {
        const std::span<const int> pool = widePool(GameData::shareData()->currentMap);
        return pool[static_cast<std::size_t>(FieldRandom::below(1000)) % pool.size()];
    }
    const double r2 = FieldRandom::random01();
    const int t = FieldRandom::below(1000);
    return r2 < kSmallestOnlyChance ? t % kSmallestOnlyKinds : t % kNarrowPoolSize;
}

bool AnimalSpawner::spawnsKind(int map, int kind) {
    if (kind == kTreasureKind || (kind >= 0 && kind < kNarrowPoolSize)) {
        return true;
    }
    const std::span<const int> pool = widePool(map);
    return std::find(pool.begin(), pool.end(), kind) != pool.end();
}

void AnimalSpawner::birthAnimal(GameMainLayer& field) {
    const int kind = chooseKind();
    const int flockDraw = FieldRandom::below(1000);
    int way = FieldRandom::below(4);
    if (neverWanders(kind) && way == WAY_WANDER) {
        way = FieldRandom::below(2);
    }
    if (isSmallKind(kind) && FieldRandom::random01() < kSmallKindCurveChance) {
        way = WAY_BEZIER;
    }
    const Entry entry = chooseEntry(field, static_cast<MOVE_WAY>(way));
    const AnimalKind& info = animalKind(kind);
    const int extra = kind <= kLargestFlockingKind ? flockDraw % info.largestFlock : 0;
    buildFlock(field, kind, entry, extra);
}

AnimalSpawner::Entry AnimalSpawner::chooseEntry(const GameMainLayer& field, MOVE_WAY way) {
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    const float w = win.width;
    const float h = win.height;
    const Vec2 centre{w / 2.f, h / 2.f};
    const float radius = field.getFieldRadius();
    const float spawnAngle = field.getSpawnAngle();

    Entry entry;
    switch (way) {
    case WAY_AXIS: {
        const int a = FieldRandom::below(1000);
        const int b = FieldRandom::below(1000);
        const double r = FieldRandom::random01();
        if (a % 2 == 0) {
            entry.start.y = h / 10.f + static_cast<float>(static_cast<int>(0.8 * static_cast<double>(h) * r));
            entry.start.x = b % 2 == 0 ? w / 2.f - radius : w / 2.f + radius;
            entry.heading = b % 2 == 0 ? 0.f : 180.f;
        } else {
            entry.start.x = w / 10.f + static_cast<float>(static_cast<int>(0.8 * static_cast<double>(w) * r));
            entry.start.y = b % 2 == 0 ? h / 2.f - radius : h / 2.f + radius;
            entry.heading = b % 2 == 0 ? 90.f : 270.f;
        }
        break;
    }
    case WAY_LINE: {
        const float alpha = flight::radians(static_cast<float>(FieldRandom::below(360, 10000)));
        entry.start = centre + Vec2::forAngle(alpha) * radius;
        // A chord with a central angle of at least the spawn angle crosses the visible field.
        const float beta =
            alpha + spawnAngle + static_cast<float>(FieldRandom::random01()) * (flight::kPi - spawnAngle);
        entry.heading = headingBetween(entry.start, centre + Vec2::forAngle(beta) * radius);
        break;
    }
    case WAY_WANDER: {
        const float alpha = flight::radians(static_cast<float>(FieldRandom::below(360, 10000)));
        entry.start = centre + Vec2::forAngle(alpha) * radius;
        entry.heading = headingBetween(entry.start, centre);
        break;
    }
    default: {
        _pathIndex = (_pathIndex + 2) % kBezierPathCount;
        const BezierPath& path = kBezierPaths[static_cast<std::size_t>(_pathIndex)];
        auto scale = [w, h](Vec2 p) { return Vec2{p.x * w, p.y * h}; };
        entry.path = {scale(path.start), scale(path.control1), scale(path.control2), scale(path.end)};
        entry.pathIndex = _pathIndex;
        entry.start = entry.path.start;
        entry.heading = 0.f;
        break;
    }
    }
    entry.way = way;
    return entry;
}

void AnimalSpawner::buildFlock(GameMainLayer& field, int kind, const Entry& entry, int extra) {
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    const float w = win.width;
    const float h = win.height;
    const AnimalKind& info = animalKind(kind);
    const MOVE_WAY moveWay = entry.way;

    if (extra < 1) {
        AnimalItem* animal = AnimalItem::create(kind, 0.f, false);
        if (!animal) {
            return;
        }
        animal->initMoveArgs(moveWay, entry.start.x, entry.start.y, info.speed);
        animal->setAngle(entry.heading);
        if (moveWay == WAY_BEZIER) {
            animal->setBirdBezierArgs(entry.path);
        }
        field.addAnimal(animal, 0.f);
        return;
    }

    const auto& shape = kFlockShapes[static_cast<std::size_t>(FieldRandom::below(kFlockShapeCount, 100))];
    const bool parallel =
        moveWay == WAY_BEZIER && (!isSmallKind(kind) || FieldRandom::random01() < kSmallFlockFanChance);
    const float rampScale = std::min(w / 1024.f, h / 768.f);
    for (int i = 0; i <= extra; ++i) {
        AnimalItem* member = AnimalItem::create(kind, 0.f, false);
        if (!member) {
            return;
        }
        const plume::Size size = member->getAnimalSize();
        const Vec2 offset{size.width * shape[static_cast<std::size_t>(i)].x,
                          size.height * shape[static_cast<std::size_t>(i)].y};
        if (moveWay != WAY_BEZIER) {
            member->setAngle(entry.heading);
            member->initMoveArgs(moveWay, entry.start.x + offset.x, entry.start.y + offset.y, info.speed);
            field.addAnimal(member, 0.f);
            continue;
        }
        member->setAngle(0.f);
        member->initMoveArgs(WAY_BEZIER, entry.start.x, entry.start.y, info.speed);
        _birdBezierConfig path = entry.path;
        if (parallel) {
            // Shared ends, shifted controls: the members fan out and meet again.
            path.control1 += offset;
            path.control2 += offset;
        }
        member->setBirdBezierArgs(path);
        if (isSmallKind(kind)) {
            PathSpeedRamps ramps = kPathSpeedRamps[static_cast<std::size_t>(entry.pathIndex)];
            for (_birdSpeedRange& ramp : ramps) {
                ramp.start *= rampScale;
                ramp.end *= rampScale;
            }
            member->runSpeedActions(ramps);
        }
        const float delay =
            parallel ? 0.f : kBezierPaths[static_cast<std::size_t>(entry.pathIndex)].flockDelay;
        field.addAnimal(member, delay * static_cast<float>(i));
    }
}

void AnimalSpawner::createAnimalQuene(GameMainLayer& field) {
    const int started = field.getFormationCount();
    field.setFormationCount(started + 1);
    if (started >= 2) {
        field.setFormationMode(false);
        field.setTickCount(0);
        return;
    }
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    const float w = win.width;
    const float h = win.height;
    const float sx = w / 1024.f;
    const float sy = h / 768.f;

    const Formation& formation = kFormations[static_cast<std::size_t>(FieldRandom::below(kFormationCount))];
    const int side = formation.fromRightOnly ? 0 : FieldRandom::below(4);
    const float width = static_cast<float>(formation.maxX - formation.minX) * sx;
    const float height = static_cast<float>(formation.maxY - formation.minY) * sy;
    Vec2 origin;
    float heading = 0.f;
    switch (side) {
    case 0:
        origin = {w, h / 2.f - height / 2.f};
        heading = 180.f;
        break;
    case 1:
        origin = {-width, h / 2.f - height / 2.f};
        heading = 0.f;
        break;
    case 2:
        origin = {w / 2.f - width / 2.f, h};
        heading = 270.f;
        break;
    default:
        origin = {w / 2.f - width / 2.f, -height};
        heading = 90.f;
        break;
    }
    for (const FormationMember& m : formation.members) {
        AnimalItem* animal = AnimalItem::create(m.kind, 0.f, false);
        if (!animal) {
            continue;
        }
        animal->initMoveArgs(WAY_AXIS, origin.x + static_cast<float>(m.x - formation.minX) * sx,
                             origin.y + static_cast<float>(m.y - formation.minY) * sy, kFormationSpeed);
        animal->setAngle(heading);
        field.addAnimal(animal, 0.f);
    }
}
