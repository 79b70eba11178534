/*
 * Turns a seed into touches, keys, wheel turns, platform callbacks, restarts and frame runs, and
 * plays them into a running game. play() picks weighted gestures, gesture() breaks each one into
 * steps through push(), and apply() is the one place where a step reaches the game, so random play
 * and replay() share the same path. Touches, keys and wheel turns go to the desktop controls,
 * which hand them on to GameRoad, while restarts and platform calls go straight to the game.
 * apply() also keeps the journal, the fingers thought to be down and the background flag, and
 * calls the invariants, if given, after each step.
 */
#include "MonkeyPlayer.h"

#include "GameInvariants.h"
#include "app/GameScene.h"
#include "app/RoomSelectScene.h"
#include "app/TutorialsScene.h"
#include "engine/core/app/Director.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/scene/MenuItem.h"
#include "host/ScreenView.h"
#include "menus/MenuLayer.h"
#include "support/TutorialPlayer.h"
#include "toolkit/PlatformHandler.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace plumewing::test {

namespace {

using plume::TouchPhase;
using plume::Vec2;

constexpr float kWidth = 1136.f;
constexpr float kHeight = 640.f;
// The mouse is touch 0, fingers 1 and up: a few ids, so that they meet again.
constexpr int kTouchIds = 5;
// Older steps fall off the front once the journal holds this many, so a long run can be printed
// back only as far as its last 400 steps.
constexpr std::size_t kJournalLength = 400;

// How often each gesture comes; a restart or a kill every few game minutes.
using G = MonkeyPlayer::Gesture;
// The weights are relative and sum to 154, so a weight of 1 comes about once in 154 gestures.
// play() adds them up itself, so an entry can be added or changed without touching any total.
constexpr std::array kGestures = {
    std::pair{G::Tap, 30},
    std::pair{G::TapButton, 30},
    std::pair{G::TapButtonThenBack, 6},
    std::pair{G::TapButtonThenAway, 3},
    std::pair{G::Drag, 8},
    std::pair{G::BeganOnly, 4},
    std::pair{G::EndedOnly, 4},
    std::pair{G::MovedOnly, 3},
    std::pair{G::FarOutside, 4},
    std::pair{G::Fingers, 6},
    std::pair{G::TwoButtons, 5},
    std::pair{G::CancelMidDrag, 4},
    std::pair{G::ReusedId, 3},
    std::pair{G::BackBurst, 7},
    std::pair{G::Keys, 8},
    std::pair{G::Wheel, 3},
    std::pair{G::Background, 3},
    std::pair{G::Restart, 1},
    std::pair{G::Kill, 1},
    std::pair{G::Wait, 5},
    std::pair{G::Onward, 14},
    std::pair{G::Platform, 2},
};

// Far off the design area, as a drag that leaves the window or a touch screen's stray reading does.
constexpr std::array kFarAway = {Vec2{-2000.f, 320.f}, Vec2{5000.f, -3000.f}, Vec2{568.f, 90000.f},
                                 Vec2{-1.e6f, -1.e6f}, Vec2{1.e7f, 4.e6f},    Vec2{0.f, -640.f}};

// The game's side of the road: touches to the engine's dispatcher, the back key and the background
// to the game, as the desktop program hands them on.
class GameRoad final : public plume::HostEventSink {
  public:
    explicit GameRoad(GameHarness& game) : _game(game) {}
    void touch(TouchPhase phase, int id, Vec2 point) override {
        const plume::TouchPoint touch{id, point};
        // The dispatcher is looked up for each touch and not kept, so this object holds nothing of
        // the engine across a restart. Each touch goes out as a batch of one, even when several
        // fingers act in the same frame.
        plume::Director::getInstance()->getEventDispatcher()->dispatchTouches(phase, {&touch, 1});
    }
    void backKey() override { _game.pressBack(); }
    void enterBackground() override { _game.enterBackground(); }
    void enterForeground() override { _game.enterForeground(); }
    // A quit request does not end the run; the player ends the game through its own Restart and
    // Kill steps.
    void quitRequested() override {}

