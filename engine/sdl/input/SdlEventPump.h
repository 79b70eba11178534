// SdlEventPump.h -- drains SDL's event queue once per frame and tells a sink what happened.
//
// Mouse and finger positions become design points by stretching the design size over the window
// (the same exact fit the renderer uses). F11 and Alt+Enter toggle fullscreen on the window. Mouse
// events that SDL makes up from touches are ignored, so a tap is never counted twice. A finger or
// button still down when the window loses focus is cancelled, so the engine never waits for an end
// that will not come.
//
// Does not: know the game, queue events, or repeat keys (a held Escape is one back key).
#pragma once

#include "engine/core/base/Types.h"
#include "engine/sdl/input/SdlEventSink.h"

#include <cstdint>
#include <unordered_map>

union SDL_Event;

namespace plume {

class SdlWindow;

class SdlEventPump {
  public:
    // `window` may be null (offscreen and headless runs: only quit requests and signals matter).
    SdlEventPump(SdlWindow* window, Size designSize);

    // Handles every pending event, then any SIGINT / SIGTERM, calling `sink` on this thread.
    void pump(SdlEventSink& sink);
    // One event (tests feed made-up events here).
    void handle(const SDL_Event& event, SdlEventSink& sink);

    bool isInBackground() const { return _inBackground; }

  private:
    Vec2 toDesign(float windowX, float windowY) const;
    Vec2 fingerToDesign(float normalisedX, float normalisedY) const;
    void cancelAll(SdlEventSink& sink);
    void setBackground(bool background, SdlEventSink& sink);
    int fingerId(std::int64_t sdlFinger, bool create);

    SdlWindow* _window;
    Size _designSize;
    bool _mouseDown = false;
    Vec2 _mousePoint;
    std::unordered_map<std::int64_t, int> _fingers;
    std::unordered_map<int, Vec2> _fingerPoints;
    bool _inBackground = false;
    bool _quitSent = false;
};

} // namespace plume
