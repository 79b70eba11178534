/*
 * Turns SDL's event queue into calls on a HostEventSink, with positions in design coordinates.
 * Each pump drains the queue through one handler, which scales a mouse or finger position to
 * output pixels and then maps it through a letterbox fitted to the current output. Mouse and
 * fingers share one touch stream, told apart by id, and a touch that began stays tracked until it
 * ends or is cancelled. Going to the background cancels the open touches first, so later motion or
 * release of those touches reports no touch.
 */
#include "engine/sdl/input/SdlEventPump.h"

#include "engine/sdl/system/SdlSystem.h"
#include "engine/sdl/video/SdlWindow.h"

#include <SDL.h>
#include <vector>

namespace plume {
namespace {

// Finger ids start one above this, so a mouse drag and a finger never share an id.
constexpr int kMouseTouchId = 0;

struct KeyRow {
    SDL_Keycode code;
    HostKey key;
};

// Matched on the key code alone, without modifiers: "=" counts as Plus even when Shift is not
// held.
constexpr KeyRow kKeys[] = {
    {SDLK_PLUS, HostKey::Plus},   {SDLK_EQUALS, HostKey::Plus},    {SDLK_KP_PLUS, HostKey::Plus},
    {SDLK_MINUS, HostKey::Minus}, {SDLK_KP_MINUS, HostKey::Minus}, {SDLK_p, HostKey::P},
    {SDLK_SPACE, HostKey::Space}, {SDLK_TAB, HostKey::Tab},        {SDLK_m, HostKey::M},
};

} // namespace

// The design size stands in for both window and pixels, so with a null window mouse positions
// scale 1:1.
SdlEventPump::SdlEventPump(SdlWindow* window, Size designSize)
    : _window(window), _fixedOutput{designSize, designSize}, _designSize(designSize) {}

SdlEventPump::SdlEventPump(SdlOutputSize output, Size designSize)
    : _window(nullptr), _fixedOutput(output), _designSize(designSize) {}

void SdlEventPump::pump(HostEventSink& sink) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event, sink);
    }
    // Checked after the queue is drained; an SDL_QUIT already handled has set _quitSent, so the
    // signal does not report the same quit again.
    if (SdlSystem::quitSignalled() && !_quitSent) {
        _quitSent = true;
        sink.quitRequested();
    }
}

SdlOutputSize SdlEventPump::outputSize() const {
    return _window ? SdlOutputSize{_window->windowSize(), _window->pixelSize()} : _fixedOutput;
}

// Fitted afresh on every call, so a resize applies from the next event.
Letterbox SdlEventPump::letterbox() const {
    return Letterbox::fit(_designSize, outputSize().pixels);
}

// Mouse events come in window units, which differ from pixels on high-density screens: x 400 in an
// 800-wide window with 1600 pixels gives 800. An empty window would divide by zero, so it yields a
// default point.
Vec2 SdlEventPump::mouseToPixels(float windowX, float windowY) const {
    const SdlOutputSize output = outputSize();
    if (output.window.width <= 0.f || output.window.height <= 0.f) {
        return {};
    }
    return {windowX * output.pixels.width / output.window.width,
            windowY * output.pixels.height / output.window.height};
}

Vec2 SdlEventPump::fingerToPixels(float normalisedX, float normalisedY) const {
    const Size pixels = outputSize().pixels;
    return {normalisedX * pixels.width, normalisedY * pixels.height};
}

// Gives the lowest free id: with 1 and 2 down, lifting 1 lets the next finger take 1 again. Free
// means absent from _fingerPoints, so a caller that creates an id must store its point before
// another is created. Without create, an untracked finger gives -1.
int SdlEventPump::fingerId(std::int64_t sdlFinger, bool create) {
    auto it = _fingers.find(sdlFinger);
    if (it != _fingers.end()) {
        return it->second;
    }
    if (!create) {
        return -1;
    }
    int id = kMouseTouchId + 1;
    while (_fingerPoints.count(id) != 0) {
        ++id;
    }
    _fingers.emplace(sdlFinger, id);
    return id;
}

