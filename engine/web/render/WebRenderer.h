// WebRenderer.h -- draws the engine's draw list with WebGL 2.
//
// Each frame the draw list's vertices and indices go up in one vertex buffer and one index buffer,
// as they are (DrawVertex is the vertex layout), and each run of batches with the same texture and
// blend mode is one draw call. Clipping and culling were done on the geometry by the draw list, so
// no clip state changes between calls. The blend modes are those of the desktop renderer: "source
// over" with straight alpha, and additive (src * a + dst).
//
// The design area is drawn into the output's letterbox (engine/core/render/Letterbox.h) and the bars
// beside it are filled with the bar colour; GL's y already runs up, as the design's does.
//
// After the context is lost, nothing is drawn; once it is restored, contextRestored() makes the
// program and buffers again and every texture is uploaded anew as it is drawn.
//
// Does not: own the context, present the frame (the browser does after the frame's callback), or
// sort anything (drawing order is the list's).
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/render/Letterbox.h"
#include "engine/web/render/WebTextureStore.h"

#include <cstddef>

namespace plume {

class DrawList;

class WebRenderer {
  public:
    // Needs a current WebGL 2 context.
    WebRenderer();
    ~WebRenderer();
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    // False when the shaders would not build (then nothing is drawn; the log says why).
    bool isReady() const { return _program != 0; }

    // Fills the bars with the bar colour and the picture with `background`, then draws `list`, whose
    // geometry spans `designSize`, onto an output of `output` pixels.
    void drawFrame(const DrawList& list, Size designSize, Size output, Color4B background = Color4B::BLACK);
    // Draws `list` over what is there (the platform side's overlay), inside the picture.
    void drawList(const DrawList& list, Size designSize, Size output);

    void setBarColor(Color4B color) { _barColor = color; }

    void contextLost();
    void contextRestored();

    // What the last drawFrame / drawList asked of GL.
    std::size_t lastDrawCalls() const { return _drawCalls; }
    WebTextureStore& textures() { return _textures; }

  private:
    bool build();

    WebTextureStore _textures;
    unsigned _program = 0;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    int _scaleLocation = -1;
    int _texturedLocation = -1;
    int _samplerLocation = -1;
    bool _lost = false;
    Color4B _barColor = Color4B::BLACK;
    std::size_t _drawCalls = 0;
};

} // namespace plume
