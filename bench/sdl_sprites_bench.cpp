// sdl_sprites_bench.cpp -- many sprites drawn through the engine, against a bare SDL program.
//
// N rotated, scaled, tinted, half-transparent sprites cut from one sheet turn a little every frame.
// "engine" runs the whole road: the scene graph (Director::mainLoop with its visit into the draw
// list) and the SDL renderer. "bare" is what a hand-written SDL program would do with the same
// sprites: work out the four corners of each quad itself and hand them all to SDL_RenderGeometry
// in one call. Both draw into the same target in the same run: the offscreen software renderer
// always, and a window (accelerated where the machine has it, no vsync) when a display is there,
// for example under xvfb-run. Times are per frame; the summary prints the engine/bare ratio of the
// CPU time medians.
#include "engine/core/app/Director.h"
#include "engine/core/app/View.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/Texture2D.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "engine/sdl/system/SdlSystem.h"
#include "engine/sdl/video/SdlOffscreen.h"
#include "engine/sdl/video/SdlWindow.h"
#include "support/SdlBenchTargets.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The design space is y-up. It sets the view size, the range the sprites are scattered over, and
// the scale that BM_Bare works out by hand.
constexpr plume::Size kDesign{1136.f, 640.f};
constexpr int kSheetSide = 256;
// Must divide kSheetSide evenly: 256 / 64 gives 4 cells in a row, so cell numbers run from 0 to
// 15.
constexpr int kCell = 64;
constexpr int kCellsPerRow = kSheetSide / kCell;
// Degrees added to each sprite on every frame, the same in both variants. At 1.5 a full turn takes
// 240 frames.
constexpr float kTurnPerFrame = 1.5f;

// Sixteen soft round cells with different hues.
std::vector<std::uint8_t> sheetPixels() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSheetSide) * kSheetSide * 4);
    for (int y = 0; y < kSheetSide; ++y) {
        for (int x = 0; x < kSheetSide; ++x) {
            // Cells are numbered row by row from the first row of pixels: x = 70, y = 130 lies in
            // column 1 of row 2, which is cell 9.
            const int cell = (y / kCell) * kCellsPerRow + x / kCell;
            // The half pixel measures from pixel centres, so the offsets run evenly from -31.5 to
            // 31.5 and the disc sits in the middle of its cell.
            const float dx = static_cast<float>(x % kCell) - kCell / 2.f + 0.5f;
            const float dy = static_cast<float>(y % kCell) - kCell / 2.f + 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy) / (kCell / 2.f);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kSheetSide + x) * 4];
            // The hue steps must stay within a byte up to cell 15, where red is 230, green 80 and
            // the third channel 210.
            p[0] = static_cast<std::uint8_t>(80 + cell * 10);
            p[1] = static_cast<std::uint8_t>(200 - cell * 8);
            p[2] = static_cast<std::uint8_t>(120 + (cell % 4) * 30);
            // Alpha falls with the square of the distance: halfway out (d = 0.5) it is 191. Beyond
            // the rim the formula would go negative, which must not be converted to an unsigned
            // byte, hence the explicit 0.
            p[3] = static_cast<std::uint8_t>(d >= 1.f ? 0 : 255 * (1.f - d * d));
        }
    }
    return rgba;
}

struct SpriteParams {
    plume::Vec2 position;
    float scale;
    float rotation; // degrees clockwise
    plume::Color4B tint;
    int cell;
};

// The seed is fixed, so equal counts give equal sprites: the engine and bare variants, and every
// repetition, draw the same set. The draws of next() form one sequence, so adding, dropping or
// reordering one changes everything that follows it.
std::vector<SpriteParams> makeParams(int count) {
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the result lies from 0 up to, but not
        // including, 1.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    std::vector<SpriteParams> params(static_cast<std::size_t>(count));
    for (SpriteParams& p : params) {
        p.position = {next() * kDesign.width, next() * kDesign.height};
        // From 0.35 to 0.8, so a 64-unit cell is drawn about 22 to 51 design units wide.
        p.scale = 0.35f + next() * 0.45f;
        p.rotation = next() * 360.f;
        p.tint = {
            static_cast<std::uint8_t>(128 + next() * 127), static_cast<std::uint8_t>(128 + next() * 127),
            static_cast<std::uint8_t>(128 + next() * 127), static_cast<std::uint8_t>(128 + next() * 127)};
        // A draw of 0.6 gives 9.6 and so cell 9. The remainder keeps the index inside the sheet's
        // sixteen cells.
        p.cell = static_cast<int>(next() * kCellsPerRow * kCellsPerRow) % (kCellsPerRow * kCellsPerRow);
    }
    return params;
}

// Borrowed from main, which sets it before the benchmarks run and clears it after them.
plumewing::bench::SdlBenchTargets* g_targets = nullptr;

// Null when the window is asked for and there is none. The callers use the result unchecked, so
// main registers window cases only when a window was opened.
plume::SdlRenderer* rendererFor(const std::string& target) {
    if (target == "window") {
        return g_targets->window ? &g_targets->window->renderer() : nullptr;
    }
    return &g_targets->offscreen->renderer();
}

