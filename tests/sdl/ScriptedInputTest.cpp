// Scripted taps and back-key presses: when each fires, and that a tap is a finger down for one frame.
#include "desktop/ScriptedInput.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plumewing {
namespace {

// Plays scripts of taps and back presses into a recorder that turns each call into text, so a
// whole run is compared as one list of strings. run() steps the script by a fixed sixtieth of a
// second and sets the recorder's frame number before each step, which ties every call to its
// frame.
constexpr float kFrame = 1.f / 60.f;

// Writes each call as "frame: began 84,50", "frame: ended 84,50" or "frame: back".
struct RecordingInput final : TouchInput {
    void touchBegan(int id, plume::Vec2 p) override { note("began", id, p); }
    void touchMoved(int id, plume::Vec2 p) override { note("moved", id, p); }
    void touchEnded(int id, plume::Vec2 p) override { note("ended", id, p); }
    void backKey() override { calls.push_back(std::to_string(frame) + ": back"); }
    void note(const char* what, int id, plume::Vec2 p) {
        EXPECT_GE(id, InputDriver::kFirstTouchId) << "a driver's touch ids start at kFirstTouchId";
        // The casts cut off fractions, so cases should use whole coordinates.
        calls.push_back(std::to_string(frame) + ": " + what + " " + std::to_string(static_cast<int>(p.x)) +
                        "," + std::to_string(static_cast<int>(p.y)));
    }
    int frame = 0;
    std::vector<std::string> calls;
};

std::vector<std::string> run(std::vector<ScriptedStep> steps, int frames) {
    ScriptedInput script(std::move(steps));
    RecordingInput input;
    // Counting starts at 1, so the number is also the sixtieths passed once that step is done:
    // 0.05 s falls on frame 3, 0.1 s on frame 6 and 1 s on frame 60.
    for (input.frame = 1; input.frame <= frames; ++input.frame) {
        script.frame(kFrame, input);
    }
    return input.calls;
}

TEST(ScriptedInputTest, StepsFireOnTheirFrameInTimeOrderAndATapLiftsOnTheNextFrame) {
    struct Case {
        const char* name;
        std::vector<ScriptedStep> steps;
        std::vector<std::string> calls;
    };
    // With three steps at second 0, the first tap begins on frame 1. Frame 2 lifts it and only
    // then sends the back key, and the second tap waits for frame 3.
    const Case cases[] = {
        {"a tap at one second", {{1.0, false, 84.f, 50.f}}, {"60: began 84,50", "61: ended 84,50"}},
        {"given out of order",
         {{0.1, true}, {0.05, false, 10.f, 20.f}},
         {"3: began 10,20", "4: ended 10,20", "6: back"}},
        {"at the same second: one a frame, in the order given",
         {{0.0, false, 1.f, 2.f}, {0.0, true}, {0.0, false, 3.f, 4.f}},
         {"1: began 1,2", "2: ended 1,2", "2: back", "3: began 3,4", "4: ended 3,4"}},
        {"after the run's end: never", {{5.0, true}}, {}},
    };
    // Ninety frames are 1.5 s: enough for the lift on frame 61, too short for the step at 5 s.
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.steps, 90), c.calls) << c.name;
    }
}

} // namespace
} // namespace plumewing
