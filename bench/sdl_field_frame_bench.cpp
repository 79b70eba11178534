// sdl_field_frame_bench.cpp -- one whole frame of the heaviest hunting field, drawn through SDL.
//
// The frame is everything the desktop program does per frame: Director::mainLoop (the field tick,
// actions, particles, the visit into the draw list), then the renderer turning the draw list into
// SDL calls, and the present. It is measured in a window with the accelerated renderer (without
// vsync) when a display is there, for example under xvfb-run, and always on the offscreen software
// renderer. "main thread" CPU is the engine's and SDL's own work; the "all threads" variant adds
// what a GL driver does on threads of its own (Mesa's llvmpipe rasterises on the CPU, a real GPU
// would not).
//
// The "plain" variant draws the same frames with none of the renderer's shortcuts (every batch in its
// own call, everything blended): what the frame cost before them, in the same run.
//
// Beside it runs the floor: the same frame's geometry, recorded once per field, drawn with bare SDL
// in one call per texture and blend mode, in the order the textures first appear. No drawing order
// the renderer could choose draws that geometry with fewer calls or binds, so what the floor costs is
// the rasterising of those pixels, and the gap above it is what ordering and batching can win.
//
// The "scale" variants draw the frame as the desktop program does at a render scale: into a target
// of that share of the picture's pixels, scaled up into the window. "scale_auto" first lets the
// automatic rule settle (RenderScaleGovernor, fed each frame's wall time, on a clock that moves by
// those times), then measures with the rule still running; its "scale" counter is where it stood at
// the end and "scale_changes" how often it moved while measured. Their counters split each frame's
// wall time into its phases, in the order they run: engine_ms (the field's step and the draw list),
// draw_ms (the draw list handed to SDL and the GL driver, which on llvmpipe bins the triangles on
// this thread; the renderer flushes it in pieces, so this also holds whatever waiting for the
// driver's threads those flushes bring), upscale_ms (the target scaled into the window; on llvmpipe
// this waits for the rest of the target's pixels first) and present_ms (the swap: the rest of the
// rasterising, and the copy to the X server).
//
// Counters: wall time per frame (Time), main-thread CPU (CPU in the main_thread variants), the
// engine's and the drawing's halves of it, and per frame on average: geometry calls, texture binds
// (calls whose texture differs from the call before) and pixels drawn (the drawn triangles' area in
// output pixels).
#include "engine/core/app/Director.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/FontService.h"
#include "engine/core/render/RenderScale.h"
#include "engine/core/render/Texture2D.h"
#include "engine/sdl/render/SdlScaledFrame.h"
#include "engine/sdl/system/SdlSystem.h"
#include "engine/sdl/text/SdlFontService.h"
#include "engine/sdl/video/SdlOffscreen.h"
#include "engine/sdl/video/SdlWindow.h"
#include "field/GameMainLayer.h"
#include "support/AllocationCounter.h"
#include "support/HeavyField.h"
#include "support/SdlBenchTargets.h"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr plume::Size kDesign{1136.f, 640.f};
// Each field is used for half a second (the nets open, catch and fade), then built again, untimed.
constexpr int kFramesPerField = 30;
constexpr int kWarmUpFrames = 10;

