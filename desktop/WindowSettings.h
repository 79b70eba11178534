// WindowSettings.h -- the desktop window as the player left it, kept between launches.
//
// Fullscreen or not, maximized or not, the size of the window when it is neither (in window units,
// what the window manager measures), and the display it was on. Kept as a few "key = value" lines in
// "window.ini" in the save folder, beside (not inside) the game's save, which is the player's
// progress:
//   fullscreen = yes
//   maximized = no
//   size = 1136x640
//   display = 0
//   render-scale = auto
// A line that cannot be read, or a value that cannot be right on this machine now (a size below
// 160 or above 16384 a side, one larger than its display, a display that is gone), is logged and
// that value alone falls back to its default. Missing lines take their defaults quietly.
//
// The command line wins over what is kept: --windowed gives the size (and a plain window),
// --fullscreen the fullscreen, for that run. --render-scale (auto, 1, 0.75 or 0.5: how many of the
// picture's pixels a frame is drawn with, RenderScale.h) is kept for the next runs too, as the game
// has no screen of its own for it.
#pragma once

#include "desktop/DesktopOptions.h"
#include "engine/core/base/Types.h"
#include "engine/core/render/RenderScale.h"

#include <string>
#include <string_view>
#include <vector>

namespace plumewing {

struct WindowSettings {
    static constexpr int kMinSide = 160;
    static constexpr int kMaxSide = 16384;
    static constexpr int kAnyDisplay = -1; // wherever the system puts a new window

    // The one rule for a window's size, wherever a size comes from (command line, file, the window).
    static constexpr bool sizeAllowed(int w, int h) {
        return w >= kMinSide && h >= kMinSide && w <= kMaxSide && h <= kMaxSide;
    }

    bool fullscreen = false;
    bool maximized = false;
    int width = 1136;
    int height = 640;
    int display = kAnyDisplay;
    plume::RenderScaleSetting renderScale;

    bool operator==(const WindowSettings&) const = default;
};

// `displays`: each display's size now, in window units, by index (a size of 0: not known, so not
// checked). `fileName` names the file in the log lines.
WindowSettings readWindowSettings(std::string_view text, const std::vector<plume::Size>& displays,
                                  const std::string& fileName);
std::string writeWindowSettings(const WindowSettings& settings);
// The window this run opens: what is kept, overridden by the command line.
WindowSettings chooseWindowSettings(const DesktopOptions& options, const WindowSettings& kept);

} // namespace plumewing