  private:
    GameHarness& _game;
};

const char* kindName(MonkeyStep::Kind kind) {
    // Indexed by the enum's value, so the names must stand in the same order as MonkeyStep::Kind,
    // and a new kind needs its name at the same place.
    constexpr std::array kNames = {"Began", "Moved",  "Ended",      "Cancelled",  "Back",
                                   "Key",   "Wheel",  "Background", "Foreground", "Restart",
                                   "Kill",  "Frames", "Platform"};
    return kNames[static_cast<std::size_t>(kind)];
}

// Gives one initialiser such as {K::Began, 2, {568.0f, 320.0f}}, for a script that has K as a
// short name for the step kind. Coordinates are rounded to a tenth, so a pasted script may differ
// from the live run by that much.
std::string describe(const MonkeyStep& step) {
    char text[128];
    std::snprintf(text, sizeof text, "{K::%s, %d, {%.1ff, %.1ff}},", kindName(step.kind), step.value,
                  static_cast<double>(step.at.x), static_cast<double>(step.at.y));
    return text;
}

} // namespace

MonkeyPlayer::MonkeyPlayer(GameHarness& game, std::uint32_t seed, GameInvariants* invariants)
    : _game(game), _invariants(invariants), _random(seed), _road(std::make_unique<GameRoad>(game)) {
    remakeControls();
}

MonkeyPlayer::~MonkeyPlayer() = default;

// The new controls get the same road, which refers to the harness and not to one launch of the
// game, so it outlives restarts. Whatever the old controls remembered about fingers and keys goes
// with them.
void MonkeyPlayer::remakeControls() {
    _controls = std::make_unique<HostControls>(*_road);
}

// Both ends are included, and low must not exceed high. The distribution is made anew for each
// call, so the generator holds the only random state. The standard leaves the distributions'
// algorithms open, so a seed repeats its run with the same standard library, not necessarily with
// another.
int MonkeyPlayer::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(_random);
}

bool MonkeyPlayer::chance(double p) {
    return std::bernoulli_distribution(p)(_random);
}

int MonkeyPlayer::anyId() {
    return between(0, kTouchIds - 1);
}

// The braces fix the order of the two draws, x before y, so the same generator state gives the
// same point.
Vec2 MonkeyPlayer::anywhere() {
    // A little beyond the edges too: fingers land on the bezel's rim.
    return {std::uniform_real_distribution<float>(-20.f, kWidth + 20.f)(_random),
            std::uniform_real_distribution<float>(-20.f, kHeight + 20.f)(_random)};
}

Vec2 MonkeyPlayer::farAway() {
    return kFarAway[static_cast<std::size_t>(between(0, static_cast<int>(kFarAway.size()) - 1))];
}

// Picks one of the lit buttons evenly and lands up to 12 units off its place on each axis. With no
// scene or no lit button it falls back to anywhere(), so callers get a point in every case. How
// many numbers are drawn depends on what is on screen, so a change in the game also changes what a
// seed plays from there on.
Vec2 MonkeyPlayer::nearButton() {
    plume::Scene* scene = screen::running();
    if (scene == nullptr) {
        return anywhere();
    }
    const std::vector<plume::MenuItem*> lit = screen::litButtons(*scene);
    if (lit.empty()) {
        return anywhere();
    }
    const Vec2 at =
        screen::placeOf(*lit[static_cast<std::size_t>(between(0, static_cast<int>(lit.size()) - 1))]);
    return {at.x + static_cast<float>(between(-12, 12)), at.y + static_cast<float>(between(-12, 12))};
}

void MonkeyPlayer::push(Kind kind, int value, Vec2 at) {
    apply({kind, value, at});
}

void MonkeyPlayer::stepFrames(int n) {
    for (int i = 0; i < n; ++i) {
        // The controls run before the game's step, so whatever they send in their frame is there
        // for the game in the same one.
        _controls->frame();
        _game.stepFrames(1);
        ++_frames;
    }
}

