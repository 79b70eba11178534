/*
 * Opens the window, picks the best renderer SDL will give it, and wraps that renderer in an
 * SdlRenderer for drawing. Beside plain presenting it can keep one frame as a texture and redraw
 * that while the game is stopped. Each switch to fullscreen, at opening or by toggling, leaves a
 * pending record that settleFullscreen later confirms or undoes by comparing SDL's idea of the
 * window size with the X server's. SDL objects are raw pointers owned by the window and released
 * in its destructor.
 */
#include "engine/sdl/video/SdlWindow.h"

#include "engine/core/base/Log.h"
#include "engine/sdl/render/SdlRect.h"
#include "engine/sdl/system/LeakCheckPause.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <cstring>
#include <dlfcn.h>

namespace plume {
namespace {

// Looks the driver up by name, since its index depends on how SDL was built. The -1 for "not
// found" is also SDL's own value for "first driver that fits the flags", so the result can go
// straight to SDL_CreateRenderer.
int softwareDriverIndex() {
    const int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "software") == 0) {
            return i;
        }
    }
    return -1;
}

// How long a window manager may take to give the window the whole screen before the switch counts as
// refused.
constexpr double kFullscreenWaitSeconds = 0.75;
// The library name SDL itself opens on X11; dlopen hands back the copy already loaded.
constexpr const char* kX11Library = "libX11.so.6";
using GetGeometry = int (*)(Display*, unsigned long, unsigned long*, int*, int*, unsigned*, unsigned*,
                            unsigned*, unsigned*);

// Looked up at run time, so the program needs no link to X11 and still runs where the library is
// absent; the answer is then null. Both statics are set on the first call, so a failed lookup is
// not tried again. The library handle stays open because the returned pointer leads into it.
GetGeometry x11GetGeometry() {
    static void* const library = ::dlopen(kX11Library, RTLD_NOW | RTLD_LOCAL);
    static const auto call =
        library ? reinterpret_cast<GetGeometry>(::dlsym(library, "XGetGeometry")) : GetGeometry{};
    return call;
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const Options& options, std::string& error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    if (options.maximized) {
        flags |= SDL_WINDOW_MAXIMIZED;
    }
    // The macro packs the display index into a position value, so the same number serves for both
    // x and y.
    const int place = SDL_WINDOWPOS_CENTERED_DISPLAY(options.display < 0 ? 0 : options.display);
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    {
        const LeakCheckPause pause;
        window->_window =
            SDL_CreateWindow(options.title.c_str(), place, place, options.width, options.height, flags);
    }
    if (!window->_window) {
        error = std::string("the window cannot be opened: ") + SDL_GetError();
        return nullptr;
    }
    // A window opened fullscreen needs the same check as a toggled one. It has no earlier size, so
    // the requested one is what settleFullscreen would return to.
    if (options.fullscreen) {
        window->_fullscreenAsked = FullscreenAsked{options.width, options.height};
    }
    // SDL turns its own command batching off whenever a driver is named; we name one when falling
    // back to software, so ask for batching explicitly.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = nullptr;
    {
        const LeakCheckPause pause;
        // Each attempt runs only if the one before gave no renderer: accelerated with vsync,
        // accelerated without, then software. With vsync off in the options the first is skipped.
        if (options.vsync) {
            renderer =
                SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        }
        if (!renderer) {
            renderer = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_ACCELERATED);
        }
        if (!renderer) {
            log("no accelerated renderer (%s); drawing in software", SDL_GetError());
            renderer = SDL_CreateRenderer(window->_window, softwareDriverIndex(), SDL_RENDERER_SOFTWARE);
        }
    }
    // On this return the unique_ptr destroys the half-built object, which closes the window
    // already created.
    if (!renderer) {
        error = std::string("no renderer can draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    window->_sdlRenderer = renderer;
    SDL_RendererInfo info;
    // Recorded from what the renderer reports, not from what was asked, because the caller paces
    // frames itself when isVsync is false. If the query fails, both flags stay false and the name
    // empty.
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        window->_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        window->_accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        window->_driverName = info.name;
    }
    window->_renderer = std::make_unique<SdlRenderer>(renderer);
    return window;
}

SdlWindow::~SdlWindow() {
    const LeakCheckPause pause;
    // Textures go first, then the SDL renderer that owns them, then the window it draws into. The
    // kept frame and the SdlRenderer must therefore be gone before SDL_DestroyRenderer.
    thaw();
    if (_crosshair) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(_crosshair);
    }
    _renderer.reset();
    if (_sdlRenderer) {
        SDL_DestroyRenderer(_sdlRenderer);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
}

void SdlWindow::present() {
    // X11 keeps a little of what the first presents allocate until the display closes.
    const LeakCheckPause pause;
    SDL_RenderPresent(_sdlRenderer);
}

