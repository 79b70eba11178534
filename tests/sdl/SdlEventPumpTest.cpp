// SDL's events as the engine hears them: touches in design points, the back key, the lifecycle.
#include "engine/sdl/input/SdlEventPump.h"

#include "engine/sdl/input/SdlSyntheticEvent.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace plume {
namespace {

// Drives an event pump with made-up SDL events and checks which engine calls come out. Small
// builders fill in an event, the fixture's feed passes it through the pump, and this sink records
// the calls: touches in one list, back key, lifecycle and quit in another. The first fixture maps
// a window the size of the design area; the parameterised one repeats the position checks over
// letterboxed and high-DPI windows. Pump and sink are new for each test, but within a test the
// record keeps growing, so counts include all earlier events.
struct Heard final : HostEventSink {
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
    // The values follow the event's field order: kind, x, y, finger id, from a touch screen, key
    // repeat.
    return {kind, x, y, 0, fromTouchScreen, false};
}
// Unlike the mouse's window units, x and y are shares of the window, with 0.25 in y being a
// quarter of the way down.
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
    // Window y grows downwards and design y upwards, so the bottom edge at 640 becomes 640 - 640 =
    // 0, just as the press at 40 becomes 600.
    feed(mouse(Kind::MouseUp, 130, 640));
    // An assertion that stops the test, since the lines after it index into the list.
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
    // Finger 901 has gone up and freed touch id 1 while 902 still holds 2, so 903 gets 1. Ids for
    // fingers start at 1 because 0 is the mouse's.
    feed(finger(Kind::FingerDown, 903, 1.f, 1.f));
    feed(finger(Kind::FingerMotion, 777, 0.f, 0.f)); // never went down: ignored
    ASSERT_EQ(heard.touches.size(), 5u);
    EXPECT_EQ(heard.touches[0].id, 1);
    // 0.5 x 1136 = 568 across, and (1 - 0.25) x 640 = 480 up from the bottom.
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
    // Two entries from four key events: the held key's repeat and the letter add none.
    EXPECT_EQ(heard.log, (std::vector<std::string>{"back", "back"}));
}

TEST_F(SdlEventPumpTest, LosingFocusCancelsOpenTouchesThenGoesToTheBackgroundOnce) {
    feed(mouse(Kind::MouseDown, 100, 100));
    feed(finger(Kind::FingerDown, 5, 0.5f, 0.5f));
    feed(event(Kind::FocusLost));
    // Minimising often follows the loss of focus; the pump is already in the background, so
    // neither a second "background" nor more cancels may come.
    feed(event(Kind::Minimized));
    ASSERT_EQ(heard.touches.size(), 4u);
    EXPECT_EQ(heard.touches[2].phase, TouchPhase::Cancelled);
    EXPECT_EQ(heard.touches[3].phase, TouchPhase::Cancelled);
    EXPECT_TRUE(pump.isInBackground());
    // The button's release after the cancel is not an end of anything.
    feed(mouse(Kind::MouseUp, 100, 100));
    feed(finger(Kind::FingerUp, 5, 0.5f, 0.5f));
    EXPECT_EQ(heard.touches.size(), 4u);

    // Both events report the return, yet the log below holds a single "foreground".
    feed(event(Kind::Restored));
    feed(event(Kind::FocusGained));
    feed(event(Kind::Quit));
    EXPECT_EQ(heard.log, (std::vector<std::string>{"background", "foreground", "quit"}));
}

// Windows of other shapes and densities: positions go through the same letterbox the picture is
// drawn into.
struct Window {
    const char* name;
    Size window;  // in window units, as mouse positions are
    Size pixels;  // real pixels (twice the units on a high-DPI screen)
    Rect picture; // where the picture sits, in window units
};

// The picture's size and offset fall on whole pixels. For "tall", 640 x 900 / 1136 is about 507,
// leaving 193 for two bars and an offset of 96. At twice the density the height is 1014 of 1400
// pixels, so the offset is 193 pixels, or 96.5 units.
constexpr Window kWindows[] = {
    {"design", {1136.f, 640.f}, {1136.f, 640.f}, {0.f, 0.f, 1136.f, 640.f}},
    {"larger", {1704.f, 960.f}, {1704.f, 960.f}, {0.f, 0.f, 1704.f, 960.f}},
    {"tall", {900.f, 700.f}, {900.f, 700.f}, {0.f, 96.f, 900.f, 507.f}},
    {"wide", {2560.f, 1080.f}, {2560.f, 1080.f}, {321.f, 0.f, 1917.f, 1080.f}},
    {"tall on high DPI", {900.f, 700.f}, {1800.f, 1400.f}, {0.f, 96.5f, 900.f, 507.f}},
};

// GoogleTest finds this by the argument's type and names the window in failures instead of dumping
// the struct's bytes.
void PrintTo(const Window& w, std::ostream* os) {
    *os << w.name;
}

class SdlEventPumpWindowTest : public ::testing::TestWithParam<Window> {
  protected:
    SdlEventPump pump{SdlOutputSize{GetParam().window, GetParam().pixels}, Size{1136.f, 640.f}};
    Heard heard;
    void feed(const SdlSyntheticEvent& e) { e.feed(pump, heard); }
    // A finger at a window position (fingers come as 0..1 of the window).
    void fingerAt(Kind kind, std::int64_t id, Vec2 at) {
        feed(finger(kind, id, at.x / GetParam().window.width, at.y / GetParam().window.height));
    }
    Vec2 lastPoint() const { return heard.touches.back().point; }
};

