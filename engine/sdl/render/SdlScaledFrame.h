// SdlScaledFrame.h -- a frame drawn with fewer pixels than its picture on screen, then scaled up.
//
// Between begin and end the renderer draws into a target texture of the size asked for (the render
// scale's, RenderScale.h); end puts the target into the picture's place on the output, smoothly
// scaled, with the bar colour around it. When the size asked for is the picture's own, begin
// declines and the frame is drawn straight to the output as before, so a full-scale frame costs
// nothing extra. The texture is kept from frame to frame and made again only when the size changes.
//
// Does not: choose the size, or draw the game (the caller draws between begin and end).
#pragma once

#include "engine/core/base/Types.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plume {

class SdlScaledFrame {
  public:
    explicit SdlScaledFrame(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SdlScaledFrame();
    SdlScaledFrame(const SdlScaledFrame&) = delete;
    SdlScaledFrame& operator=(const SdlScaledFrame&) = delete;

    // Draws from now on into a target of `target` pixels, for a picture of `picture` pixels. False
    // (drawing stays on the output) when they are the same size or the target cannot be had; the
    // first such failure is logged.
    bool begin(Size target, Size picture);
    // Back to the output: the bars in `bars`, the target scaled into `picture` (output pixels).
    void end(Rect picture, Color4B bars);

  private:
    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    int _width = 0;
    int _height = 0;
    bool _failureLogged = false;
};

} // namespace plume
