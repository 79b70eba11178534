// SdlOffscreen.h -- a render target in memory: the software renderer drawing into a surface.
//
// Needs no window and no display (nor the video subsystem), so screenshots and render tests run on
// machines without a screen. Pixels are read back in window orientation: (0, 0) is the top-left.
//
// Does not: present anything, scale on read, or keep more than one frame.
#pragma once

#include "engine/core/base/Types.h"
#include "engine/sdl/render/SdlRenderer.h"

#include <memory>
#include <string>

struct SDL_Surface;

namespace plume {

class SdlOffscreen {
  public:
    // A target of width x height pixels; null (logged) when SDL cannot make one.
    static std::unique_ptr<SdlOffscreen> create(int width, int height);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    SdlRenderer& renderer() { return *_renderer; }
    int width() const { return _width; }
    int height() const { return _height; }

    // Waits for queued drawing, then reads one pixel; outside the target: transparent black.
    Color4B pixelAt(int x, int y);
    // The pixel under a design point when `designSize` is drawn into the target's letterbox.
    Color4B pixelAtDesign(Vec2 point, Size designSize);
    // Writes the target as a PNG; false (logged) on failure.
    bool savePng(const std::string& path);

  private:
    SdlOffscreen() = default;

    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    int _width = 0;
    int _height = 0;
};

} // namespace plume
