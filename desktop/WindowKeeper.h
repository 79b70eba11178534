// WindowKeeper.h -- keeps "window.ini" (WindowSettings.h) in step with the window: read at launch,
// written when the player changes the window.
//
// The window as it opened (from the command line or from the file) is where watching starts, so a
// run with --windowed or --fullscreen changes nothing kept unless the player then changes the
// window. A switch to or from fullscreen is written at once; a new size, display or maximized
// state once it has held for kSettleSeconds, as a drag passes through many sizes; finish() writes
// one still settling. Writes replace the file whole (ReplaceFile.h) and only when what is kept
// differs from the file; one that fails is logged and tried again at the next change or at quit.
//
// Does not: touch SDL. The program tells it what the window is once a frame.
#pragma once

#include "desktop/WindowSettings.h"
#include "engine/core/storage/StorageFileSystem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace plumewing {

class WindowKeeper {
  public:
    static constexpr const char* kFileName = "window.ini";
    static constexpr double kSettleSeconds = 0.5;
    // The file is a few short lines; a larger one (or anything but a regular file) is not read.
    static constexpr std::size_t kMostFileBytes = 64u << 10;

    // `folder`: the save folder. `fileSystem` is not owned.
    WindowKeeper(const std::string& folder, plume::StorageFileSystem& fileSystem);

    // What is kept, checked against the displays there are now; the defaults, quietly, when there is
    // no file yet, and with a log line when the file cannot be read.
    WindowSettings load(const std::vector<plume::Size>& displays);
    // The window as it is now, at `seconds` of a steady clock. While fullscreen, or maximized, its
    // size is the screen's and is not the one kept.
    void observe(const WindowSettings& window, double seconds);
    // The render scale the player chose on the command line: kept from now on, written at once.
    void keepRenderScale(const plume::RenderScaleSetting& setting);
    // At quit: a change still settling, or one whose write failed, is written.
    void finish();

  private:
    static bool sameWindowed(const WindowSettings& a, const WindowSettings& b);
    void settle();
    void write();

    std::string _path;
    plume::StorageFileSystem& _fileSystem;
    WindowSettings _kept;
    WindowSettings _inFile;
    std::optional<bool> _seenFullscreen;
    std::optional<WindowSettings> _seenWindowed; // last seen out of fullscreen
    std::optional<double> _settlingSince;
};

} // namespace plumewing
