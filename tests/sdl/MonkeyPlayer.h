// MonkeyPlayer.h -- a seeded random player for the headless game, as a toddler or a flaky touch
// screen plays: taps anywhere (often where a button stands), fingers that never lift or lift without
// landing, moves far off the screen, two and three fingers at once, cancels mid-drag, a touch id used
// again while it is down, back key bursts, the desktop's keys and wheel, trips to the background,
// and restarts on the same folder (through the background, or as a kill), with frames stepped
// between them, some runs of them long.
//
// Its input takes the desktop program's road: the desktop controls first, then the engine's event
// dispatcher. Every step is kept and can be replayed, so a fault it finds becomes a fixed script
// (journal() prints the last steps as the code of one). The same seed plays the same steps.
#pragma once

#include "engine/core/base/Types.h"
#include "host/HostControls.h"
#include "support/GameHarness.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace plumewing::test {

class GameInvariants;

struct MonkeyStep {
    enum class Kind : std::uint8_t {
        Began,
        Moved,
        Ended,
        Cancelled,
        Back,
        Key, // value: a plume::HostKey
        Wheel,
        Background,
        Foreground,
        Restart, // through the background transition, which saves
        Kill,    // the process just ends
        Frames,
        // The platform side calls back (queued for the main thread, as it does): 0 a reward video
        // failed, 1 it was watched, 2 + 2 * (pack + 1) + ok a purchase of a gold pack ended.
        Platform,
    };
    Kind kind;
    int value = 0; // the touch id, key, wheel notches or frame count
    plume::Vec2 at{};
};

class MonkeyPlayer {
  public:
    // What it does between two runs of frames.
    enum class Gesture : std::uint8_t {
        Tap,
        TapButton,
        TapButtonThenBack,
        TapButtonThenAway, // to the background, a restart or a kill before the next frame
        Drag,
        BeganOnly,
        EndedOnly,
        MovedOnly,
        FarOutside,
        Fingers,
        TwoButtons, // two buttons pressed and let go in the same frame
        CancelMidDrag,
        ReusedId,
        BackBurst,
        Keys,
        Wheel,
        Background,
        Restart,
        Kill,
        Wait,
        // Onward, as a child who has seen it done: Start on the menu, the map in the window, the
        // tutorial's hand (or out of it), a burst of shots on the field.
        Onward,
        // A platform side that calls back when nobody asked, twice, or with a pack that is not sold.
        Platform,
    };

    MonkeyPlayer(GameHarness& game, std::uint32_t seed, GameInvariants* invariants = nullptr);
    ~MonkeyPlayer();
    MonkeyPlayer(const MonkeyPlayer&) = delete;
    MonkeyPlayer& operator=(const MonkeyPlayer&) = delete;

    // Random steps until `gameSeconds` of frames have passed, or a check has failed.
    void play(double gameSeconds);
    // The given steps, as they stand.
    void replay(std::span<const MonkeyStep> steps);
    void apply(const MonkeyStep& step);

    // Lifts every finger still down (cancelled, as the system does when the player puts the phone
    // down) and comes back from the background.
    void letGo();
    // n frames, as a step of the journal.
    void frames(int n) { apply({MonkeyStep::Kind::Frames, n}); }

    double gameSeconds() const { return static_cast<double>(_frames) / 60.0; }
    int restarts() const { return _restarts; }
    // The last `count` steps, one initialiser of a MonkeyStep table per line.
    std::string journal(std::size_t count = 80) const;

  private:
    using Kind = MonkeyStep::Kind;
    void gesture(Gesture g);
    void push(Kind kind, int value = 0, plume::Vec2 at = {});
    plume::Vec2 anywhere();
    plume::Vec2 farAway();
    plume::Vec2 nearButton();
    void tapAt(plume::Vec2 at);
    void onward();
    int anyId();
    int between(int low, int high);
    bool chance(double p);
    void afterGesture();
    // Frames as the desktop program runs them: its controls, then the game's step.
    void stepFrames(int n);
    void remakeControls();

    GameHarness& _game;
    GameInvariants* _invariants;
    std::mt19937 _random;
    // The game's side of the road the controls pass touches and keys down.
    std::unique_ptr<plume::HostEventSink> _road;
    std::unique_ptr<HostControls> _controls;
    std::map<int, plume::Vec2> _down;
    bool _background = false;
    std::int64_t _frames = 0;
    int _restarts = 0;
    std::deque<MonkeyStep> _journal;
};

} // namespace plumewing::test
