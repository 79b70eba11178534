/*
 * Works by comparing two copies of the settings: _kept, what the file should hold, and _inFile,
 * what was last read or successfully written. observe() moves changes into _kept, at once for
 * fullscreen and through settle() for the rest, and write() replaces the file only while the
 * copies differ. load() has to come first, or a change would be written on top of defaults instead
 * of the stored values.
 */
#include "desktop/WindowKeeper.h"

#include "engine/core/base/Log.h"
#include "engine/core/storage/ReplaceFile.h"

namespace plumewing {

WindowKeeper::WindowKeeper(const std::string& folder, plume::StorageFileSystem& fileSystem)
    : _path(folder.empty() || folder.back() == '/' ? folder + kFileName : folder + "/" + kFileName),
      _fileSystem(fileSystem) {}

WindowSettings WindowKeeper::load(const std::vector<plume::Size>& displays) {
    std::string text;
    if (_fileSystem.exists(_path) && !_fileSystem.readFile(_path, text, kMostFileBytes)) {
        plume::log("window settings '%s' cannot be read; the window opens as it does the first time",
                   _path.c_str());
        text.clear();
    }
    _kept = readWindowSettings(text, displays, _path);
    // Copied after checking, so a value that fell back to its default does not by itself cause a
    // rewrite.
    _inFile = _kept;
    return _kept;
}

bool WindowKeeper::sameWindowed(const WindowSettings& a, const WindowSettings& b) {
    return a.maximized == b.maximized && a.display == b.display &&
           (a.maximized || (a.width == b.width && a.height == b.height));
}

void WindowKeeper::observe(const WindowSettings& window, double seconds) {
    // The first call has nothing to compare with and only records. On a switch, settle() runs
    // before _seenWindowed is updated below, so a pending resize is kept with its last windowed
    // size.
    if (_seenFullscreen && *_seenFullscreen != window.fullscreen) {
        _kept.fullscreen = window.fullscreen;
        settle();
        write();
    }
    _seenFullscreen = window.fullscreen;
    if (window.fullscreen) {
        return;
    }
    if (_seenWindowed && !sameWindowed(*_seenWindowed, window)) {
        // Each further change restarts the wait: changes at 10.0 and 10.25 settle at 10.75, not
        // 10.5.
        _settlingSince = seconds;
    }
    _seenWindowed = window;
    if (_settlingSince && seconds - *_settlingSince >= kSettleSeconds) {
        settle();
        write();
    }
}

void WindowKeeper::keepRenderScale(const plume::RenderScaleSetting& setting) {
    _kept.renderScale = setting;
    write();
}

void WindowKeeper::finish() {
    settle();
    write();
}

void WindowKeeper::settle() {
    if (!_settlingSince) {
        return;
    }
    _settlingSince.reset();
    // _settlingSince is set only once _seenWindowed holds a value, so it can be dereferenced here.
    _kept.maximized = _seenWindowed->maximized;
    _kept.display = _seenWindowed->display;
    // A size the next launch would refuse is not kept (a window dragged below the smallest side, or
    // one that reports no size while minimised): the one before it comes back instead.
    if (!_seenWindowed->maximized &&
        WindowSettings::sizeAllowed(_seenWindowed->width, _seenWindowed->height)) {
        _kept.width = _seenWindowed->width;
        _kept.height = _seenWindowed->height;
    }
}

void WindowKeeper::write() {
    if (_kept == _inFile) {
        return;
    }
    if (!plume::replaceFile(_fileSystem, _path, writeWindowSettings(_kept))) {
        plume::log("window settings cannot be written to '%s'; the window's last change is not kept",
                   _path.c_str());
        return;
    }
    _inFile = _kept;
}

} // namespace plumewing
