// field_load_bench.cpp -- the hunting field at the heaviest load its rules allow.
//
// The field: 45 free birds and a 72-member formation, 30 nets opening, 20 bullets in flight and
// eight sprays of the treasure bird's coins (64 coins) on their way to the counter.
//
// "FieldTick" is one GameMainLayer::gameLoop with every net catching on every tick (the worst
// case: 30 nets times 117 birds, 20 bullets tested against 117 birds). "FieldFrame" is one whole
// engine frame of that field: timers (the tick), actions, particles and the visit into the draw
// list. Both report time per tick or frame (manual timing around a batch; the field is rebuilt
// between batches, untimed). "AllocationsPerSteadyTick" counts calls of the global operator new
// (replaced below) during ticks of a steady field -- no new nets or birds -- the target is zero.
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/app/View.h"
#include "engine/core/assets/FileUtils.h"
#include "engine/core/base/Clock.h"
#include "engine/core/base/Log.h"
#include "engine/core/storage/UserDefault.h"
#include "field/AnimalItem.h"
#include "field/FieldRandom.h"
#include "field/FormationTable.h"
#include "field/GameMainLayer.h"
#include "field/GameScene.h"
#include "field/Net.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace {
std::atomic<std::uint64_t> gAllocations{0};

void* countedAlloc(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return countedAlloc(size);
}
void* operator new[](std::size_t size) {
    return countedAlloc(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr float kW = 1136.f;
constexpr float kH = 640.f;

plume::ManualClock& benchClock() {
    static plume::ManualClock clock;
    return clock;
}

void bootEngineOnce() {
    static bool booted = false;
    if (booted) {
        return;
    }
    booted = true;
    plume::setLogSink([](const std::string&) {});
    plume::Clock::install(&benchClock());
    plume::FileUtils::getInstance().setSearchPaths({PLUME_ASSET_DIR});
    const auto saves = std::filesystem::temp_directory_path() / "plume-field-bench";
    std::filesystem::create_directories(saves);
    plume::UserDefault::setStorageDirectory(saves.string());
    // A rich player: every catch is at its hardest, so nets rarely end a bird's part in the load.
    GameData::shareData()->gold = KTEncryptData(600000u);
}

void frame() {
    benchClock().advanceMillis(17);
    plume::Director::getInstance()->mainLoop(kFrame);
}

// A fresh field on the stage with the heaviest load.
GameMainLayer* buildHeavyField() {
    bootEngineOnce();
    GameScene::releaseScene();
    plume::Director* director = plume::Director::getInstance();
    director->reset();
    director->setView(plume::View::create("bench", {kW, kH}));
    director->setDesignResolutionSize(kW, kH, plume::ResolutionPolicy::EXACT_FIT);
    FieldRandom::seed(42);
    GameScene* scene = GameScene::shareScene();
    director->runWithScene(scene);
    frame();
    GameMainLayer* field = scene->getMainLayer();

    // 45 free birds in the upper field, slow enough to stay for a batch.
    for (int i = 0; i < 45; ++i) {
        AnimalItem* bird = AnimalItem::create(i % 9, 0.f, false);
        const float x = 80.f + static_cast<float>((i * 97) % 980);
        const float y = 300.f + static_cast<float>((i * 53) % 300);
        bird->initMoveArgs(i % 2 == 0 ? WAY_WANDER : WAY_LINE, x, y, 0.5f);
        bird->setAngle(static_cast<float>((i * 40) % 360));
        field->addAnimal(bird, 0.f);
    }
    // The largest formation, laid over the middle of the field.
    const Formation& formation = kFormations[13];
    for (const FormationMember& m : formation.members) {
        AnimalItem* bird = AnimalItem::create(m.kind, 0.f, false);
        bird->initMoveArgs(WAY_AXIS, 100.f + static_cast<float>(m.x - formation.minX) * kW / 1024.f,
                           280.f + static_cast<float>(m.y - formation.minY) * kH / 768.f * 0.8f, 5.f);
        bird->setAngle(180.f);
        field->addAnimal(bird, 0.f);
    }
    // 30 nets opening over the birds.
    for (int i = 0; i < 30; ++i) {
        field->addNet(i % 4, i % 5, 100.f + static_cast<float>((i * 131) % 940),
                      300.f + static_cast<float>((i * 71) % 300), 0.f);
    }
    // 20 bullets crossing the lower field, where no bird flies.
    for (int i = 0; i < 20; ++i) {
        field->addBullet(i % 4, i % 5, static_cast<float>(i * 20), 90.f + static_cast<float>(i * 4), 90.f,
                         0.f);
    }
    // Eight sprays of the treasure bird: 64 coins in flight.
    for (int spray = 0; spray < 8; ++spray) {
        for (int coin = 0; coin < 8; ++coin) {
            field->addFlycoin(14, {150.f + static_cast<float>(spray * 110 + coin * 9),
                                   450.f + static_cast<float>(coin * 12)});
        }
    }
    return field;
}

using SteadyClock = std::chrono::steady_clock;

void BM_FieldTick(benchmark::State& state) {
    constexpr int kTicksPerBatch = 10;
    for (auto _ : state) {
        state.PauseTiming();
        GameMainLayer* field = buildHeavyField();
        state.ResumeTiming();
        double seconds = 0.0;
        for (int tick = 0; tick < kTicksPerBatch; ++tick) {
            for (const auto& net : field->getNets()) {
                net->animCallback(); // every net catches on every tick
            }
            const auto start = SteadyClock::now();
            field->gameLoop(0.05f);
            seconds += std::chrono::duration<double>(SteadyClock::now() - start).count();
        }
        state.SetIterationTime(seconds / kTicksPerBatch);
        state.counters["birds"] = static_cast<double>(field->getAnimals().size());
    }
}
BENCHMARK(BM_FieldTick)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_FieldFrame(benchmark::State& state) {
    constexpr int kFramesPerBatch = 30; // half a second: the nets open, catch and fade
    for (auto _ : state) {
        state.PauseTiming();
        GameMainLayer* field = buildHeavyField();
        state.ResumeTiming();
        const auto start = SteadyClock::now();
        for (int i = 0; i < kFramesPerBatch; ++i) {
            frame();
        }
        state.SetIterationTime(std::chrono::duration<double>(SteadyClock::now() - start).count() /
                               kFramesPerBatch);
        state.counters["birds"] = static_cast<double>(field->getAnimals().size());
    }
}
BENCHMARK(BM_FieldFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_AllocationsPerSteadyTick(benchmark::State& state) {
    GameMainLayer* field = buildHeavyField();
    // The nets have had their catch; from here on nothing new comes to the field.
    field->gameLoop(0.05f);
    std::uint64_t ticks = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = gAllocations.load(std::memory_order_relaxed);
        field->gameLoop(0.05f);
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
        ++ticks;
    }
    state.counters["allocsPerTick"] =
        ticks ? static_cast<double>(allocations) / static_cast<double>(ticks) : 0.0;
    state.counters["birds"] = static_cast<double>(field->getAnimals().size());
    state.counters["allocsSoFar"] = static_cast<double>(gAllocations.load(std::memory_order_relaxed));
}
// 20 ticks: the bullets are still crossing and no bird has reached the edge, so nothing enters or
// leaves the field.
BENCHMARK(BM_AllocationsPerSteadyTick)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
