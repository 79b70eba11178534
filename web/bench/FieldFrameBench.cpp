// FieldFrameBench.cpp -- the heaviest hunting field, frame by frame, in the browser: the browser's
// counterpart of bench/sdl_field_frame_bench's window frame, for comparing the two in one run
// (scripts/bench-web.sh).
//
// A frame is what the browser program does each animation frame: Director::mainLoop (the field's
// tick, actions, particles, the visit into the draw list) and the WebGL renderer drawing the list,
// then one pixel read back, which waits until the GPU has drawn the whole frame, so the GPU's share
// (SwiftShader's, on the CPU, in a headless browser) is inside the frame as the desktop's present is
// inside its. As there, each field is used for 30 frames and
// then built again, untimed (with its first draw, where pictures are decoded); a repetition is 300
// timed frames, and there are five.
//
// The figures go to the page as the event "bench" (JSON): each repetition's mean frame in ms, the
// median of those means, and the slowest single frame.
#include "engine/core/app/Director.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/FontService.h"
#include "engine/core/render/Letterbox.h"
#include "engine/web/render/WebRenderer.h"
#include "engine/web/system/WebPage.h"
#include "engine/web/text/WebFontService.h"
#include "engine/web/video/WebCanvas.h"
#include "support/HeavyField.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstdio>
#include <emscripten.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr plume::Size kDesign{1136.f, 640.f};
constexpr int kFramesPerField = 30;
constexpr int kFramesPerRepetition = 300;
constexpr int kRepetitions = 5;

struct Bench {
    std::unique_ptr<plume::WebCanvas> canvas;
    plume::WebFontService fonts;
    int framesLeftOnField = 0;
    int framesInRepetition = 0;
    double repetitionMillis = 0.0;
    double slowest = 0.0;
    std::vector<double> means;
    bool done = false;
};

void drawNow(Bench& bench) {
    const plume::Size pixels = bench.canvas->updateSize();
    bench.canvas->renderer().drawFrame(plume::Director::getInstance()->getDrawList(), kDesign, pixels);
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

void report(Bench& bench) {
    std::vector<double> sorted = bench.means;
    std::sort(sorted.begin(), sorted.end());
    std::string json = "{\"repetition_mean_ms\": [";
    for (std::size_t i = 0; i < bench.means.size(); ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%s%.3f", i ? ", " : "", bench.means[i]);
        json += number;
    }
    char tail[160];
    std::snprintf(tail, sizeof tail, "], \"median_ms\": %.3f, \"slowest_frame_ms\": %.3f, \"frames\": %d}",
                  sorted[sorted.size() / 2], bench.slowest, kFramesPerRepetition * kRepetitions);
    json += tail;
    std::printf("field frame in the browser: %s\n", json.c_str());
    plume::WebPage::tell("bench", json);
}

void frame(void* data) {
    Bench& bench = *static_cast<Bench*>(data);
    if (bench.done) {
        return;
    }
    if (bench.framesLeftOnField == 0) {
        plumewing::bench::buildHeavyField();
        drawNow(bench);
        bench.framesLeftOnField = kFramesPerField;
        return; // the build and the first draw are not timed
    }
    const double start = emscripten_get_now();
    plumewing::bench::stepHeavyFieldFrame();
    drawNow(bench);
    const double millis = emscripten_get_now() - start;
    --bench.framesLeftOnField;
    bench.slowest = std::max(bench.slowest, millis);
    bench.repetitionMillis += millis;
    if (++bench.framesInRepetition == kFramesPerRepetition) {
        bench.means.push_back(bench.repetitionMillis / kFramesPerRepetition);
        bench.framesInRepetition = 0;
        bench.repetitionMillis = 0.0;
        if (static_cast<int>(bench.means.size()) == kRepetitions) {
            bench.done = true;
            report(bench);
        }
    }
}

} // namespace

int main() {
    static Bench bench;
    std::string error;
    bench.canvas = plume::WebCanvas::open("#canvas", error);
    if (!bench.canvas) {
        plume::WebPage::tell("failed", error);
        return 1;
    }
    plume::FontService::install(&bench.fonts);
    plume::Director::getInstance()->setFrameSize(kDesign.width, kDesign.height);
    emscripten_set_main_loop_arg(&frame, &bench, 0, 0);
    return 0;
}
