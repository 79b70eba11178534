// field_frame_web_bench.cpp -- the heaviest hunting field (bench/support/HeavyField) drawn by the
// browser backend, frame after frame, as the browser paces them: the browser's counterpart of
// sdl_field_frame_bench's scale variants.
//
// The page (field_frame_web_bench.html) passes its query: ?renderscale=auto|1|0.75|0.5,
// ?frames=N, and ?plain=1 for the renderer's plain drawing (every batch its own call, all blended),
// the cost its joining is measured against. Each frame is the engine's frame and the WebGL drawing at the
// render scale's share of the canvas's device pixels; its time is the gap since the frame before, as the
// player sees it. Paced by the display (the browser's default), a gap is 16.7 ms when the frame fits and a
// multiple of it when not, and "on_time" is the share that fit. Without vsync and frame-rate limit, the GPU
// process works behind the page, so single gaps vary widely and their mean is what a frame costs. On auto the
// rule settles for kSettleSeconds first, with its moves logged. The field is built again every 30 frames, as
// in the desktop benchmark, outside the measured frames. At the end one console line
//   field-frame-result {"setting": ..., "scale": ..., "median_ms": ..., "frames": ..., ...}
// carries the figures, for scripts/bench-field-frame.sh.
#include "engine/core/app/Director.h"
#include "engine/core/base/Log.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/FontService.h"
#include "engine/core/render/Letterbox.h"
#include "engine/core/render/RenderScale.h"
#include "engine/web/render/WebRenderer.h"
#include "engine/web/text/WebFontService.h"
#include "engine/web/video/WebCanvas.h"
#include "support/HeavyField.h"

#include <algorithm>
#include <cstdio>
#include <emscripten.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr plume::Size kDesign{1136.f, 640.f};
constexpr int kFramesPerField = 30;
constexpr int kWarmUpFrames = 30;
constexpr double kSettleSeconds = 20.0;

struct Bench {
    std::unique_ptr<plume::WebCanvas> canvas;
    std::unique_ptr<plume::WebFontService> fonts;
    plume::RenderScaleSetting setting;
    std::unique_ptr<plume::RenderScaleGovernor> governor;
    int framesWanted = 300;
    int framesLeftInField = 0;
    int warmUp = kWarmUpFrames;
    double lastMillis = -1.0;
    double settledClock = 0.0;
    double clock = 0.0;
    bool settling = true;
    std::vector<double> costs;
    double pixels = 0.0;
    int changes = 0;
    bool plain = false;
};

std::string queryValue(std::string_view query, std::string_view key) {
    const std::string wanted = std::string(key) + "=";
    for (std::size_t at = 0; at < query.size();) {
        const std::size_t end = std::min(query.find('&', at), query.size());
        std::string_view pair = query.substr(at, end - at);
        if (!pair.empty() && pair.front() == '?') {
            pair.remove_prefix(1);
        }
        if (pair.substr(0, wanted.size()) == wanted) {
            return std::string(pair.substr(wanted.size()));
        }
        at = end + 1;
    }
    return {};
}

void finish(Bench& bench) {
    std::vector<double> sorted = bench.costs;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
    const double p90 = sorted.empty() ? 0.0 : sorted[sorted.size() * 9 / 10];
    double total = 0.0;
    std::size_t onTime = 0;
    for (double cost : sorted) {
        total += cost;
        onTime += cost <= plume::RenderScaleGovernor::kBudgetSeconds * plume::RenderScaleGovernor::kLateShare
                      ? 1
                      : 0;
    }
    const double frames = static_cast<double>(std::max<std::size_t>(1, sorted.size()));
    std::printf(
        "field-frame-result {\"setting\": \"%s\", \"scale\": %.3f, \"median_ms\": %.2f, \"mean_ms\": %.2f, "
        "\"p90_ms\": %.2f, \"on_time\": %.2f, \"frames\": %zu, \"scale_changes\": %d, \"pixels\": %.0f, "
        "\"canvas\": [%.0f, %.0f], \"draw_calls\": %zu, \"plain\": %s}\n",
        bench.setting.text().c_str(), static_cast<double>(bench.governor->scale()), median * 1000.0,
        total * 1000.0 / frames, p90 * 1000.0, static_cast<double>(onTime) / frames, bench.costs.size(),
        bench.changes, bench.pixels / static_cast<double>(std::max<std::size_t>(1, bench.costs.size())),
        static_cast<double>(bench.canvas->pixelSize().width),
        static_cast<double>(bench.canvas->pixelSize().height), bench.canvas->renderer().lastDrawCalls(),
        bench.plain ? "true" : "false");
    std::fflush(stdout);
    emscripten_cancel_main_loop();
}

void frame(void* self) {
    Bench& bench = *static_cast<Bench*>(self);
    if (bench.framesLeftInField == 0) {
        plumewing::bench::buildHeavyField();
        bench.framesLeftInField = kFramesPerField;
        // The build is not a frame: the next gap starts after it.
        bench.lastMillis = -1.0;
    }
    --bench.framesLeftInField;
    const double now = emscripten_get_now();
    const double cost = bench.lastMillis < 0.0 ? -1.0 : (now - bench.lastMillis) / 1000.0;
    bench.lastMillis = now;

    plumewing::bench::stepHeavyFieldFrame();
    const plume::Size screen = plume::Letterbox::fit(kDesign, bench.canvas->screenPixels()).picture().size;
    const float share =
        screen.width > 0.f
            ? plume::renderTargetSize(screen, kDesign, bench.governor->scale()).width / screen.width
            : 1.f;
    const plume::Size pixels = bench.canvas->updateSize(share);
    bench.canvas->renderer().drawFrame(plume::Director::getInstance()->getDrawList(), kDesign, pixels);

    if (cost < 0.0) {
        return;
    }
    if (bench.warmUp > 0) {
        --bench.warmUp;
        return;
    }
    bench.clock += cost;
    const bool changed = bench.governor->frameDrawn(cost, bench.clock);
    if (bench.settling) {
        bench.settling = bench.setting.automatic && bench.clock < kSettleSeconds;
        return;
    }
    bench.changes += changed ? 1 : 0;
    bench.costs.push_back(cost);
    const plume::Rect picture = plume::Letterbox::fit(kDesign, pixels).picture();
    bench.pixels += static_cast<double>(picture.size.width * picture.size.height);
    if (static_cast<int>(bench.costs.size()) >= bench.framesWanted) {
        finish(bench);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view query = argc > 1 ? argv[1] : "";
    static Bench bench;
    bench.setting = plume::RenderScaleSetting::parse(queryValue(query, "renderscale"))
                        .value_or(plume::RenderScaleSetting{});
    if (const std::string frames = queryValue(query, "frames"); !frames.empty()) {
        bench.framesWanted = std::clamp(std::atoi(frames.c_str()), 30, 100000);
    }
    bench.plain = queryValue(query, "plain") == "1";
    bench.governor = std::make_unique<plume::RenderScaleGovernor>(bench.setting);
    std::string error;
    bench.canvas = plume::WebCanvas::open("#canvas", error);
    if (!bench.canvas) {
        std::printf("field-frame-result {\"error\": \"%s\"}\n", error.c_str());
        return 1;
    }
    bench.canvas->renderer().setPlainDrawing(bench.plain);
    bench.fonts = std::make_unique<plume::WebFontService>();
    plume::FontService::install(bench.fonts.get());
    // The heavy field's boot silences the log; the rule's moves are worth seeing here.
    plumewing::bench::buildHeavyField();
    plume::setLogSink({});
    emscripten_set_main_loop_arg(&frame, &bench, 0, 0);
    return 0;
}