void MonkeyPlayer::apply(const MonkeyStep& step) {
    // The step is recorded before it runs, so when it brings the game down or breaks a check, it
    // is the last one in the journal and in the trace.
    _journal.push_back(step);
    if (_journal.size() > kJournalLength) {
        _journal.pop_front();
    }
    static const bool trace = std::getenv("PLUMEWING_MONKEY_TRACE") != nullptr;
    if (trace) {
        std::cerr << "monkey: " << describe(step) << "\n";
    }
    int stepped = 0;
    switch (step.kind) {
    case Kind::Began:
        // Remembers where the finger landed, for letGo(). A second Began with the same id
        // overwrites the first place, and moves do not update it.
        _down[step.value] = step.at;
        _controls->touch(TouchPhase::Began, step.value, step.at);
        break;
    case Kind::Moved:
        _controls->touch(TouchPhase::Moved, step.value, step.at);
        break;
    case Kind::Ended:
    case Kind::Cancelled:
        // Erasing an id that is not down does nothing, so a lift without a landing still goes on
        // to the controls.
        _down.erase(step.value);
        _controls->touch(step.kind == Kind::Ended ? TouchPhase::Ended : TouchPhase::Cancelled, step.value,
                         step.at);
        break;
    case Kind::Back:
        _controls->backKey();
        break;
    case Kind::Key:
        _controls->keyPressed(static_cast<plume::HostKey>(step.value));
        break;
    case Kind::Wheel:
        _controls->wheel(step.value);
        break;
    case Kind::Background:
        // The flag lets a trip to the background through once, and its return once. A repeated
        // Background, or a Foreground with the game already in front, is journalled and checked
        // but not sent, which is why letGo() can push Foreground without asking.
        if (!_background) {
            _background = true;
            _controls->enterBackground();
        }
        break;
    case Kind::Foreground:
        if (_background) {
            _background = false;
            _controls->enterForeground();
        }
        break;
    case Kind::Restart:
    case Kind::Kill: {
        const bool background = step.kind == Kind::Restart;
        // The three invariant calls frame the restart: before the shutdown, while no game runs,
        // and after the new launch with fresh controls. The order matters, since each one gets to
        // see a different state.
        if (_invariants) {
            _invariants->beforeRestart(background);
        }
        // A new process: no finger is down, the window is in front, the controls start afresh.
        _down.clear();
        _background = false;
        _game.shutdown(background);
        if (_invariants) {
            _invariants->betweenStarts();
        }
        _game.launch();
        remakeControls();
        ++_restarts;
        if (_invariants) {
            _invariants->afterRestart();
        }
        break;
    }
    case Kind::Frames:
        stepFrames(step.value);
        stepped = step.value;
        break;
    case Kind::Platform:
        // From 2 up the value packs two things: 7 gives (7 - 2) % 2 = 1, a purchase that
        // succeeded, and (7 - 2) / 2 - 1 = 1, pack 1. Values 2 and 3 give pack -1.
        if (step.value < 2) {
            Java_com_qvzt_kwlibs_KWPlatformHandler_rewardAdHandle(nullptr, nullptr,
                                                                  static_cast<unsigned char>(step.value));
        } else {
            Java_com_qvzt_kwlibs_KWPlatformHandler_purchaseEndHandle(
                nullptr, nullptr, static_cast<unsigned char>((step.value - 2) % 2), (step.value - 2) / 2 - 1);
        }
        break;
    }
    // Runs after every kind of step; stepped stays 0 for all but Frames, so the checks can tell an
    // input from time passing.
    if (_invariants) {
        _invariants->checkStep(_background, stepped);
    }
}

void MonkeyPlayer::replay(std::span<const MonkeyStep> steps) {
    for (const MonkeyStep& step : steps) {
        apply(step);
        // Stops right after the step that failed, so the journal ends with it. play() looks only
        // between rounds, so there the rest of the gesture and its frames still follow.
        if (_invariants && _invariants->failed()) {
            return;
        }
    }
}

void MonkeyPlayer::letGo() {
    // Works on a copy, because each Cancelled step erases its id from _down while the loop runs.
    const std::map<int, Vec2> down = _down;
    for (const auto& [id, at] : down) {
        push(Kind::Cancelled, id, at);
    }
    push(Kind::Foreground);
}

void MonkeyPlayer::play(double seconds) {
    int total = 0;
    for (const auto& [gesture, weight] : kGestures) {
        total += weight;
    }
    // The time counts from the player's construction, not from this call: after play(60), a second
    // play(60) returns at once and play(120) adds a minute.
    while (gameSeconds() < seconds && !(_invariants && _invariants->failed())) {
        int pick = between(0, total - 1);
        for (const auto& [g, weight] : kGestures) {
            // Walks the table, taking off each weight passed. A pick of 62 becomes 32 after Tap
            // and 2 after TapButton, which is below 6, so TapButtonThenBack is played.
            if (pick < weight) {
                gesture(g);
                break;
            }
            pick -= weight;
        }
        afterGesture();
    }
}

// Each round ends here with at least one frame, so play() moves towards its time limit even when
// the gesture itself stepped none.
void MonkeyPlayer::afterGesture() {
    // Mostly a few frames, sometimes a second or two, now and then ten seconds of nothing.
    const int roll = between(0, 99);
    push(Kind::Frames, roll < 70 ? between(1, 6) : roll < 95 ? between(7, 120) : between(121, 600));
}

