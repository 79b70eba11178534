/*
 * Browser events enter through the extern "C" functions at the end, which cast the opaque pointer
 * back to a WebInput and call its handler. The handlers turn client coordinates into buffer pixels
 * (toPixels), then into design points (letterbox), and call the sink before they return. _fingers
 * and _fingerAt change together: one maps a browser identifier to a touch id, the other holds the
 * ids in use with their last points, which cancelAll needs to close open touches. _inBackground
 * silences touches, mouse buttons and moves, the wheel and keys while the page is hidden;
 * setBackground alone changes it.
 */
#include "engine/web/input/WebInput.h"

#include "engine/web/video/WebCanvas.h"

#include <cmath>
#include <emscripten.h>
#include <vector>

extern "C" {
void plume_web_input_start(const char* selector, void* input);
void plume_web_input_stop(const char* selector);
void plume_web_canvas_rect(const char* selector, double* out);
void plume_web_set_cursor(const char* selector, int cursor);
}

namespace plume {
namespace {

// Finger ids start one above this value, so the mouse and a finger can be down together without
// sharing an id.
constexpr int kMouseTouchId = 0;
// How far a wheel turns for one notch: browsers report pixels (about 100 a notch), lines (3) or
// pages; a touchpad's small steps add up to notches.
constexpr double kPixelsPerNotch = 100.0;
constexpr double kLinesPerNotch = 3.0;

struct KeyRow {
    const char* key; // KeyboardEvent.key, or its code for the keypad
    HostKey hostKey;
};

// keyDown takes the first row equal to either the event's key or its code. Letters stand in both
// cases because KeyboardEvent.key follows Shift and Caps Lock.
constexpr KeyRow kKeys[] = {
    {"+", HostKey::Plus},
    {"=", HostKey::Plus},
    {"NumpadAdd", HostKey::Plus},
    {"-", HostKey::Minus},
    {"NumpadSubtract", HostKey::Minus},
    {"p", HostKey::P},
    {"P", HostKey::P},
    {" ", HostKey::Space},
    {"Tab", HostKey::Tab},
    {"m", HostKey::M},
    {"M", HostKey::M},
};

// These values cross from the page script as plain ints, so a change here needs the same change
// there.
enum TouchPhaseCode { kTouchStart = 0, kTouchMove = 1, kTouchEnd = 2, kTouchCancel = 3 };
enum MouseCode { kMouseDown = 0, kMouseUp = 1, kMouseMove = 2, kMouseLeave = 3 };

} // namespace

WebInput::WebInput(WebCanvas& canvas, Size designSize, HostEventSink& sink)
    : _canvas(canvas), _designSize(designSize), _sink(sink) {
    // The page gets this raw pointer and hands it back with its events, so the object has to stay
    // at one address until the destructor's stop call.
    plume_web_input_start(_selector.c_str(), this);
}

WebInput::~WebInput() {
    plume_web_input_stop(_selector.c_str());
}

Letterbox WebInput::letterbox() const {
    return Letterbox::fit(_designSize, _canvas.pixelSize());
}

// The rectangle (left, top, width, height) is asked for on every call, so a moved or resized
// canvas leaves nothing stale. With left 10, width 400 and a buffer 800 pixels wide, clientX 110
// becomes (110 - 10) * 800 / 400 = 200.
Vec2 WebInput::toPixels(double clientX, double clientY) const {
    double rect[4] = {0.0, 0.0, 0.0, 0.0};
    plume_web_canvas_rect(_selector.c_str(), rect);
    const Size pixels = _canvas.pixelSize();
    if (rect[2] <= 0.0 || rect[3] <= 0.0) {
        return {};
    }
    return {static_cast<float>((clientX - rect[0]) * static_cast<double>(pixels.width) / rect[2]),
            static_cast<float>((clientY - rect[1]) * static_cast<double>(pixels.height) / rect[3])};
}

// A new finger takes the lowest id not in _fingerAt: with 1 and 3 down it gets 2. The caller must
// enter the id in _fingerAt straight away, or the next new finger would be given the same one.
int WebInput::fingerId(long identifier, bool create) {
    if (const auto it = _fingers.find(identifier); it != _fingers.end()) {
        return it->second;
    }
    if (!create) {
        return -1;
    }
    int id = kMouseTouchId + 1;
    while (_fingerAt.count(id) != 0) {
        ++id;
    }
    _fingers.emplace(identifier, id);
    return id;
}

void WebInput::touchChanged(int phase, long identifier, double clientX, double clientY) {
    if (_inBackground) {
        return;
    }
    const Vec2 pixels = toPixels(clientX, clientY);
    if (phase == kTouchStart) {
        // A start outside the picture is not recorded, so that finger's later moves and end get -1
        // from fingerId and are dropped. A repeated start for an identifier already down is
        // ignored, which keeps one Began for each touch.
        const auto point = letterbox().toDesign(pixels);
        if (!point || _fingers.count(identifier) != 0) {
            return;
        }
        const int id = fingerId(identifier, true);
        _fingerAt[id] = *point;
        _sink.touch(TouchPhase::Began, id, *point);
        return;
    }
    const int id = fingerId(identifier, false);
    if (id < 0) {
        return;
    }
    const Vec2 point = letterbox().toDesignUnbounded(pixels);
    if (phase == kTouchMove) {
        _fingerAt[id] = point;
        _sink.touch(TouchPhase::Moved, id, point);
    } else {
        // The finger leaves both maps before the sink is called, so a sink that leads back into
        // cancelAll does not cancel this touch a second time.
        _fingers.erase(identifier);
        _fingerAt.erase(id);
        _sink.touch(phase == kTouchEnd ? TouchPhase::Ended : TouchPhase::Cancelled, id, point);
    }
}

void WebInput::mouseButton(bool down, int button, double clientX, double clientY) {
    if (_inBackground || button != 0) {
        return;
    }
    const Vec2 pixels = toPixels(clientX, clientY);
    // _mouseDown becomes true only for a press inside the picture, so the release of a press made
    // in a bar sends no Ended.
    if (down && !_mouseDown) {
        if (const auto point = letterbox().toDesign(pixels)) {
            _mouseDown = true;
            _mousePoint = *point;
            _sink.touch(TouchPhase::Began, kMouseTouchId, _mousePoint);
        }
    } else if (!down && _mouseDown) {
        _mouseDown = false;
        _mousePoint = letterbox().toDesignUnbounded(pixels);
        _sink.touch(TouchPhase::Ended, kMouseTouchId, _mousePoint);
    }
}

void WebInput::mouseMoved(double clientX, double clientY) {
    if (_inBackground) {
        return;
    }
    const Vec2 pixels = toPixels(clientX, clientY);
    if (_mouseDown) {
        _mousePoint = letterbox().toDesignUnbounded(pixels);
        _sink.touch(TouchPhase::Moved, kMouseTouchId, _mousePoint);
    } else {
        _sink.pointerMoved(letterbox().toDesign(pixels));
    }
}

void WebInput::mouseLeft() {
    // During a drag the press is still open, so leaving the canvas is not reported; a release or
    // cancelAll ends it.
    if (!_mouseDown) {
        _sink.pointerLeft();
    }
}

void WebInput::wheel(double deltaY, int deltaMode) {
    if (_inBackground || !std::isfinite(deltaY)) {
        return;
    }
    // deltaMode: 0 pixels, 1 lines, 2 pages. Down the page (positive) is toward the player.
    const double perNotch = deltaMode == 0 ? kPixelsPerNotch : deltaMode == 1 ? kLinesPerNotch : 1.0;
    // Three steps of 40 pixels bring the rest to -0.4, -0.8 and -1.2; the third sends -1 and keeps
    // -0.2. The cast cuts toward zero, so both directions need a full notch.
    _wheelRest += -deltaY / perNotch;
    const int notches = static_cast<int>(_wheelRest);
    if (notches != 0) {
        _wheelRest -= notches;
        _sink.wheel(notches);
    }
}

bool WebInput::keyDown(const std::string& key, const std::string& code, bool repeat, bool modified) {
    if (modified) {
        return false;
    }
    const bool back = key == "Escape" || key == "GoBack" || key == "BrowserBack";
    const KeyRow* row = nullptr;
    for (const KeyRow& candidate : kKeys) {
        if (key == candidate.key || code == candidate.key) {
            row = &candidate;
            break;
        }
    }
    if (!back && !row) {
        return false;
    }
    // A repeated key, or one pressed in the background, is still claimed by returning true, but
    // the sink does not hear of it.
    if (!repeat && !_inBackground) {
        if (back) {
            _sink.backKey();
        } else {
            _sink.keyPressed(row->hostKey);
        }
    }
    return true;
}

void WebInput::focusLost() {
    cancelAll();
}

void WebInput::cancelAll() {
    if (_mouseDown) {
        _mouseDown = false;
        _sink.touch(TouchPhase::Cancelled, kMouseTouchId, _mousePoint);
    }
    // The open touches are copied because the maps are emptied before the sink is called; the loop
    // then does not depend on what the sink does to them.
    const std::vector<std::pair<int, Vec2>> open(_fingerAt.begin(), _fingerAt.end());
    _fingers.clear();
    _fingerAt.clear();
    for (const auto& [id, point] : open) {
        _sink.touch(TouchPhase::Cancelled, id, point);
    }
}

void WebInput::setBackground(bool background) {
    if (background == _inBackground) {
        return;
    }
    // Hiding can be reported by more than one page event, and the test above lets only the first
    // through. The cancels go out before enterBackground, so the sink has no open touch when it is
    // told.
    _inBackground = background;
    if (background) {
        cancelAll();
        _sink.enterBackground();
    } else {
        _sink.enterForeground();
    }
}

void WebInput::setCursor(HostCursor cursor) {
    if (cursor != _cursor) {
        _cursor = cursor;
        plume_web_set_cursor(_selector.c_str(), static_cast<int>(cursor));
    }
}

} // namespace plume

