/*
 * Redirects drawing into an off-screen texture, then copies it stretched onto the output. Call end
 * only after a begin that returned true; after false the renderer still draws to the output and
 * there is nothing to copy.
 */
#include "engine/sdl/render/SdlScaledFrame.h"

#include "engine/core/base/Log.h"
#include "engine/sdl/render/SdlRect.h"

#include <SDL.h>
#include <cmath>

namespace plume {

SdlScaledFrame::~SdlScaledFrame() {
    if (_texture) {
        SDL_DestroyTexture(_texture);
    }
}

bool SdlScaledFrame::begin(Size target, Size picture) {
    // Sizes are compared in whole pixels, so 639.6 and 640.2 both count as 640.
    const int w = static_cast<int>(std::lround(target.width));
    const int h = static_cast<int>(std::lround(target.height));
    if (w <= 0 || h <= 0 ||
        (w == static_cast<int>(std::lround(picture.width)) &&
         h == static_cast<int>(std::lround(picture.height)))) {
        return false;
    }
    // A null texture also comes this way, so a failed creation is tried again on the next call.
    if (!_texture || w != _width || h != _height) {
        if (_texture) {
            SDL_DestroyTexture(_texture);
        }
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        _width = w;
        _height = h;
        if (_texture) {
            // Replaced, not blended, on the way out; smoothed when scaled up.
            SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(_texture, SDL_ScaleModeLinear);
        }
    }
    if (!_texture || SDL_SetRenderTarget(_renderer, _texture) != 0) {
        if (!_failureLogged) {
            _failureLogged = true;
            log("frames cannot be drawn at a lower render scale here (%s); drawing every pixel",
                SDL_GetError());
        }
        return false;
    }
    return true;
}

void SdlScaledFrame::end(Rect picture, Color4B bars) {
    // The target has to be dropped before the clear, or the bar colour would wipe the frame just
    // drawn.
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, bars.r, bars.g, bars.b, bars.a);
    SDL_RenderClear(_renderer);
    const SDL_Rect to = toSdlRect(picture);
    SDL_RenderCopy(_renderer, _texture, nullptr, &to);
}

} // namespace plume