void MonkeyPlayer::gesture(Gesture g) {
    switch (g) {
    case Gesture::Tap:
    case Gesture::TapButton:
    case Gesture::TapButtonThenBack:
    case Gesture::TapButtonThenAway: {
        const Vec2 at = g == Gesture::Tap ? anywhere() : nearButton();
        const int id = anyId();
        push(Kind::Began, id, at);
        // Zero frames is a valid step, and then the press and the lift fall within the same frame.
        push(Kind::Frames, between(0, 3));
        push(Kind::Ended, id, at);
        if (g == Gesture::TapButtonThenBack) {
            for (int n = between(1, 3); n > 0; --n) {
                push(Kind::Frames, between(0, 2));
                push(Kind::Back);
            }
        }
        if (g == Gesture::TapButtonThenAway) {
            push(Kind::Frames, between(0, 1));
            const int away = between(0, 2);
            if (away == 0) {
                push(Kind::Background);
                push(Kind::Frames, between(1, 30));
                push(Kind::Foreground);
            } else {
                push(away == 1 ? Kind::Restart : Kind::Kill);
            }
        }
        break;
    }
    case Gesture::Drag:
    case Gesture::CancelMidDrag: {
        const int id = anyId();
        Vec2 at = chance(0.5) ? nearButton() : anywhere();
        push(Kind::Began, id, at);
        for (int n = between(1, 8); n > 0; --n) {
            // About one move in seven leaps far off the screen. The last point is kept, so the
            // finger is lifted or cancelled where it last moved.
            at = chance(0.15) ? farAway() : anywhere();
            push(Kind::Frames, between(0, 2));
            push(Kind::Moved, id, at);
        }
        push(Kind::Frames, 1);
        push(g == Gesture::Drag ? Kind::Ended : Kind::Cancelled, id, at);
        break;
    }
    case Gesture::BeganOnly:
        push(Kind::Began, anyId(), chance(0.5) ? nearButton() : anywhere());
        break;
    case Gesture::EndedOnly:
        push(Kind::Ended, anyId(), chance(0.5) ? nearButton() : anywhere());
        break;
    case Gesture::MovedOnly:
        push(Kind::Moved, anyId(), anywhere());
        break;
    case Gesture::FarOutside: {
        const int id = anyId();
        push(Kind::Began, id, chance(0.5) ? farAway() : anywhere());
        push(Kind::Moved, id, farAway());
        push(Kind::Frames, between(0, 2));
        push(Kind::Ended, id, farAway());
        break;
    }
    case Gesture::Fingers: {
        const int count = between(2, 3);
        // Keeps the ids in a row within range: three fingers start at 0, 1 or 2, so the highest id
        // is 4.
        const int first = between(0, kTouchIds - count);
        for (int f = 0; f < count; ++f) {
            push(Kind::Began, first + f, chance(0.5) ? nearButton() : anywhere());
            if (chance(0.3)) {
                push(Kind::Frames, 1);
            }
        }
        for (int f = 0; f < count; ++f) {
            push(Kind::Moved, first + f, anywhere());
        }
        push(Kind::Frames, between(1, 4));
        for (int f = count - 1; f >= 0; --f) {
            // The random shift can lift one finger twice and leave another down. With two fingers,
            // f = 1 shifted by 1 gives the first id, and f = 0 unshifted gives it again, so the
            // second stays down for later gestures to meet.
            const int id = first + (f + between(0, count - 1)) % count;
            push(chance(0.2) ? Kind::Cancelled : Kind::Ended, id, anywhere());
        }
        break;
    }
    case Gesture::TwoButtons: {
        const int first = between(0, kTouchIds - 2);
        const Vec2 a = nearButton();
        const Vec2 b = nearButton();
        push(Kind::Began, first, a);
        push(Kind::Began, first + 1, b);
        push(Kind::Frames, between(0, 2));
        // Chooses which finger lifts last; each is lifted at the point where it landed. At 0 the
        // second finger goes up first, at 1 the first one does. Both points are drawn separately,
        // so they may fall on the same button.
        const int lastUp = between(0, 1);
        push(Kind::Ended, first + 1 - lastUp, lastUp == 0 ? b : a);
        push(Kind::Ended, first + lastUp, lastUp == 0 ? a : b);
        break;
    }
    case Gesture::ReusedId: {
        const int id = anyId();
        push(Kind::Began, id, nearButton());
        push(Kind::Frames, between(0, 2));
        push(Kind::Began, id, anywhere());
        push(Kind::Frames, between(0, 2));
        push(Kind::Ended, id, anywhere());
        break;
    }
    case Gesture::BackBurst:
        for (int n = between(1, 8); n > 0; --n) {
            push(Kind::Back);
            if (chance(0.5)) {
                push(Kind::Frames, between(1, 20));
            }
        }
        break;
    case Gesture::Keys:
        for (int n = between(1, 4); n > 0; --n) {
            push(Kind::Key, between(0, static_cast<int>(plume::HostKey::M)));
            push(Kind::Frames, between(0, 3));
        }
        break;
    case Gesture::Wheel:
        push(Kind::Wheel, chance(0.5) ? between(1, 6) : -between(1, 6));
        break;
    case Gesture::Background:
        push(Kind::Background);
        push(Kind::Frames, between(1, 120));
        // A stray key or touch while away: the desktop's window still hears the keyboard and a
        // click that brings it back.
        if (chance(0.2)) {
            push(Kind::Back);
        }
        if (chance(0.2)) {
            tapAt(nearButton());
        }
        push(Kind::Foreground);
        break;
    case Gesture::Restart:
        push(Kind::Restart);
        break;
    case Gesture::Kill:
        push(Kind::Kill);
        break;
    case Gesture::Wait:
        push(Kind::Frames, between(60, 900));
        break;
    case Gesture::Onward:
        onward();
        break;
    case Gesture::Platform:
        for (int n = between(1, 2); n > 0; --n) {
            // Draws 0 to 18: two reward results, then purchases for packs -1 to 7, with pack 7
            // coming only as a failed one. Zero frames may follow, so two callbacks can arrive
            // before the same frame.
            push(Kind::Platform, between(0, 2 + 2 * 8));
            push(Kind::Frames, between(0, 2));
        }
        break;
    }
}