void SdlEventPump::cancelAll(HostEventSink& sink) {
    if (_mouseDown) {
        _mouseDown = false;
        sink.touch(TouchPhase::Cancelled, kMouseTouchId, _mousePoint);
    }
    // Copied and cleared before the sink is called, so no cancelled touch is still on record while
    // the sink runs.
    std::vector<std::pair<int, Vec2>> open(_fingerPoints.begin(), _fingerPoints.end());
    _fingers.clear();
    _fingerPoints.clear();
    for (const auto& [id, point] : open) {
        sink.touch(TouchPhase::Cancelled, id, point);
    }
}

// Minimising can bring several window events for one change; only a real change of state passes.
void SdlEventPump::setBackground(bool background, HostEventSink& sink) {
    if (background == _inBackground) {
        return;
    }
    _inBackground = background;
    if (background) {
        cancelAll(sink);
        sink.enterBackground();
    } else {
        sink.enterForeground();
    }
}

void SdlEventPump::handle(const SDL_Event& event, HostEventSink& sink) {
    switch (event.type) {
    case SDL_QUIT:
        _quitSent = true;
        sink.quitRequested();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        setBackground(true, sink);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setBackground(false, sink);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            setBackground(true, sink);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            setBackground(false, sink);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            sink.pointerLeft();
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL also makes mouse events out of touches, marked SDL_TOUCH_MOUSEID; taking them too
        // would report each finger twice.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
            !_mouseDown) {
            const auto point = letterbox().toDesign(
                mouseToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            // A press on the letterbox bars has no design point and starts no touch.
            if (point) {
                _mouseDown = true;
                _mousePoint = *point;
                sink.touch(TouchPhase::Began, kMouseTouchId, _mousePoint);
            }
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && !_mouseDown) {
            sink.pointerMoved(letterbox().toDesign(
                mouseToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))));
        } else if (event.motion.which != SDL_TOUCH_MOUSEID) {
            // Unbounded, so a drag that leaves the design area keeps reporting positions.
            _mousePoint = letterbox().toDesignUnbounded(
                mouseToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            sink.touch(TouchPhase::Moved, kMouseTouchId, _mousePoint);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && _mouseDown) {
            _mouseDown = false;
            _mousePoint = letterbox().toDesignUnbounded(
                mouseToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            sink.touch(TouchPhase::Ended, kMouseTouchId, _mousePoint);
        }
        break;
    case SDL_FINGERDOWN: {
        const auto point = letterbox().toDesign(fingerToPixels(event.tfinger.x, event.tfinger.y));
        if (point) {
            const int id = fingerId(event.tfinger.fingerId, true);
            _fingerPoints[id] = *point;
            sink.touch(TouchPhase::Began, id, *point);
        }
        break;
    }
    case SDL_FINGERMOTION: {
        const int id = fingerId(event.tfinger.fingerId, false);
        if (id >= 0) {
            const Vec2 point =
                letterbox().toDesignUnbounded(fingerToPixels(event.tfinger.x, event.tfinger.y));
            _fingerPoints[id] = point;
            sink.touch(TouchPhase::Moved, id, point);
        }
        break;
    }
    case SDL_FINGERUP: {
        const int id = fingerId(event.tfinger.fingerId, false);
        if (id >= 0) {
            const Vec2 point =
                letterbox().toDesignUnbounded(fingerToPixels(event.tfinger.x, event.tfinger.y));
            // Forgotten before the sink hears of the end, which frees the id for the next finger.
            _fingers.erase(event.tfinger.fingerId);
            _fingerPoints.erase(id);
            sink.touch(TouchPhase::Ended, id, point);
        }
        break;
    }
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID && event.wheel.y != 0) {
            // A flipped wheel reports the opposite sign, so -1 becomes 1.
            sink.wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
        }
        break;
    case SDL_KEYDOWN: {
        // A held key counts once.
        if (event.key.repeat) {
            break;
        }
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            sink.backKey();
        } else if (key == SDLK_F11 ||
                   ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT))) {
            if (_window) {
                _window->toggleFullscreen();
            }
        } else {
            for (const KeyRow& row : kKeys) {
                if (row.code == key) {
                    sink.keyPressed(row.key);
                    break;
                }
            }
        }
        break;
    }
    default:
        break;
    }
}

} // namespace plume
