// SdlSystem.h -- SDL's start and end, and what the desktop program asks of the user's machine.
//
// One instance lives for the program's run. It starts only what is asked for: the event and timer
// parts always, video only for a window (startVideo), so offscreen and headless runs need no display.
// SIGINT and SIGTERM are caught here and turned into a quit request that the frame loop polls, so the
// game can save before it exits.
//
// Does not: open windows (SdlWindow), play sound (SdlAudioEngine) or draw text (SdlFontService).
#pragma once

#include "engine/core/base/Types.h"

#include <string>
#include <vector>

namespace plume {

class SdlSystem {
  public:
    SdlSystem();
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    // False when SDL's core could not start; `startError` says why.
    bool isReady() const { return _ready; }
    const std::string& startError() const { return _startError; }

    // Starts video for a real window. False, with `error` saying why, when there is no display (a
    // dummy or offscreen video driver counts as none).
    bool startVideo(std::string& error);

    // The folder the program was started from, with a trailing '/'; "" when unknown.
    static std::string programFolder();
    // The user's data folder for this game (created if needed), with a trailing '/'; "" with `error`
    // filled when none can be made.
    static std::string userDataFolder(const std::string& organisation, const std::string& application,
                                      std::string& error);
    // The user's languages, most preferred first, as lower-case codes with region ("en", "zh_CN").
    static std::vector<std::string> preferredLanguages();
    static bool setClipboardText(const std::string& text);
    // A message box of its own, before any window; false when none can be shown.
    static bool showMessage(const std::string& title, const std::string& text);

    // Each display's size in window units, by SDL's display index; empty before startVideo.
    static std::vector<Size> displaySizes();

    // SIGINT / SIGTERM arrived since start.
    static bool quitSignalled();
    // Seconds of a steady, high-resolution clock (for pacing frames; not game time).
    static double steadySeconds();
    static void sleepMillis(unsigned ms);

  private:
    bool _ready = false;
    bool _videoStarted = false;
    std::string _startError;
};

} // namespace plume