void MonkeyPlayer::tapAt(Vec2 at) {
    const int id = anyId();
    push(Kind::Began, id, at);
    push(Kind::Frames, 1);
    push(Kind::Ended, id, at);
}

// Picks its move by the scene that is running. A null scene fails each cast and falls through to
// the menu check, and on a screen it does not know it pushes no step, leaving the round to its
// frames.
void MonkeyPlayer::onward() {
    plume::Scene* scene = screen::running();
    if (dynamic_cast<GameScene*>(scene) != nullptr) {
        for (int n = between(3, 12); n > 0; --n) {
            tapAt({static_cast<float>(between(40, 1096)), static_cast<float>(between(200, 600))});
            push(Kind::Frames, between(1, 10));
        }
    } else if (dynamic_cast<TutorialsScene*>(scene) != nullptr) {
        // Mostly where the hand points (a tap, or a drag from there as the areas ask), now and then
        // out of it.
        const Vec2 hand = TutorialPlayer(_game).handPoint();
        // Of 100 rolls, 65 tap the hand's point, 20 drag from it and 15 press back. The drag takes
        // six even moves, one frame apart, and its last one, at 6 / 6, lands exactly where the
        // finger is then lifted.
        const int roll = between(0, 99);
        if (roll < 65) {
            tapAt(hand);
        } else if (roll < 85) {
            const int id = anyId();
            push(Kind::Began, id, hand);
            for (int n = 1; n <= 6; ++n) {
                push(Kind::Frames, 1);
                push(Kind::Moved, id, Vec2::lerp(hand, {568.f, 420.f}, static_cast<float>(n) / 6.f));
            }
            push(Kind::Ended, id, {568.f, 420.f});
        } else {
            push(Kind::Back);
        }
    } else if (dynamic_cast<RoomSelectScene*>(scene) != nullptr) {
        tapAt({kWidth / 2.f, kHeight / 2.f});
    } else if (auto* menu = screen::overlay<MenuLayer>()) {
        if (plume::MenuItem* start = screen::buttonReading(*menu, screen::textOf("btn_start_str"))) {
            tapAt(screen::placeOf(*start));
        }
    }
}

std::string MonkeyPlayer::journal(std::size_t count) const {
    std::ostringstream out;
    // Compares before subtracting, since the sizes are unsigned: 400 steps with a count of 80
    // start at 320, and 10 steps start at 0 instead of wrapping round.
    const std::size_t from = _journal.size() > count ? _journal.size() - count : 0;
    for (std::size_t i = from; i < _journal.size(); ++i) {
        out << "    " << describe(_journal[i]) << "\n";
    }
    return out.str();
}

} // namespace plumewing::test