// Both variants end their frames here, inside the timed loop, so flushing and presenting weigh on
// both sides alike.
void finishFrame(const std::string& target, plume::SdlRenderer& renderer) {
    renderer.flush();
    if (target == "window") {
        g_targets->window->present();
    }
}

// With PLUME_BENCH_PICTURES set, the last offscreen frame of each case is saved for looking at.
void savePicture(const std::string& target, const std::string& name, std::int64_t count) {
    // The name holds only the variant and the count, as in sdl_sprites_engine_2000.png, so each
    // later repetition overwrites the picture of the one before.
    if (target == "offscreen" && std::getenv("PLUME_BENCH_PICTURES")) {
        g_targets->offscreen->savePng("sdl_sprites_" + name + "_" + std::to_string(count) + ".png");
    }
}

// Builds the scene once, untimed. Each timed frame then turns the sprites, lets the director
// rebuild the draw list and hands that list to the renderer.
void BM_Engine(benchmark::State& state, const std::string& target) {
    plume::SdlRenderer* renderer = rendererFor(target);
    plume::Director* director = plume::Director::getInstance();
    director->setView(plume::View::create("bench", kDesign));
    director->setDesignResolutionSize(kDesign.width, kDesign.height, plume::ResolutionPolicy::EXACT_FIT);
    plume::Texture2D* sheet = plume::Texture2D::createWithPixels(kSheetSide, kSheetSide, sheetPixels());
    plume::Scene* scene = plume::Scene::create();
    std::vector<plume::Sprite*> sprites;
    for (const SpriteParams& p : makeParams(static_cast<int>(state.range(0)))) {
        const plume::Rect cell(static_cast<float>((p.cell % kCellsPerRow) * kCell),
                               static_cast<float>((p.cell / kCellsPerRow) * kCell), kCell, kCell);
        plume::Sprite* sprite = plume::Sprite::createWithTexture(sheet, cell);
        sprite->setPosition(p.position);
        sprite->setScale(p.scale);
        sprite->setRotation(p.rotation);
        // The tint is split in two: Color3B carries no alpha, so that part goes in as opacity.
        sprite->setColor(plume::Color3B{p.tint.r, p.tint.g, p.tint.b});
        sprite->setOpacity(p.tint.a);
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    director->runWithScene(scene);
    // One frame runs before the timing, to keep the start of the scene out of the measured frames.
    director->mainLoop(1.f / 60.f);
    for (auto _ : state) {
        for (plume::Sprite* sprite : sprites) {
            sprite->setRotation(sprite->getRotation() + kTurnPerFrame);
        }
        // Has to come before drawFrame, which would otherwise draw the list of the previous frame,
        // without this turn.
        director->mainLoop(1.f / 60.f);
        renderer->drawFrame(director->getDrawList(), kDesign);
        finishFrame(target, *renderer);
    }
    // Taken from the last frame only; it is not an average.
    state.counters["geometry_calls"] = static_cast<double>(renderer->lastGeometryCalls());
    savePicture(target, "engine", state.range(0));
    director->reset();
}

// Draws through the engine renderer's own SDL_Renderer, so both variants share one target, but
// does the geometry itself. The sheet is created on that same renderer because an SDL texture can
// only be used with the renderer that made it.
void BM_Bare(benchmark::State& state, const std::string& target) {
    plume::SdlRenderer* engineRenderer = rendererFor(target);
    SDL_Renderer* renderer = engineRenderer->sdlRenderer();
    const auto pixels = sheetPixels();
    SDL_Texture* sheet =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSheetSide, kSheetSide);
    SDL_UpdateTexture(sheet, nullptr, pixels.data(), kSheetSide * 4);
    // SDL_RenderGeometry takes the blend mode from the texture when it is given one, so it is set
    // here and not on the renderer.
    SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sheet, SDL_ScaleModeLinear);
    std::vector<SpriteParams> params = makeParams(static_cast<int>(state.range(0)));
    std::vector<SDL_Vertex> vertices(params.size() * 4);
    std::vector<int> indices(params.size() * 6);
    // Quad i always owns vertices 4i to 4i + 3, so the indices are written once and only the
    // vertices change per frame. Sprite 2 gets 8, 9, 10 and 8, 10, 11: two triangles sharing a
    // diagonal.
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int b = static_cast<int>(i * 4);
        const int quad[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
        std::memcpy(&indices[i * 6], quad, sizeof quad);
    }
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    // Each axis is stretched to the whole output on its own, with no bars: an output of 2272 by
    // 1280 gives 2 for both.
    const float sx = static_cast<float>(outW) / kDesign.width;
    const float sy = static_cast<float>(outH) / kDesign.height;
    constexpr float kCellUv = static_cast<float>(kCell) / kSheetSide;
    for (auto _ : state) {
        for (std::size_t i = 0; i < params.size(); ++i) {
            SpriteParams& p = params[i];
            p.rotation += kTurnPerFrame;
            const float radians = p.rotation * 3.14159265f / 180.f;
            const float c = std::cos(radians);
            const float s = std::sin(radians);
            const float half = kCell * 0.5f * p.scale;
            // Cell 9 is column 1 of row 2, so its corner in the sheet is u = 0.25, v = 0.5.
            const float u0 = static_cast<float>(p.cell % kCellsPerRow) * kCellUv;
            const float v0 = static_cast<float>(p.cell / kCellsPerRow) * kCellUv;
            const SDL_Color colour{p.tint.r, p.tint.g, p.tint.b, p.tint.a};
            const float corners[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
            // Paired by index with the corners, which start at the lower left in y-up space. v
            // grows down the sheet, so the two lower corners take the larger v; swapping them
            // would turn the cells upside down.
            const float uvs[4][2] = {
                {u0, v0 + kCellUv}, {u0 + kCellUv, v0 + kCellUv}, {u0 + kCellUv, v0}, {u0, v0}};
            for (int k = 0; k < 4; ++k) {
                // Clockwise turn in y-up space, then the flip to SDL's y-down pixels.
                const float x = corners[k][0] * c + corners[k][1] * s + p.position.x;
                // At 90 degrees the upper right corner (half, half) goes to (half, -half), the
                // lower right, which is a clockwise turn.
                const float y = -corners[k][0] * s + corners[k][1] * c + p.position.y;
                vertices[i * 4 + static_cast<std::size_t>(k)] = SDL_Vertex{
                    SDL_FPoint{x * sx, (kDesign.height - y) * sy}, colour, SDL_FPoint{uvs[k][0], uvs[k][1]}};
            }
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        // The sprites are blended, so without the clear each frame would pile up on the one
        // before.
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, sheet, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        finishFrame(target, *engineRenderer);
    }
    savePicture(target, "bare", state.range(0));
    // The renderer outlives this case, so a sheet left undestroyed would stay with it for every
    // run. The picture is saved first.
    SDL_DestroyTexture(sheet);
}

// Keeps the medians and prints engine / bare after the console's own table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Passes every run on to the console table, then picks the medians out of the aggregates,
    // which exist because each case is repeated.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                // The key joins name and count, as in "engine_window/2000". The time comes in the
                // unit of the benchmark, which main sets to milliseconds for every case.
                _medianCpuMs[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedCPUTime();
            }
        }
    }
    void printRatios() const {
        std::printf("\nengine / bare, median CPU time per frame:\n");
        for (const auto& [name, engineMs] : _medianCpuMs) {
            if (name.rfind("engine_", 0) != 0) {
                continue;
            }
            // Turns "engine_window/2000" into "bare_window/2000". A pair is left out when its bare
            // half did not run, for example under a benchmark filter, or took no measurable time.
            const std::string bareName = "bare_" + name.substr(std::strlen("engine_"));
            const auto bare = _medianCpuMs.find(bareName);
            if (bare != _medianCpuMs.end() && bare->second > 0.0) {
                std::printf("  %-32s engine %8.3f ms  bare %8.3f ms  ratio %.3f\n", name.c_str(), engineMs,
                            bare->second, engineMs / bare->second);
            }
        }
    }

  private:
    std::map<std::string, double> _medianCpuMs;
};

} // namespace

