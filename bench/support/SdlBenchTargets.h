// SdlBenchTargets.h -- where the SDL benchmarks draw: the offscreen software target always, and a
// window without vsync (the real cost of a frame, not the display's pace) when a display is there,
// for example under xvfb-run.
//
// Header-only on purpose: the files of bench/support are built into every benchmark, and only the
// sdl_ ones link SDL.
#pragma once

#include "engine/core/base/Types.h"
#include "engine/sdl/system/SdlSystem.h"
#include "engine/sdl/video/SdlOffscreen.h"
#include "engine/sdl/video/SdlWindow.h"

#include <cstdio>
#include <memory>
#include <string>

namespace plumewing::bench {

struct SdlBenchTargets {
    std::unique_ptr<plume::SdlOffscreen> offscreen;
    std::unique_ptr<plume::SdlWindow> window; // null with no display
};

// False, with SDL's reason on stderr, when SDL did not start: the benchmark has nothing to draw on.
inline bool sdlStarted(const plume::SdlSystem& system) {
    if (!system.isReady()) {
        std::fprintf(stderr, "SDL could not start: %s\n", system.startError().c_str());
        return false;
    }
    return true;
}

// Needs SDL started; prints which renderer the window got, or why there is no window.
inline SdlBenchTargets openSdlBenchTargets(plume::SdlSystem& system, plume::Size design,
                                           const std::string& title) {
    SdlBenchTargets targets;
    targets.offscreen =
        plume::SdlOffscreen::create(static_cast<int>(design.width), static_cast<int>(design.height));
    std::string why;
    if (system.startVideo(why)) {
        plume::SdlWindow::Options options;
        options.title = title;
        options.vsync = false;
        targets.window = plume::SdlWindow::open(options, why);
    }
    if (targets.window) {
        std::printf("window renderer: %s (%s)\n", targets.window->driverName().c_str(),
                    targets.window->isAccelerated() ? "accelerated" : "software");
    } else {
        std::printf("no window (%s): offscreen only\n", why.c_str());
    }
    return targets;
}

} // namespace plumewing::bench
