// WebInput.h -- the page's pointer, touch, wheel and key events, told to a HostEventSink in the
// engine's terms, as the desktop's SDL event pump tells them.
//
// Positions are taken in CSS pixels from the canvas's corner, turned into the drawing buffer's device
// pixels and then into design points through the same letterbox the renderer draws into, so the
// point a player sees under a finger is the point the game hears at every size and pixel ratio.
//  - Every finger of a touch screen is its own touch, with an id from 1 up for as long as it is down;
//    the mouse's left button is touch 0. A press in a bar beside the picture is no touch; a drag that
//    leaves the picture goes on past its edge. Touch events are taken (preventDefault), so the page
//    neither scrolls nor zooms under a finger and no mouse event is made up from a touch.
//  - Events are handed on as they arrive, in order, however many come between two frames.
//  - Escape is the back key; P, Space, Tab, + (or =), - and M, and the wheel, go to the sink as the
//    desktop's keys do. A key held with Ctrl, Alt or Meta is the browser's (Ctrl+- zooms the page).
//  - A press still down when the page loses focus or is hidden is cancelled, so the engine never
//    waits for an end that will not come.
// The page's visibility is the game's lifecycle: hidden (visibilitychange, pagehide) sends it to the
// background, which saves, and shown again to the foreground.
//
// Does not: know the game, repeat keys, or give the keys their meaning (host/ does).
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/input/HostEventSink.h"
#include "engine/core/render/Letterbox.h"

#include <map>
#include <string>

namespace plume {

class WebCanvas;

class WebInput {
  public:
    WebInput(WebCanvas& canvas, Size designSize, HostEventSink& sink);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    bool isInBackground() const { return _inBackground; }
    // The page was hidden or shown (also called by the pagehide / pageshow hooks).
    void setBackground(bool background);
    // Shows `cursor` over the canvas.
    void setCursor(HostCursor cursor);

    // The event handlers (emscripten's html5 call-backs land here).
    // One changed touch of a touch event (phase 0 start, 1 move, 2 end, 3 cancel).
    void touchChanged(int phase, long identifier, double clientX, double clientY);
    void mouseButton(bool down, int button, double clientX, double clientY);
    void mouseMoved(double clientX, double clientY);
    void mouseLeft();
    void wheel(double deltaY, int deltaMode);
    // True when the key was the game's (the page then does nothing with it).
    bool keyDown(const std::string& key, const std::string& code, bool repeat, bool modified);
    void focusLost();

  private:
    Letterbox letterbox() const;
    Vec2 toPixels(double clientX, double clientY) const;
    int fingerId(long identifier, bool create);
    void cancelAll();

    WebCanvas& _canvas;
    Size _designSize;
    HostEventSink& _sink;
    std::string _selector = "#canvas";
    bool _mouseDown = false;
    Vec2 _mousePoint;
    std::map<long, int> _fingers;  // browser identifier -> touch id
    std::map<int, Vec2> _fingerAt; // touch id -> last point
    double _wheelRest = 0.0;
    bool _inBackground = false;
    HostCursor _cursor = HostCursor::Arrow;
};

} // namespace plume