int main(int argc, char** argv) {
    plume::SdlSystem system;
    if (!plumewing::bench::sdlStarted(system)) {
        return 1;
    }
    // Declared after system, so the window and the offscreen target are destroyed before it.
    plumewing::bench::SdlBenchTargets targets =
        plumewing::bench::openSdlBenchTargets(system, kDesign, "Plumewing renderer benchmark");
    g_targets = &targets;
    // "window" counts the CPU time of every thread (a GL driver may rasterise on threads of its own);
    // "window_main" only the main thread's, which is where the engine's own work happens.
    std::vector<std::string> names = {"offscreen"};
    if (targets.window) {
        names.push_back("window");
        names.push_back("window_main");
    }
    for (const std::string& name : names) {
        const std::string target = name == "offscreen" ? "offscreen" : "window";
        for (int count : {2000, 10000}) {
            for (const char* kind : {"engine", "bare"}) {
                // The lambda runs only in RunSpecifiedBenchmarks, long after this loop has ended,
                // so it captures by value. The pointer in kind stays good because it refers to a
                // string literal.
                auto* bm = benchmark::RegisterBenchmark((std::string(kind) + "_" + name).c_str(),
                                                        [kind, target](benchmark::State& state) {
                                                            if (std::strcmp(kind, "engine") == 0) {
                                                                BM_Engine(state, target);
                                                            } else {
                                                                BM_Bare(state, target);
                                                            }
                                                        });
                // The count reaches the benchmark as state.range(0). The repetitions are what
                // gives RatioReporter a median to keep.
                bm->Arg(count)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
                if (name == "window") {
                    bm->MeasureProcessCPUTime();
                }
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Only after the run are both halves of each pair in the map.
    reporter.printRatios();
    benchmark::Shutdown();
    g_targets = nullptr;
    return 0;
}
