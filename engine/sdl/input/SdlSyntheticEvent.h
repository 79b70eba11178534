// SdlSyntheticEvent.h -- made-up input handed to the event pump as if SDL had delivered it.
//
// Tests (and any future input replay) describe events in plain values here; the SDL event itself is
// built inside the backend, so nothing outside engine/sdl needs SDL's headers to drive the pump.
// Positions are window pixels for the mouse and 0..1 of the window for fingers, as SDL gives them.
#pragma once

#include <cstdint>

namespace plume {

class SdlEventPump;
class HostEventSink;

struct SdlSyntheticEvent {
    enum class Kind : std::uint8_t {
        MouseDown,
        MouseUp,
        MouseMotion,
        FingerDown,
        FingerMotion,
        FingerUp,
        EscapeKey,
        AndroidBackKey,
        LetterKey, // any key without a meaning to the game
        PlusKey,
        EqualsKey, // the key + shares
        MinusKey,
        PKey,
        SpaceKey,
        TabKey,
        MKey,
        Wheel, // `y` notches, positive up
        PointerLeft,
        FocusLost,
        FocusGained,
        Minimized,
        Restored,
        Quit,
    };

    Kind kind = Kind::Quit;
    float x = 0.f;
    float y = 0.f;
    std::int64_t fingerId = 0;
    bool fromTouchScreen = false; // a mouse event SDL made up from a finger
    bool repeat = false;          // a key held down

    // Hands the event to `pump`, exactly as SDL's own would be.
    void feed(SdlEventPump& pump, HostEventSink& sink) const;
};

} // namespace plume
