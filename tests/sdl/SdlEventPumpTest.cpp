// SDL's events as the engine hears them: touches in design points, the back key, the lifecycle.
#include "engine/sdl/input/SdlEventPump.h"

#include "engine/sdl/input/SdlSyntheticEvent.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plume {
namespace {

struct Heard final : SdlEventSink {
    struct TouchCall {
        TouchPhase phase;
        int id;
        Vec2 point;
    };
    void touch(TouchPhase phase, int id, Vec2 point) override { touches.push_back({phase, id, point}); }
    void backKey() override { log.push_back("back"); }
    void enterBackground() override { log.push_back("background"); }
    void enterForeground() override { log.push_back("foreground"); }
    void quitRequested() override { log.push_back("quit"); }
    std::vector<TouchCall> touches;
    std::vector<std::string> log;
};

using Kind = SdlSyntheticEvent::Kind;

SdlSyntheticEvent mouse(Kind kind, float x, float y, bool fromTouchScreen = false) {
    return {kind, x, y, 0, fromTouchScreen, false};
}
SdlSyntheticEvent finger(Kind kind, std::int64_t id, float x, float y) {
    return {kind, x, y, id, false, false};
}
SdlSyntheticEvent key(Kind kind, bool repeat = false) {
    return {kind, 0.f, 0.f, 0, false, repeat};
}
SdlSyntheticEvent event(Kind kind) {
    return {kind};
}

struct SdlEventPumpTest : ::testing::Test {
    // No window: positions are taken over a window the size of the design area.
    SdlEventPump pump{nullptr, Size{1136.f, 640.f}};
    Heard heard;
    void feed(const SdlSyntheticEvent& e) { e.feed(pump, heard); }
};

TEST_F(SdlEventPumpTest, TheMouseIsTouchZeroInDesignPoints) {
    feed(mouse(Kind::MouseMotion, 10, 10)); // no button: nothing
    feed(mouse(Kind::MouseDown, 100, 40));
    feed(mouse(Kind::MouseMotion, 120, 60));
    feed(mouse(Kind::MouseUp, 130, 640));
    ASSERT_EQ(heard.touches.size(), 3u);
    EXPECT_EQ(heard.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(heard.touches[0].id, 0);
    EXPECT_EQ(heard.touches[0].point, (Vec2{100.f, 600.f}));
    EXPECT_EQ(heard.touches[1].phase, TouchPhase::Moved);
    EXPECT_EQ(heard.touches[1].point, (Vec2{120.f, 580.f}));
    EXPECT_EQ(heard.touches[2].phase, TouchPhase::Ended);
    EXPECT_EQ(heard.touches[2].point, (Vec2{130.f, 0.f}));

    // Mouse events SDL makes up from a touch screen are not a second touch.
    feed(mouse(Kind::MouseDown, 5, 5, true));
    EXPECT_EQ(heard.touches.size(), 3u);
}

TEST_F(SdlEventPumpTest, EachFingerIsItsOwnTouchAndIdsAreReused) {
    feed(finger(Kind::FingerDown, 901, 0.5f, 0.25f));
    feed(finger(Kind::FingerDown, 902, 0.25f, 0.5f));
    feed(finger(Kind::FingerMotion, 902, 0.3f, 0.5f));
    feed(finger(Kind::FingerUp, 901, 0.5f, 0.25f));
    feed(finger(Kind::FingerDown, 903, 1.f, 1.f));
    feed(finger(Kind::FingerMotion, 777, 0.f, 0.f)); // never went down: ignored
    ASSERT_EQ(heard.touches.size(), 5u);
    EXPECT_EQ(heard.touches[0].id, 1);
    EXPECT_EQ(heard.touches[0].point, (Vec2{568.f, 480.f}));
    EXPECT_EQ(heard.touches[1].id, 2);
    EXPECT_EQ(heard.touches[2].id, 2);
    EXPECT_EQ(heard.touches[2].phase, TouchPhase::Moved);
    EXPECT_EQ(heard.touches[3].id, 1);
    EXPECT_EQ(heard.touches[3].phase, TouchPhase::Ended);
    EXPECT_EQ(heard.touches[4].id, 1); // the freed id
    EXPECT_EQ(heard.touches[4].point, (Vec2{1136.f, 0.f}));
}

TEST_F(SdlEventPumpTest, EscapeAndTheAndroidBackKeyAreTheBackKeyOncePerPress) {
    feed(key(Kind::EscapeKey));
    feed(key(Kind::EscapeKey, true));
    feed(key(Kind::AndroidBackKey));
    feed(key(Kind::LetterKey));
    EXPECT_EQ(heard.log, (std::vector<std::string>{"back", "back"}));
}

TEST_F(SdlEventPumpTest, LosingFocusCancelsOpenTouchesThenGoesToTheBackgroundOnce) {
    feed(mouse(Kind::MouseDown, 100, 100));
    feed(finger(Kind::FingerDown, 5, 0.5f, 0.5f));
    feed(event(Kind::FocusLost));
    feed(event(Kind::Minimized));
    ASSERT_EQ(heard.touches.size(), 4u);
    EXPECT_EQ(heard.touches[2].phase, TouchPhase::Cancelled);
    EXPECT_EQ(heard.touches[3].phase, TouchPhase::Cancelled);
    EXPECT_TRUE(pump.isInBackground());
    // The button's release after the cancel is not an end of anything.
    feed(mouse(Kind::MouseUp, 100, 100));
    feed(finger(Kind::FingerUp, 5, 0.5f, 0.5f));
    EXPECT_EQ(heard.touches.size(), 4u);

    feed(event(Kind::Restored));
    feed(event(Kind::FocusGained));
    feed(event(Kind::Quit));
    EXPECT_EQ(heard.log, (std::vector<std::string>{"background", "foreground", "quit"}));
}

} // namespace
} // namespace plume
