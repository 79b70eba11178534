// SdlWindow.h -- the desktop window and the SDL renderer that draws into it.
//
// Resizable, high-DPI aware (drawing happens at the window's real pixel size), with a fullscreen
// toggle that uses the desktop's resolution. The renderer is accelerated with vsync when the machine
// offers it, accelerated without vsync next, and the software renderer last. Whatever the window's
// shape, the game's picture keeps the design's shape (the renderer's letterbox).
//
// A window system may not honour fullscreen: on an X server with no window manager SDL believes the
// window got the whole screen and draws for it while the window keeps its size, so the picture is
// cropped and clicks miss. settleFullscreen, once a frame, compares the window's real size with the
// size SDL draws for while a switch to fullscreen is still unconfirmed; when they still differ after
// a moment, the window goes back to being the window it was, with a log line. Where the real size
// cannot be read (not X11), SDL is trusted.
//
// Does not: poll events, or pace frames (see isVsync: the caller paces when there is no vsync).
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/input/HostEventSink.h"
#include "engine/sdl/render/SdlRenderer.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Cursor;
struct SDL_Texture;
struct SDL_Window;

namespace plume {

class SdlWindow {
  public:
    struct Options {
        std::string title = "Plumewing";
        int width = 1136;
        int height = 640;
        bool fullscreen = false;
        bool maximized = false;
        int display = -1;  // centred on this display; -1: the first
        bool vsync = true; // benchmarks turn it off to see the real cost of a frame
    };

    // Needs the video subsystem started (SdlSystem::startVideo). Null with `error` filled on failure.
    static std::unique_ptr<SdlWindow> open(const Options& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderer& renderer() { return *_renderer; }
    void present();

    // Keeps a picture of `list` to show while the game's frame loop is stopped (in the background
    // the scene is not drawn, and the draw list of the last frame may name textures gone since).
    void freezeFrame(const DrawList& list, Size designSize);
    // Draws the kept picture into the letterbox of the window's size now (it may have changed since),
    // or only the bar colour when there is none.
    void drawFrozenFrame();
    void thaw();

    // Changes the pointer only when `cursor` differs from the one shown, so it may be called every
    // frame.
    void setCursor(HostCursor cursor);

    void toggleFullscreen();
    // Once a frame, with a steady clock's seconds: see the class comment.
    void settleFullscreen(double nowSeconds);
    bool isFullscreen() const;
    bool isMaximized() const;
    // The display the window is on, by SDL's index; -1 when it cannot tell.
    int displayIndex() const;
    // In window coordinates (what mouse positions are measured in), not pixels.
    Size windowSize() const;
    // In pixels; larger than windowSize on high-DPI screens.
    Size pixelSize() const;
    // Where the design picture sits in the window, in pixels.
    Letterbox letterbox(Size designSize) const { return _renderer->letterbox(designSize); }
    std::uint32_t windowId() const;

    bool isVsync() const { return _vsync; }
    bool isAccelerated() const { return _accelerated; }
    const std::string& driverName() const { return _driverName; }

  private:
    SdlWindow() = default;

    // The window's size on the window system itself, where it can be read.
    std::optional<Size> realSize() const;

    // A switch to fullscreen not yet seen through, and the window's size before it.
    struct FullscreenAsked {
        int width = 0;
        int height = 0;
        double since = -1.0; // when settleFullscreen first saw the sizes differ
    };

    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    SDL_Cursor* _crosshair = nullptr;
    bool _crosshairAsked = false;
    HostCursor _cursor = HostCursor::Arrow;
    SDL_Texture* _frozen = nullptr;
    Size _frozenDesign;
    bool _vsync = false;
    bool _accelerated = false;
    std::string _driverName;
    std::optional<FullscreenAsked> _fullscreenAsked;
};

} // namespace plume
