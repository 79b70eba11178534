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
// (replaced in support/AllocationCounter.cpp) during ticks of a steady field -- no new nets or
// birds -- the target is zero.
#include "field/GameMainLayer.h"
#include "field/Net.h"
#include "support/AllocationCounter.h"
#include "support/HeavyField.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>

namespace {

using plumewing::bench::buildHeavyField;

void frame() {
    plumewing::bench::stepHeavyFieldFrame();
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
    GameMainLayer* field = buildHeavyField(plumewing::bench::HeavyHud::AsStarted);
    // The nets have had their catch; from here on nothing new comes to the field.
    field->gameLoop(0.05f);
    plumewing::bench::measureAllocationsPerStep(state, "allocsPerTick", [field] { field->gameLoop(0.05f); });
    state.counters["birds"] = static_cast<double>(field->getAnimals().size());
}
// 20 ticks: the bullets are still crossing and no bird has reached the edge, so nothing enters or
// leaves the field.
BENCHMARK(BM_AllocationsPerSteadyTick)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
