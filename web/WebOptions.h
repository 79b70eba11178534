// WebOptions.h -- the page's address parameters, the browser's counterpart of the desktop's command
// line (the page hands its query string and navigator.languages to the program):
//   ?lang=CODE                the game's language, by its table's code (toolkit/TextLanguages.h; else
//                             the browser's first language the game speaks, else English)
//   ?seed=N                   a reproducible run (birds, flocks, the autoplay's choices)
//   ?scene=N                  the scene to start on (2: the hunting field)
//   ?autoplay=1               the game plays itself, by touches only
//   ?mute=1                   no sound
//   ?fixedstep=1              every browser frame steps the game by exactly 1/60 s on a game clock,
//                             whatever the time between frames, so two runs draw the same pictures
//                             (for tests that compare pictures; the desktop's --fast, paced by frames)
//   ?seconds=S                the game stops at game second S and its last picture stays (the page's
//                             state becomes "ended"): with ?fixedstep=1, a picture of an exact frame
//   ?tap=X,Y@S                a tap at design point X,Y at game second S ("back@S": the back key);
//                             repeat the parameter for more
//   ?renderscale=auto|1|0.75|0.5  the share of the screen's pixels a frame is drawn with (RenderScale.h;
//                             default auto, which is 1 under ?fixedstep=1, so pictures repeat)
// A value that does not read is named in the log and its default used; unknown parameters are left
// to the page.
#pragma once

#include "engine/core/render/RenderScale.h"
#include "host/TapScript.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumewing {

struct WebOptions {
    std::string language; // empty: from the browser
    std::optional<std::uint32_t> seed;
    int sceneId = 0;
    bool autoplay = false;
    bool mute = false;
    bool fixedStep = false;
    double seconds = 0.0; // 0: runs on
    plume::RenderScaleSetting renderScale;
    std::vector<ScriptedTap> taps;
};

// `query` is location.search ("?lang=zh&seed=4", the "?" optional); `languages` the browser's
// preferred languages, comma-separated ("zh-CN,en-US").
WebOptions parseWebOptions(std::string_view query, std::string_view languages);

} // namespace plumewing
