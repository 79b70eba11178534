/*
 * Builds a drawing target in memory from three layers: an SDL surface holding the pixels, SDL's
 * software renderer drawing into it, and an SdlRenderer on top for callers. Pixel reads and PNG
 * saves go straight to the surface, so both flush the renderer's queued commands first.
 */
#include "engine/sdl/video/SdlOffscreen.h"

#include "engine/core/base/Log.h"
#include "engine/core/render/Letterbox.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>

namespace plume {

std::unique_ptr<SdlOffscreen> SdlOffscreen::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("an offscreen target of %dx%d pixels cannot be made", width, height);
        return nullptr;
    }
    // Owned from here on, so an early return below lets the destructor free whatever was already
    // made.
    std::unique_ptr<SdlOffscreen> target(new SdlOffscreen());
    target->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target->_surface) {
        log("an offscreen surface of %dx%d pixels cannot be made (%s)", width, height, SDL_GetError());
        return nullptr;
    }
    target->_sdlRenderer = SDL_CreateSoftwareRenderer(target->_surface);
    if (!target->_sdlRenderer) {
        log("the software renderer cannot draw offscreen (%s)", SDL_GetError());
        return nullptr;
    }
    target->_width = width;
    target->_height = height;
    target->_renderer = std::make_unique<SdlRenderer>(target->_sdlRenderer);
    return target;
}

SdlOffscreen::~SdlOffscreen() {
    _renderer.reset(); // its textures belong to the SDL renderer
    if (_sdlRenderer) {
        SDL_DestroyRenderer(_sdlRenderer);
    }
    if (_surface) {
        SDL_FreeSurface(_surface);
    }
}

Color4B SdlOffscreen::pixelAt(int x, int y) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return Color4B{0, 0, 0, 0};
    }
    SDL_RenderFlush(_sdlRenderer);
    SDL_LockSurface(_surface);
    // Rows are pitch bytes apart, which may be more than width * 4. RGBA32 stores red, green,
    // blue, alpha in that byte order on any machine.
    const auto* row =
        static_cast<const std::uint8_t*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
    const std::uint8_t* p = row + x * 4;
    Color4B result{p[0], p[1], p[2], p[3]};
    SDL_UnlockSurface(_surface);
    return result;
}

Color4B SdlOffscreen::pixelAtDesign(Vec2 point, Size designSize) {
    const Vec2 at =
        Letterbox::fit(designSize, {static_cast<float>(_width), static_cast<float>(_height)}).toOutput(point);
    // floor, not a plain cast: -0.5 would be cut to 0 and read an edge pixel, while floor gives
    // -1, which pixelAt answers with transparent black.
    return pixelAt(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)));
}

bool SdlOffscreen::savePng(const std::string& path) {
    SDL_RenderFlush(_sdlRenderer);
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        log("the picture cannot be written to %s (%s)", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

} // namespace plume
