// AllocationCounter.h -- how many heap allocations a stretch of benchmark code made.
//
// Every benchmark program links the replaced global operator new of AllocationCounter.cpp, which
// counts each call (plain, array, nothrow and aligned forms) and otherwise allocates as usual.
#pragma once

#include <benchmark/benchmark.h>
#include <cstdint>

namespace plumewing::bench {

// Allocations made by the whole program so far.
std::uint64_t allocationCount();

// Runs `step` once per benchmark iteration and reports the allocations per step in the counter
// `name`, with the program's total in "allocsSoFar" (set-up allocates plenty, so a non-zero total
// shows the counting hook is live).
template <typename Step>
void measureAllocationsPerStep(benchmark::State& state, const char* name, Step step) {
    std::uint64_t steps = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = allocationCount();
        step();
        allocations += allocationCount() - before;
        ++steps;
    }
    state.counters[name] = steps ? static_cast<double>(allocations) / static_cast<double>(steps) : 0.0;
    state.counters["allocsSoFar"] = static_cast<double>(allocationCount());
}

} // namespace plumewing::bench