plumewing::bench::SdlBenchTargets g_targets;

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_FieldFrame(benchmark::State& state, bool window, bool plain) {
    plume::SdlRenderer& renderer = window ? g_targets.window->renderer() : g_targets.offscreen->renderer();
    renderer.setPlainDrawing(plain);
    std::size_t calls = 0;
    std::size_t binds = 0;
    double pixels = 0.0;
    std::size_t triangles = 0;
    int framesLeft = 0;
    double engineSeconds = 0.0;
    double drawSeconds = 0.0;
    std::uint64_t engineAllocations = 0;
    std::uint64_t drawAllocations = 0;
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
        const std::uint64_t a0 = plumewing::bench::allocationCount();
        const double t0 = threadCpuSeconds();
        plumewing::bench::stepHeavyFieldFrame();
        const double t1 = threadCpuSeconds();
        const std::uint64_t a1 = plumewing::bench::allocationCount();
        const plume::DrawList& list = plume::Director::getInstance()->getDrawList();
        renderer.drawFrame(list, kDesign);
        renderer.flush();
        if (window) {
            g_targets.window->present();
        }
        engineAllocations += a1 - a0;
        drawAllocations += plumewing::bench::allocationCount() - a1;
        engineSeconds += t1 - t0;
        drawSeconds += threadCpuSeconds() - t1;
        calls += renderer.lastGeometryCalls();
        binds += renderer.lastTextureBinds();
        pixels += renderer.lastPixelsDrawn();
        triangles = list.triangleCount();
    }
    const double frames = static_cast<double>(state.iterations());
    // Main-thread CPU per frame of the two halves: the engine's frame, and the drawing through SDL.
    state.counters["engine_ms"] = engineSeconds * 1000.0 / frames;
    state.counters["draw_ms"] = drawSeconds * 1000.0 / frames;
    // Heap allocations per frame of each half (the field's own come from nets and coins being made).
    state.counters["engine_allocs"] = static_cast<double>(engineAllocations) / frames;
    state.counters["draw_allocs"] = static_cast<double>(drawAllocations) / frames;
    state.counters["geometry_calls"] = static_cast<double>(calls) / frames;
    state.counters["texture_binds"] = static_cast<double>(binds) / frames;
    state.counters["pixels"] = pixels / frames;
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["batches"] =
        static_cast<double>(plume::Director::getInstance()->getDrawList().batches().size());
    if (!window && std::getenv("PLUME_BENCH_PICTURES")) {
        g_targets.offscreen->savePng("sdl_field_frame.png");
    }
    renderer.setPlainDrawing(false);
}

// Seconds of frames the automatic render scale is given to settle before it is measured: enough
// for a move down, one try up and the move back.
constexpr double kSettleSeconds = 20.0;

