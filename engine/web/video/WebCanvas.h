// WebCanvas.h -- the page's canvas and its WebGL 2 context.
//
// The canvas is sized in device pixels: its drawing buffer follows the size the page lays it out at
// times devicePixelRatio, read once a frame, so text and sprites are as sharp as the screen allows
// on a phone too. A canvas laid out at zero size (a hidden or collapsed page) keeps its buffer and
// draws nothing.
//
// A lost context (the GPU process restarted, too many pages with WebGL) is told to the page and to
// the renderer; the browser restores it when it can, and the renderer builds its resources again.
// The page's own message covers the time between.
//
// Does not: lay out the page (web/ does), or draw (WebRenderer does).
#pragma once

#include "engine/core/base/Types.h"

#include <functional>
#include <memory>
#include <string>

namespace plume {

class WebRenderer;

class WebCanvas {
  public:
    // The canvas is found by its CSS selector ("#canvas"); null, with `error` set, when the browser
    // gives no WebGL 2 context.
    static std::unique_ptr<WebCanvas> open(const std::string& selector, std::string& error);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Follows the page's layout: the drawing buffer's size in pixels after this frame's check.
    // `share` below 1 draws the picture with fewer pixels than the screen has, and the browser scales
    // the canvas up to its place (the render scale, RenderScale.h).
    Size updateSize(float share = 1.f);
    // The page's layout size times devicePixelRatio: the buffer at a share of 1, now.
    Size screenPixels() const;
    Size pixelSize() const { return _pixels; }
    // The CSS size the page lays the canvas out at (what touch positions are measured in).
    Size cssSize() const { return _css; }
    bool isLost() const { return _lost; }
    WebRenderer& renderer() { return *_renderer; }

  private:
    WebCanvas() = default;
    static int lostCallback(int type, const void* event, void* self);
    static int restoredCallback(int type, const void* event, void* self);

    std::string _selector;
    int _context = 0;
    bool _lost = false;
    Size _pixels;
    Size _css;
    std::unique_ptr<WebRenderer> _renderer;
};

} // namespace plume
