// DesktopOptions.h -- the desktop program's command line.
//
// Options are a table (DesktopOptions.cpp): each row has its name, its argument, its help line and
// what it sets. "--name value" and "--name=value" are both accepted. Anything unknown, a missing or
// malformed argument, or options that contradict each other make the parse fail with one message;
// the program then prints the usage text and exits with code 2.
#pragma once

#include "engine/core/render/RenderScale.h"
#include "host/TapScript.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plumewing {

struct DesktopOptions {
    int windowWidth = 1136;
    int windowHeight = 640;
    bool windowSizeGiven = false;
    bool fullscreen = false;
    std::optional<plume::RenderScaleSetting> renderScale; // given: used, and kept for the next runs
    std::string dataDir;                                  // empty: the user's data folder
    std::string language;                                 // empty: from the user's locale
    bool mute = false;
    int sceneId = 0; // 0: the normal start on the main menu
    std::string screenshotPath;
    double screenshotAfter = 1.0; // game seconds before the picture is taken
    bool headless = false;
    bool fast = false;
    double seconds = 0.0; // game seconds to run; 0: until quit
    bool help = false;
    bool autoplay = false;             // the game plays itself and prints figures at the end
    std::optional<std::uint32_t> seed; // a reproducible run; autoplay picks one when not given
    std::vector<ScriptedTap> taps;     // --tap, in the order given
    std::string reportPath;            // --report: the autoplay's progression chart
    bool version = false;

    bool wantsScreenshot() const { return !screenshotPath.empty(); }
};

struct OptionParse {
    DesktopOptions options;
    std::string error; // empty on success
    bool ok() const { return error.empty(); }
};

OptionParse parseOptions(const std::vector<std::string>& arguments);
std::string usageText(const std::string& programName);

} // namespace plumewing
