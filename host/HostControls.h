// HostControls.h -- a computer's own comfort on top of the touches a phone would send: hold to
// fire, keys and the wheel for the bottom bar, and the pointer's look. Both programs put it on top of
// their event pump (SDL's on the desktop, the page's in the browser); it needs neither.
//
// It stands between the event pump and the game: every event passes through to `game` unchanged,
// and what it adds travels the same road as a click. Keys and the wheel press the on-screen button a
// click would press, at the place the bar shows it (a touch that begins there and is lifted on the
// next frame), so the button's sound, refusals and animation are the game's own:
//   wheel up / + (or =)    the bet's plus button      wheel down / -   the bet's minus button
//   P or Space             the pause button           Tab              the cannon (weapon fan)
// These work on the hunting field while its bar is in place and nothing lies over it; over the open
// pause panel, P and Space press its continue button, so the key that paused resumes. Where the
// topmost panel has a scrolling list (the store's cards, the achievements), the wheel scrolls it
// instead, a quarter of the list's window a notch: up shows what comes before (the top, the first
// cards), down what comes after; it stops at the ends and waits while a finger drags the list. M switches
// all sound off or on anywhere, through the music and effect switches the settings show, and the
// switches are saved. The pointer is a crosshair over open sky (host/ScreenView) and the arrow
// elsewhere.
//
// Does not: give the game any key but the back key, or press anything the player could not click.
#pragma once

#include "engine/core/input/HostEventSink.h"
#include "host/HoldToFire.h"

#include <deque>
#include <optional>

namespace plume {
class ScrollView;
} // namespace plume

namespace plumewing {

class HostControls final : public plume::HostEventSink {
  public:
    // The touch id of a key's press (the mouse is 0, fingers 1 and up, input drivers 100 and up).
    static constexpr int kKeyTouchId = 99;
    // Wheel notches waiting for their press; a fast spin beyond this is not all kept.
    static constexpr std::size_t kMaxQueuedPresses = 4;

    explicit HostControls(plume::HostEventSink& game);

    // Once a frame while the game runs, before it is stepped: lifts a key's press, starts the next
    // queued one, and fires a held button's repeat when it is due.
    void frame();
    plume::HostCursor cursor() const;
    bool isHoldingFire() const { return _hold.isHolding(); }

    // HostEventSink
    void touch(plume::TouchPhase phase, int id, plume::Vec2 designPoint) override;
    void backKey() override;
    void enterBackground() override;
    void enterForeground() override;
    void quitRequested() override;
    void keyPressed(plume::HostKey key) override;
    void wheel(int notches) override;
    void pointerMoved(std::optional<plume::Vec2> designPoint) override;
    void pointerLeft() override;

  private:
    enum class Press { BetUp, BetDown, Pause, Cannon };

    void queue(Press press);
    void pressNext();
    static std::optional<plume::Vec2> placeOf(Press press);
    void liftPress();
    void scroll(plume::ScrollView& list, int notches);
    static void toggleSound();

    plume::HostEventSink& _game;
    HoldToFire _hold;
    std::deque<Press> _queued;
    std::optional<plume::Vec2> _pressedAt;
    bool _pressDrawn = false;
    std::optional<plume::Vec2> _pointer;
    // Where the wheel last sent a list, so that quick notches add up while it glides there. Only
    // compared, never followed: the list may be gone.
    const plume::ScrollView* _scrolled = nullptr;
    plume::Vec2 _scrolledTo;
};

} // namespace plumewing
