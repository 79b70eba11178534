// sdl_field_frame_bench.cpp -- one whole frame of the heaviest hunting field, drawn through SDL.
//
// The frame is everything the desktop program does per frame: Director::mainLoop (the field tick,
// actions, particles, the visit into the draw list), then the renderer turning the draw list into
// SDL calls, and the present. It is measured in a window with the accelerated renderer (without
// vsync) when a display is there, for example under xvfb-run, and always on the offscreen software
// renderer. "main thread" CPU is the engine's and SDL's own work; the "all threads" variant adds
// what a GL driver does on threads of its own (Mesa's llvmpipe rasterises on the CPU, a real GPU
// would not).
#include "engine/core/app/Director.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/FontService.h"
#include "engine/sdl/system/SdlSystem.h"
#include "engine/sdl/text/SdlFontService.h"
#include "engine/sdl/video/SdlOffscreen.h"
#include "engine/sdl/video/SdlWindow.h"
#include "field/GameMainLayer.h"
#include "support/HeavyField.h"
#include "support/SdlBenchTargets.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

namespace {

constexpr plume::Size kDesign{1136.f, 640.f};
// Each field is used for half a second (the nets open, catch and fade), then built again, untimed.
constexpr int kFramesPerField = 30;

plumewing::bench::SdlBenchTargets g_targets;

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_FieldFrame(benchmark::State& state, bool window) {
    plume::SdlRenderer& renderer = window ? g_targets.window->renderer() : g_targets.offscreen->renderer();
    std::size_t calls = 0;
    std::size_t triangles = 0;
    int framesLeft = 0;
    double engineSeconds = 0.0;
    double drawSeconds = 0.0;
    for (auto _ : state) {
        if (framesLeft == 0) {
            state.PauseTiming();
            plumewing::bench::buildHeavyField();
            // Pictures are decoded on their first draw, once per scene in a real game: not timed.
            renderer.drawFrame(plume::Director::getInstance()->getDrawList(), kDesign);
            renderer.flush();
            framesLeft = kFramesPerField;
            state.ResumeTiming();
        }
        --framesLeft;
        const double t0 = threadCpuSeconds();
        plumewing::bench::stepHeavyFieldFrame();
        const double t1 = threadCpuSeconds();
        const plume::DrawList& list = plume::Director::getInstance()->getDrawList();
        renderer.drawFrame(list, kDesign);
        renderer.flush();
        if (window) {
            g_targets.window->present();
        }
        engineSeconds += t1 - t0;
        drawSeconds += threadCpuSeconds() - t1;
        calls = renderer.lastGeometryCalls();
        triangles = list.triangleCount();
    }
    const double frames = static_cast<double>(state.iterations());
    // Main-thread CPU per frame of the two halves: the engine's frame, and the drawing through SDL.
    state.counters["engine_ms"] = engineSeconds * 1000.0 / frames;
    state.counters["draw_ms"] = drawSeconds * 1000.0 / frames;
    state.counters["geometry_calls"] = static_cast<double>(calls);
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["batches"] =
        static_cast<double>(plume::Director::getInstance()->getDrawList().batches().size());
    if (!window && std::getenv("PLUME_BENCH_PICTURES")) {
        g_targets.offscreen->savePng("sdl_field_frame.png");
    }
}

} // namespace

int main(int argc, char** argv) {
    plume::SdlSystem system;
    if (!system.isReady()) {
        std::fprintf(stderr, "SDL could not start: %s\n", system.startError().c_str());
        return 1;
    }
    plume::SdlFontService fonts;
    plume::FontService::install(&fonts);
    g_targets = plumewing::bench::openSdlBenchTargets(system, kDesign, "Plumewing field frame benchmark");
    if (g_targets.window) {
        benchmark::RegisterBenchmark("field_frame_window_main_thread", BM_FieldFrame, true)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(300)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark("field_frame_window_all_threads", BM_FieldFrame, true)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(300)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->MeasureProcessCPUTime();
    }
    benchmark::RegisterBenchmark("field_frame_offscreen_software", BM_FieldFrame, false)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(60)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plume::Director::getInstance()->reset();
    g_targets = {};
    plume::FontService::install(nullptr);
    return 0;
}
