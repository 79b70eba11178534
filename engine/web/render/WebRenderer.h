// WebRenderer.h -- draws the engine's draw list with WebGL 2.
//
// Each frame the draw list's vertices go up in one vertex buffer as they are (DrawVertex is the
// vertex layout). Its batches are joined where that cannot change the picture, as on the desktop
// (BatchGroups.h), and the groups' indices go up one group after the other in one index buffer, so
// each group is one draw call. A group of an opaque image at full alpha is drawn without blending.
// Clipping and culling were done on the geometry by the draw list, so no clip state changes between
// calls. The blend modes are those of the desktop renderer: "source over" with straight alpha, and
// additive (src * a + dst).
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
#include "engine/core/render/BatchGroups.h"
#include "engine/core/render/Letterbox.h"
#include "engine/web/render/WebTextureStore.h"

#include <cstddef>
#include <cstdint>
#include <vector>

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
    // Plain drawing takes none of the shortcuts above: every batch in its own call, blended as the
    // list says. It is the picture the shortcuts must keep, and the cost they are measured against.
    void setPlainDrawing(bool plain) { _plain = plain; }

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
    bool _plain = false;
    std::size_t _drawCalls = 0;
    // Kept from frame to frame, so a steady scene draws without allocating.
    BatchGroups _groups;
    std::vector<std::uint32_t> _joinedIndices;
    std::vector<std::size_t> _groupStarts;
};

} // namespace plume
