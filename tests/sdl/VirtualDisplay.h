// VirtualDisplay.h -- the desktop program in a real window on a virtual X display, driven by a
// shell script with xdotool as a person would drive it (tests/sdl/*.sh).
#pragma once

#include <filesystem>
#include <string>

namespace plumewing::test {

// Whether Xvfb and xdotool are on the PATH (scripts/install-deps.sh installs them).
bool hasVirtualDisplayTools();
// Runs `bash tests/sdl/<script> PROGRAM FOLDER` on a display of 1280 x 800 of its own
// (on_virtual_display.sh), with its output in FOLDER/run.log; true when the script ends with 0.
bool runOnVirtualDisplay(const std::string& script, const std::filesystem::path& folder);
// The last lines of the script's output and of the game's own log (FOLDER/game.log, where a script
// keeps one), for a failure message: CI keeps the test's output, not the folder.
std::string virtualDisplayLogs(const std::filesystem::path& folder);

} // namespace plumewing::test
