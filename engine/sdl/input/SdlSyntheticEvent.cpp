/*
 * Turns a plain description of one input into an SDL_Event and passes it straight to the pump's
 * handle, so SDL's own queue takes no part. A switch on the kind chooses a small builder, which
 * starts from a zeroed event and fills in just the fields that kind needs. Nothing is remembered
 * between calls, so a press and its release are two events the caller feeds in order.
 */
#include "engine/sdl/input/SdlSyntheticEvent.h"

#include "engine/sdl/input/SdlEventPump.h"

#include <SDL.h>

namespace plume {

namespace {

SDL_Event mouseButton(Uint32 type, const SdlSyntheticEvent& e) {
    SDL_Event out{};
    out.type = type;
    out.button.button = SDL_BUTTON_LEFT;
    // SDL marks the mouse events it derives from touches with this id, and the pump tells them
    // from a real mouse by it.
    out.button.which = e.fromTouchScreen ? SDL_TOUCH_MOUSEID : 0;
    // SDL's mouse positions are whole numbers, so the fraction is cut off: 10.7 arrives as 10.
    out.button.x = static_cast<Sint32>(e.x);
    out.button.y = static_cast<Sint32>(e.y);
    return out;
}

SDL_Event finger(Uint32 type, const SdlSyntheticEvent& e) {
    SDL_Event out{};
    out.type = type;
    out.tfinger.fingerId = static_cast<SDL_FingerID>(e.fingerId);
    // Finger positions stay floats; cut to whole numbers, nearly every place in 0..1 would become
    // 0.
    out.tfinger.x = e.x;
    out.tfinger.y = e.y;
    return out;
}

// Makes presses only, with no modifiers held and no scancode, so a reader has to go by the key
// symbol.
SDL_Event key(SDL_Keycode code, const SdlSyntheticEvent& e) {
    SDL_Event out{};
    out.type = SDL_KEYDOWN;
    out.key.keysym.sym = code;
    out.key.repeat = e.repeat ? 1 : 0;
    return out;
}

SDL_Event window(SDL_WindowEventID id) {
    SDL_Event out{};
    out.type = SDL_WINDOWEVENT;
    out.window.event = static_cast<Uint8>(id);
    return out;
}

SDL_Event toSdl(const SdlSyntheticEvent& e) {
    using Kind = SdlSyntheticEvent::Kind;
    switch (e.kind) {
    case Kind::MouseDown:
        return mouseButton(SDL_MOUSEBUTTONDOWN, e);
    case Kind::MouseUp:
        return mouseButton(SDL_MOUSEBUTTONUP, e);
    case Kind::MouseMotion: {
        SDL_Event out{};
        out.type = SDL_MOUSEMOTION;
        out.motion.which = e.fromTouchScreen ? SDL_TOUCH_MOUSEID : 0;
        out.motion.x = static_cast<Sint32>(e.x);
        out.motion.y = static_cast<Sint32>(e.y);
        return out;
    }
    case Kind::FingerDown:
        return finger(SDL_FINGERDOWN, e);
    case Kind::FingerMotion:
        return finger(SDL_FINGERMOTION, e);
    case Kind::FingerUp:
        return finger(SDL_FINGERUP, e);
    case Kind::EscapeKey:
        return key(SDLK_ESCAPE, e);
    case Kind::AndroidBackKey:
        return key(SDLK_AC_BACK, e);
    case Kind::LetterKey:
        return key(SDLK_a, e);
    case Kind::PlusKey:
        return key(SDLK_KP_PLUS, e);
    case Kind::EqualsKey:
        return key(SDLK_EQUALS, e);
    case Kind::MinusKey:
        return key(SDLK_MINUS, e);
    case Kind::PKey:
        return key(SDLK_p, e);
    case Kind::SpaceKey:
        return key(SDLK_SPACE, e);
    case Kind::TabKey:
        return key(SDLK_TAB, e);
    case Kind::MKey:
        return key(SDLK_m, e);
    case Kind::Wheel: {
        SDL_Event out{};
        out.type = SDL_MOUSEWHEEL;
        // Part notches are cut towards zero: 1.5 scrolls 1 and -0.5 scrolls 0.
        out.wheel.y = static_cast<Sint32>(e.y);
        out.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        return out;
    }
    case Kind::PointerLeft:
        return window(SDL_WINDOWEVENT_LEAVE);
    case Kind::FocusLost:
        return window(SDL_WINDOWEVENT_FOCUS_LOST);
    case Kind::FocusGained:
        return window(SDL_WINDOWEVENT_FOCUS_GAINED);
    case Kind::Minimized:
        return window(SDL_WINDOWEVENT_MINIMIZED);
    case Kind::Restored:
        return window(SDL_WINDOWEVENT_RESTORED);
    // Leaves the switch so that every path ends in a return; a kind outside the enum also becomes
    // a quit.
    case Kind::Quit:
        break;
    }
    SDL_Event out{};
    out.type = SDL_QUIT;
    return out;
}

} // namespace

void SdlSyntheticEvent::feed(SdlEventPump& pump, HostEventSink& sink) const {
    pump.handle(toSdl(*this), sink);
}

} // namespace plume