void BM_ScaledFieldFrame(benchmark::State& state, const char* settingWord) {
    plume::SdlWindow& window = *g_targets.window;
    plume::SdlRenderer& renderer = window.renderer();
    plume::SdlScaledFrame scaled(renderer.sdlRenderer());
    plume::RenderScaleGovernor governor(*plume::RenderScaleSetting::parse(settingWord));
    double clock = 0.0;
    int framesLeft = 0;
    double pixels = 0.0;
    // Wall time of the frame's phases, summed over the measured frames.
    double engineSeconds = 0.0;
    double drawSeconds = 0.0;
    double upscaleSeconds = 0.0;
    double presentSeconds = 0.0;
    auto frame = [&] {
        if (framesLeft == 0) {
            plumewing::bench::buildHeavyField();
            framesLeft = kFramesPerField;
        }
        --framesLeft;
        const double t0 = plume::SdlSystem::steadySeconds();
        plumewing::bench::stepHeavyFieldFrame();
        const double t1 = plume::SdlSystem::steadySeconds();
        const plume::Rect picture = window.letterbox(kDesign).picture();
        const plume::Size target = plume::renderTargetSize(picture.size, kDesign, governor.scale());
        const bool down = scaled.begin(target, picture.size);
        renderer.drawFrame(plume::Director::getInstance()->getDrawList(), kDesign);
        pixels += renderer.lastPixelsDrawn();
        renderer.flush();
        const double t2 = plume::SdlSystem::steadySeconds();
        if (down) {
            scaled.end(picture, renderer.barColor());
            renderer.flush();
        }
        const double t3 = plume::SdlSystem::steadySeconds();
        window.present();
        const double t4 = plume::SdlSystem::steadySeconds();
        engineSeconds += t1 - t0;
        drawSeconds += t2 - t1;
        upscaleSeconds += t3 - t2;
        presentSeconds += t4 - t3;
        const double cost = t4 - t0;
        clock += cost;
        return governor.frameDrawn(cost, clock);
    };
    // Before the timed loop: the pictures' first uploads, and the automatic rule's settling.
    for (int i = 0; i < kWarmUpFrames; ++i) {
        frame();
    }
    if (governor.automatic()) {
        while (clock < kSettleSeconds) {
            frame();
        }
    }
    pixels = 0.0;
    engineSeconds = drawSeconds = upscaleSeconds = presentSeconds = 0.0;
    int changes = 0;
    for (auto _ : state) {
        if (framesLeft == 0) {
            // A new field is built untimed, as in the other variants.
            state.PauseTiming();
            plumewing::bench::buildHeavyField();
            framesLeft = kFramesPerField;
            state.ResumeTiming();
        }
        changes += frame() ? 1 : 0;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["scale"] = static_cast<double>(governor.scale());
    state.counters["scale_changes"] = changes;
    state.counters["pixels"] = pixels / frames;
    state.counters["engine_ms"] = engineSeconds * 1000.0 / frames;
    state.counters["draw_ms"] = drawSeconds * 1000.0 / frames;
    state.counters["upscale_ms"] = upscaleSeconds * 1000.0 / frames;
    state.counters["present_ms"] = presentSeconds * 1000.0 / frames;
}

// One call's worth of the floor: everything the frame draws with one texture and blend mode.
struct FloorCall {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// The draw list's triangles in output pixels (placed as the renderer places them), grouped by
// texture and blend mode.
std::vector<FloorCall> recordFloor(const plume::DrawList& list, plume::SdlRenderer& renderer, double& pixels,
                                   std::map<std::string, double>* breakdown = nullptr) {
    const plume::Rect picture = renderer.letterbox(kDesign).picture();
    const float sx = picture.size.width / kDesign.width;
    const float sy = picture.size.height / kDesign.height;
    std::vector<FloorCall> calls;
    std::unordered_map<std::uint64_t, std::size_t> callOf;
    pixels = 0.0;
    for (const plume::DrawBatch& batch : list.batches()) {
        SDL_Texture* texture = batch.texture ? renderer.textures().textureFor(*batch.texture) : nullptr;
        if (batch.texture && !texture) {
            continue;
        }
        const SDL_BlendMode blend =
            batch.blend == plume::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        const std::uint64_t key =
            (reinterpret_cast<std::uintptr_t>(texture) << 1) | (blend == SDL_BLENDMODE_ADD ? 1u : 0u);
        auto [it, added] = callOf.try_emplace(key, calls.size());
        if (added) {
            calls.push_back(FloorCall{texture, blend, {}, {}});
        }
        FloorCall& call = calls[it->second];
        for (std::uint32_t k = batch.firstIndex; k < batch.firstIndex + batch.indexCount; ++k) {
            const plume::DrawVertex& v = list.vertices()[list.indices()[k]];
            call.indices.push_back(static_cast<int>(call.vertices.size()));
            call.vertices.push_back(
                SDL_Vertex{SDL_FPoint{picture.getMinX() + v.position.x * sx,
                                      picture.getMinY() + (kDesign.height - v.position.y) * sy},
                           SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                           SDL_FPoint{std::clamp(v.uv.x, 0.f, 1.f), std::clamp(v.uv.y, 0.f, 1.f)}});
        }
        const std::size_t n = call.vertices.size();
        double batchPixels = 0.0;
        for (std::size_t k = n - batch.indexCount; k + 2 < n; k += 3) {
            const SDL_FPoint a = call.vertices[k].position;
            const SDL_FPoint b = call.vertices[k + 1].position;
            const SDL_FPoint c = call.vertices[k + 2].position;
            batchPixels +=
                static_cast<double>(std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f);
        }
        pixels += batchPixels;
        if (breakdown) {
            (*breakdown)[batch.texture ? batch.texture->getPath() : std::string("(solid colour)")] +=
                batchPixels;
        }
    }
    return calls;
}

// Where a frame's pixels go, by texture, largest first (PLUME_BENCH_PIXELS=1).
void printBreakdown(const std::map<std::string, double>& pixelsByTexture, std::size_t frames) {
    std::vector<std::pair<double, std::string>> sorted;
    sorted.reserve(pixelsByTexture.size());
    for (const auto& [path, pixels] : pixelsByTexture) {
        sorted.emplace_back(pixels / static_cast<double>(frames), path);
    }
    std::sort(sorted.rbegin(), sorted.rend());
    for (const auto& [pixels, path] : sorted) {
        std::printf("%10.0f px  %s\n", pixels, path.c_str());
    }
}

void BM_FloorFrame(benchmark::State& state) {
    plume::SdlRenderer& renderer = g_targets.window->renderer();
    SDL_Renderer* sdl = renderer.sdlRenderer();
    // The field's frames, recorded as the field benchmark draws them, replayed in turn.
    std::vector<std::vector<FloorCall>> recordings(kFramesPerField);
    std::vector<double> framePixels(kFramesPerField);
    std::size_t frame = 0;
    double pixels = 0.0;
    std::size_t calls = 0;
    std::size_t binds = 0;
    std::map<std::string, double> breakdown;
    bool wantBreakdown = std::getenv("PLUME_BENCH_PIXELS") != nullptr;
    for (auto _ : state) {
        if (frame == 0) {
            state.PauseTiming();
            plumewing::bench::buildHeavyField();
            for (std::size_t k = 0; k < recordings.size(); ++k) {
                plumewing::bench::stepHeavyFieldFrame();
                const plume::DrawList& list = plume::Director::getInstance()->getDrawList();
                renderer.drawFrame(list, kDesign);
                renderer.flush();
                recordings[k] =
                    recordFloor(list, renderer, framePixels[k], wantBreakdown ? &breakdown : nullptr);
            }
            if (wantBreakdown) {
                printBreakdown(breakdown, recordings.size());
                wantBreakdown = false;
            }
            state.ResumeTiming();
        }
        const std::vector<FloorCall>& recorded = recordings[frame];
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const FloorCall& call : recorded) {
            if (call.texture) {
                SDL_SetTextureBlendMode(call.texture, call.blend);
            } else {
                SDL_SetRenderDrawBlendMode(sdl, call.blend);
            }
            SDL_RenderGeometry(sdl, call.texture, call.vertices.data(),
                               static_cast<int>(call.vertices.size()), call.indices.data(),
                               static_cast<int>(call.indices.size()));
        }
        SDL_RenderFlush(sdl);
        g_targets.window->present();
        pixels += framePixels[frame];
        calls += recorded.size();
        binds += static_cast<std::size_t>(
            std::count_if(recorded.begin(), recorded.end(), [](const FloorCall& c) { return c.texture; }));
        frame = (frame + 1) % recordings.size();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["geometry_calls"] = static_cast<double>(calls) / frames;
    state.counters["texture_binds"] = static_cast<double>(binds) / frames;
    state.counters["pixels"] = pixels / frames;
}

// The renderer alone on a frame that does not change (a paused field, a panel left open): the same
// draw list drawn again and again must not touch the heap.
void BM_SteadyRedraw(benchmark::State& state, bool window) {
    plume::SdlRenderer& renderer = window ? g_targets.window->renderer() : g_targets.offscreen->renderer();
    plumewing::bench::buildHeavyField();
    plumewing::bench::stepHeavyFieldFrame();
    const plume::DrawList& list = plume::Director::getInstance()->getDrawList();
    // The first frames load the pictures, and a GL driver compiles its shaders on first use.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        renderer.drawFrame(list, kDesign);
        renderer.flush();
        if (window) {
            g_targets.window->present();
        }
    }
    plumewing::bench::measureAllocationsPerStep(state, "draw_allocs", [&] {
        renderer.drawFrame(list, kDesign);
        renderer.flush();
        if (window) {
            g_targets.window->present();
        }
    });
}

} // namespace