void SdlWindow::freezeFrame(const DrawList& list, Size designSize) {
    // Any older picture is dropped first, so a failure below leaves none and drawFrozenFrame shows
    // only the bar colour.
    thaw();
    // Kept at the picture's size without bars, so a window resized meanwhile shows it undistorted.
    const Rect picture = letterbox(designSize).picture();
    // The cast drops fractions (1081.7 becomes 1081). A minimised or tiny window can reach 0, for
    // which no texture can be made.
    const int w = static_cast<int>(picture.size.width);
    const int h = static_cast<int>(picture.size.height);
    if (w <= 0 || h <= 0) {
        return;
    }
    _frozen = SDL_CreateTexture(_sdlRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!_frozen) {
        return;
    }
    if (SDL_SetRenderTarget(_sdlRenderer, _frozen) != 0) {
        thaw();
        return;
    }
    _renderer->drawFrame(list, designSize);
    // Back to the window; otherwise later drawing would still land in the texture.
    SDL_SetRenderTarget(_sdlRenderer, nullptr);
    _frozenDesign = designSize;
}

// Only draws; the caller must still call present to make it visible.
void SdlWindow::drawFrozenFrame() {
    const Color4B bars = _renderer->barColor();
    SDL_SetRenderDrawColor(_sdlRenderer, bars.r, bars.g, bars.b, bars.a);
    SDL_RenderClear(_sdlRenderer);
    if (_frozen) {
        const Rect picture = letterbox(_frozenDesign).picture();
        const SDL_Rect to = toSdlRect(picture);
        SDL_RenderCopy(_sdlRenderer, _frozen, nullptr, &to);
    }
}

void SdlWindow::thaw() {
    if (_frozen) {
        SDL_DestroyTexture(_frozen);
        _frozen = nullptr;
    }
}

void SdlWindow::setCursor(HostCursor cursor) {
    if (cursor == _cursor) {
        return;
    }
    // The crosshair is made on first use and tried once. After a failure _crosshair stays null, so
    // later requests show the pointer set before, without another attempt or log line.
    if (cursor == HostCursor::Crosshair && !_crosshair && !_crosshairAsked) {
        _crosshairAsked = true;
        _crosshair = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
        if (!_crosshair) {
            // The arrow still aims; not worth more than one line.
            log("no crosshair pointer on this system (%s)", SDL_GetError());
        }
    }
    _cursor = cursor;
    SDL_ShowCursor(cursor == HostCursor::Hidden ? SDL_DISABLE : SDL_ENABLE);
    if (cursor == HostCursor::Crosshair && _crosshair) {
        SDL_SetCursor(_crosshair);
    } else if (cursor == HostCursor::Arrow) {
        SDL_SetCursor(SDL_GetDefaultCursor());
    }
}

// This is SDL's belief, which can be true while the window never grew; settleFullscreen looks at
// the real size for that reason.
bool SdlWindow::isFullscreen() const {
    return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

bool SdlWindow::isMaximized() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MAXIMIZED) != 0;
}

int SdlWindow::displayIndex() const {
    return SDL_GetWindowDisplayIndex(_window);
}

void SdlWindow::toggleFullscreen() {
    const bool entering = !isFullscreen();
    int width = 0;
    int height = 0;
    // Read before the switch, since afterwards SDL reports the screen's size and the one to return
    // to would be lost.
    SDL_GetWindowSize(_window, &width, &height);
    if (SDL_SetWindowFullscreen(_window, entering ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log("fullscreen cannot be switched (%s)", SDL_GetError());
        return;
    }
    // Leaving fullscreen cancels a check still pending; entering starts a fresh one, with its wait
    // not yet begun.
    _fullscreenAsked.reset();
    if (entering) {
        _fullscreenAsked = FullscreenAsked{width, height};
    }
}

void SdlWindow::settleFullscreen(double nowSeconds) {
    if (!_fullscreenAsked) {
        return;
    }
    const std::optional<Size> real = realSize();
    if (!isFullscreen() || !real || *real == windowSize()) {
        _fullscreenAsked.reset(); // left again, SDL to be trusted, or seen through
        return;
    }
    FullscreenAsked& asked = *_fullscreenAsked;
    // A negative since means the wait has not begun, so the clock must not be negative. If the
    // sizes first differ at 10.0 s, the switch is given up at the first call from 10.75 s on.
    if (asked.since < 0.0) {
        asked.since = nowSeconds;
    }
    if (nowSeconds - asked.since < kFullscreenWaitSeconds) {
        return;
    }
    log("the window system did not make the window fullscreen (it stayed %.0fx%.0f); it stays a window",
        static_cast<double>(real->width), static_cast<double>(real->height));
    // Copied because asked refers into the optional, which the next line empties.
    const FullscreenAsked before = asked;
    _fullscreenAsked.reset();
    SDL_SetWindowFullscreen(_window, 0);
    // SDL still counts the screen's size, which the window never had: setting the size it had makes
    // SDL measure it again.
    SDL_SetWindowSize(_window, before.width, before.height);
}

std::optional<Size> SdlWindow::realSize() const {
    SDL_SysWMinfo info;
    // SDL reads this version to know which layout of the struct the caller was built with, and
    // refuses the call if it is not filled in.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(_window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    const GetGeometry getGeometry = x11GetGeometry();
    if (!getGeometry) {
        return std::nullopt;
    }
    unsigned long root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    // XGetGeometry returns 0 on failure. It writes through every pointer it is given, so the
    // values not needed here still need somewhere to go.
    if (getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border,
                    &depth) == 0) {
        return std::nullopt;
    }
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

Size SdlWindow::windowSize() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Size SdlWindow::pixelSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_sdlRenderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::uint32_t SdlWindow::windowId() const {
    return SDL_GetWindowID(_window);
}

} // namespace plume