TEST_P(SdlEventPumpWindowTest, TheCentreIsTheDesignCentreAndTheCornersAreTheDesignCorners) {
    const Window& w = GetParam();
    // One window unit in design points: mouse positions come in whole units.
    const float unit = 1136.f / w.picture.size.width;
    feed(mouse(Kind::MouseDown, w.window.width / 2.f, w.window.height / 2.f));
    ASSERT_EQ(heard.touches.size(), 1u);
    EXPECT_NEAR(lastPoint().x, 568.f, unit);
    EXPECT_NEAR(lastPoint().y, 320.f, unit);
    feed(mouse(Kind::MouseUp, w.window.width / 2.f, w.window.height / 2.f));

    struct Corner {
        Vec2 window;
        Vec2 design;
    };
    const Corner corners[] = {
        {{w.picture.getMinX(), w.picture.getMaxY()}, {0.f, 0.f}},
        {{w.picture.getMaxX(), w.picture.getMinY()}, {1136.f, 640.f}},
        {{w.picture.getMinX(), w.picture.getMinY()}, {0.f, 640.f}},
        {{w.picture.getMaxX(), w.picture.getMaxY()}, {1136.f, 0.f}},
    };
    for (const Corner& corner : corners) {
        fingerAt(Kind::FingerDown, 7, corner.window);
        // A refused press would leave the previous release as the last touch, so the phase is
        // checked before its point is trusted.
        ASSERT_EQ(heard.touches.back().phase, TouchPhase::Began);
        EXPECT_NEAR(lastPoint().x, corner.design.x, 0.01f);
        EXPECT_NEAR(lastPoint().y, corner.design.y, 0.01f);
        fingerAt(Kind::FingerUp, 7, corner.window);
    }
}

// Windows of another shape than the design's.
using SdlEventPumpBarsTest = SdlEventPumpWindowTest;

TEST_P(SdlEventPumpBarsTest, APressInABarReachesNothingAndADragOutOfThePictureGoesOnPastItsEdge) {
    const Window& w = GetParam();
    // Only one pair of sides has bars: left and right when the picture starts at x above 0,
    // otherwise top and bottom.
    const bool barsBeside = w.picture.getMinX() > 0.f;
    // One unit into each bar, away from the picture.
    const Vec2 inBars[] = {
        barsBeside ? Vec2{w.picture.getMinX() - 1.f, w.window.height / 2.f}
                   : Vec2{w.window.width / 2.f, w.picture.getMinY() - 1.f},
        barsBeside ? Vec2{w.picture.getMaxX() + 1.f, w.window.height / 2.f}
                   : Vec2{w.window.width / 2.f, w.picture.getMaxY() + 1.f},
    };
    for (const Vec2 at : inBars) {
        feed(mouse(Kind::MouseDown, at.x, at.y));
        // The press decides: moving into the picture afterwards must not begin a touch.
        feed(mouse(Kind::MouseMotion, w.window.width / 2.f, w.window.height / 2.f));
        feed(mouse(Kind::MouseUp, w.window.width / 2.f, w.window.height / 2.f));
        fingerAt(Kind::FingerDown, 3, at);
        fingerAt(Kind::FingerMotion, 3, {w.window.width / 2.f, w.window.height / 2.f});
        fingerAt(Kind::FingerUp, 3, at);
    }
    EXPECT_TRUE(heard.touches.empty());

    // Pressed in the picture and dragged into a bar: the touch is the game's to the end.
    feed(mouse(Kind::MouseDown, w.window.width / 2.f, w.window.height / 2.f));
    feed(mouse(Kind::MouseUp, inBars[0].x, inBars[0].y));
    ASSERT_EQ(heard.touches.size(), 2u);
    EXPECT_EQ(heard.touches[1].phase, TouchPhase::Ended);
    // The first bar is the left or the top one, so the release lands just below x = 0 or just
    // above y = 640. On "wide", x is (320 - 321) x 1136 / 1917, about -0.59.
    EXPECT_TRUE(lastPoint().x < 0.f || lastPoint().y > 640.f) << lastPoint().x << ", " << lastPoint().y;
}

TEST(SdlEventPumpEmptyWindowTest, AWindowWithNoPixelsTakesNoPresses) {
    // With a size of zero there is no scale to divide by, so even a press at the origin must be
    // dropped.
    SdlEventPump pump{SdlOutputSize{{0.f, 0.f}, {0.f, 0.f}}, Size{1136.f, 640.f}};
    Heard heard;
    mouse(Kind::MouseDown, 0, 0).feed(pump, heard);
    finger(Kind::FingerDown, 1, 0.5f, 0.5f).feed(pump, heard);
    EXPECT_TRUE(heard.touches.empty());
}

std::string windowName(const ::testing::TestParamInfo<Window>& param) {
    std::string name = param.param.name;
    for (char& c : name) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "tall on high
        // DPI" becomes "tall_on_high_DPI".
        c = c == ' ' ? '_' : c;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Windows, SdlEventPumpWindowTest, ::testing::ValuesIn(kWindows), windowName);
// Only the windows with bars: in the first two the picture fills the window, and a point one unit
// past it would lie outside. These indices depend on the table's order.
INSTANTIATE_TEST_SUITE_P(Windows, SdlEventPumpBarsTest,
                         ::testing::Values(kWindows[2], kWindows[3], kWindows[4]), windowName);

} // namespace
} // namespace plume