int main(int argc, char** argv) {
    plume::SdlSystem system;
    if (!plumewing::bench::sdlStarted(system)) {
        return 1;
    }
    plume::SdlFontService fonts;
    plume::FontService::install(&fonts);
    g_targets = plumewing::bench::openSdlBenchTargets(system, kDesign, "Plumewing field frame benchmark");
    if (g_targets.window) {
        benchmark::RegisterBenchmark("field_frame_window_plain_main_thread", BM_FieldFrame, true, true)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(300)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark("field_frame_window_plain_all_threads", BM_FieldFrame, true, true)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(300)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark("field_frame_window_main_thread", BM_FieldFrame, true, false)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(300)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark("field_frame_window_all_threads", BM_FieldFrame, true, false)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(300)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->MeasureProcessCPUTime();
        for (const char* setting : {"1", "0.75", "0.5", "auto"}) {
            benchmark::RegisterBenchmark((std::string("field_frame_window_scale_") + setting).c_str(),
                                         BM_ScaledFieldFrame, setting)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(300)
                ->Repetitions(std::string_view(setting) == "auto" ? 3 : 5)
                ->ReportAggregatesOnly(true);
        }
        benchmark::RegisterBenchmark("steady_redraw_window", BM_SteadyRedraw, true)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(60);
        benchmark::RegisterBenchmark("floor_frame_window_main_thread", BM_FloorFrame)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(300)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    benchmark::RegisterBenchmark("field_frame_offscreen_software", BM_FieldFrame, false, false)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(60)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("steady_redraw_offscreen_software", BM_SteadyRedraw, false)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plume::Director::getInstance()->reset();
    g_targets = {};
    plume::FontService::install(nullptr);
    return 0;
}
