// SdlEventPump.h -- drains SDL's event queue once per frame and tells a sink what happened.
//
// Mouse and finger positions become design points through the window's letterbox, the same one the
// renderer draws into, at real pixel size (so high-DPI screens agree too). A press in a bar beside
// the picture is no touch at all; a drag that started in the picture and leaves it goes on past the
// picture's edge. F11 and Alt+Enter toggle fullscreen on the window. Mouse
// events that SDL makes up from touches are ignored, so a tap is never counted twice. A finger or
// button still down when the window loses focus is cancelled, so the engine never waits for an end
// that will not come. The keys of HostKey, the wheel, the mouse hovering with no button and leaving the
// window are passed on as they are; the sink gives them their meaning.
//
// Does not: know the game, queue events, or repeat keys (a held Escape is one back key).
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/input/HostEventSink.h"
#include "engine/core/render/Letterbox.h"

#include <cstdint>
#include <unordered_map>

union SDL_Event;

namespace plume {

class SdlWindow;

// A window's size in its own units (what mouse positions are measured in) and in pixels.
struct SdlOutputSize {
    Size window;
    Size pixels;
};

class SdlEventPump {
  public:
    // `window` may be null (offscreen and headless runs: only quit requests and signals matter).
    SdlEventPump(SdlWindow* window, Size designSize);
    // Positions taken over an output of a fixed size, as if a window of that size were open.
    SdlEventPump(SdlOutputSize output, Size designSize);

    // Handles every pending event, then any SIGINT / SIGTERM, calling `sink` on this thread.
    void pump(HostEventSink& sink);
    // One event (tests feed made-up events here).
    void handle(const SDL_Event& event, HostEventSink& sink);

    bool isInBackground() const { return _inBackground; }

  private:
    SdlOutputSize outputSize() const;
    Letterbox letterbox() const;
    Vec2 mouseToPixels(float windowX, float windowY) const;
    Vec2 fingerToPixels(float normalisedX, float normalisedY) const;
    void cancelAll(HostEventSink& sink);
    void setBackground(bool background, HostEventSink& sink);
    int fingerId(std::int64_t sdlFinger, bool create);

    SdlWindow* _window;
    SdlOutputSize _fixedOutput;
    Size _designSize;
    bool _mouseDown = false;
    Vec2 _mousePoint;
    std::unordered_map<std::int64_t, int> _fingers;
    std::unordered_map<int, Vec2> _fingerPoints;
    bool _inBackground = false;
    bool _quitSent = false;
};

} // namespace plume