// The page's events arrive here from js/plume_web.js, one changed touch at a time.
extern "C" {
// JavaScript numbers are doubles, so the identifier arrives as one and is narrowed to the integer
// key of _fingers.
EMSCRIPTEN_KEEPALIVE void plume_web_on_touch(void* input, int phase, double identifier, double x, double y) {
    static_cast<plume::WebInput*>(input)->touchChanged(phase, static_cast<long>(identifier), x, y);
}
EMSCRIPTEN_KEEPALIVE void plume_web_on_mouse(void* input, int kind, int button, double x, double y) {
    auto* in = static_cast<plume::WebInput*>(input);
    switch (kind) {
    case plume::kMouseDown:
    case plume::kMouseUp:
        in->mouseButton(kind == plume::kMouseDown, button, x, y);
        break;
    case plume::kMouseMove:
        in->mouseMoved(x, y);
        break;
    default:
        in->mouseLeft();
        break;
    }
}
EMSCRIPTEN_KEEPALIVE void plume_web_on_wheel(void* input, double deltaY, int deltaMode) {
    static_cast<plume::WebInput*>(input)->wheel(deltaY, deltaMode);
}
EMSCRIPTEN_KEEPALIVE int plume_web_on_key(void* input, const char* key, const char* code, int repeat,
                                          int modified) {
    return static_cast<plume::WebInput*>(input)->keyDown(key, code, repeat != 0, modified != 0) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void plume_web_on_focus_lost(void* input) {
    static_cast<plume::WebInput*>(input)->focusLost();
}
EMSCRIPTEN_KEEPALIVE void plume_web_on_visibility(void* input, int hidden) {
    static_cast<plume::WebInput*>(input)->setBackground(hidden != 0);
}
}
