/*
 * Opens a WebGL 2 context on the page's canvas, keeps the renderer told when it is lost or
 * restored, and fits the drawing buffer to the page's layout. open() goes in a fixed order:
 * context, renderer, callbacks, first size. The browser then calls the static callbacks with the
 * canvas pointer, so they stay registered until the destructor removes them. updateSize() compares
 * sizes and touches the buffer only when they differ.
 */
#include "engine/web/video/WebCanvas.h"

#include "engine/core/base/Log.h"
#include "engine/web/render/WebRenderer.h"
#include "engine/web/system/WebPage.h"

#include <cmath>
#include <emscripten/html5.h>

namespace plume {

std::unique_ptr<WebCanvas> WebCanvas::open(const std::string& selector, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // The page behind the canvas never shows through, and the picture needs no depth.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(selector.c_str(), &attributes);
    // Emscripten reports failure as a zero or negative handle.
    if (context <= 0) {
        error = "this browser gives no WebGL 2 context";
        return nullptr;
    }
    // GL calls go to the current context, so this must come before the renderer is made.
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebCanvas> canvas(new WebCanvas());
    canvas->_selector = selector;
    canvas->_context = static_cast<int>(context);
    canvas->_renderer = std::make_unique<WebRenderer>();
    if (!canvas->_renderer->isReady()) {
        error = "the browser's WebGL 2 cannot build the game's shaders";
        // Returning drops the canvas, and its destructor releases the renderer and the context.
        return nullptr;
    }
    emscripten_set_webglcontextlost_callback(selector.c_str(), canvas.get(), EM_TRUE,
                                             &WebCanvas::lostCallback);
    emscripten_set_webglcontextrestored_callback(selector.c_str(), canvas.get(), EM_TRUE,
                                                 &WebCanvas::restoredCallback);
    canvas->updateSize();
    return canvas;
}

WebCanvas::~WebCanvas() {
    // The order matters: callbacks go first so that no event reaches a dying object, then the
    // renderer while its context still exists, and the context last.
    emscripten_set_webglcontextlost_callback(_selector.c_str(), nullptr, EM_TRUE, nullptr);
    emscripten_set_webglcontextrestored_callback(_selector.c_str(), nullptr, EM_TRUE, nullptr);
    _renderer.reset();
    if (_context > 0) {
        emscripten_webgl_destroy_context(_context);
    }
}

int WebCanvas::lostCallback(int, const void*, void* self) {
    auto* canvas = static_cast<WebCanvas*>(self);
    // The context handle is kept, because the same one is used again when the browser restores it.
    canvas->_lost = true;
    canvas->_renderer->contextLost();
    log("the WebGL context was lost; the game goes on and draws again once the browser restores it");
    WebPage::tell("webgl-lost");
    // Taking the event (preventDefault) is what lets the browser restore the context.
    return EM_TRUE;
}

int WebCanvas::restoredCallback(int, const void*, void* self) {
    auto* canvas = static_cast<WebCanvas*>(self);
    // Must be current before contextRestored() runs, or the renderer's new resources would have no
    // context to go to.
    emscripten_webgl_make_context_current(canvas->_context);
    canvas->_lost = false;
    canvas->_renderer->contextRestored();
    log("the WebGL context is back");
    WebPage::tell("webgl-restored");
    return EM_TRUE;
}

// Measures the layout afresh and leaves the stored sizes and the buffer alone; unlike
// updateSize(), it does not round.
Size WebCanvas::screenPixels() const {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(_selector.c_str(), &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    return {static_cast<float>(cssWidth * ratio), static_cast<float>(cssHeight * ratio)};
}

Size WebCanvas::updateSize(float share) {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(_selector.c_str(), &cssWidth, &cssHeight);
    // The share scales only the buffer, not _css, so touch positions are unaffected. A canvas of
    // 390 by 844 at ratio 3 and share 0.5 gets a buffer of 585 by 1266.
    const double ratio = emscripten_get_device_pixel_ratio() * static_cast<double>(share);
    _css = {static_cast<float>(cssWidth), static_cast<float>(cssHeight)};
    const auto width = static_cast<int>(std::lround(cssWidth * ratio));
    const auto height = static_cast<int>(std::lround(cssHeight * ratio));
    if (width <= 0 || height <= 0) {
        _pixels = {};
        return _pixels;
    }
    int current[2] = {0, 0};
    emscripten_get_canvas_element_size(_selector.c_str(), &current[0], &current[1]);
    // Setting a canvas's size clears it even when the numbers are the same, so an unchanged size
    // is left alone.
    if (current[0] != width || current[1] != height) {
        emscripten_set_canvas_element_size(_selector.c_str(), width, height);
    }
    _pixels = {static_cast<float>(width), static_cast<float>(height)};
    return _pixels;
}

} // namespace plume
