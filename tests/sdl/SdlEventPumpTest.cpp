// SDL's events as the engine hears them: touches in design points, the back key, the lifecycle.
// (This backend test builds SDL events by hand, so it includes SDL; nothing of the game does.)
#include "engine/sdl/input/SdlEventPump.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plume {
namespace {

struct Heard final : SdlEventSink {
    struct TouchCall {
        SdlTouchPhase phase;
        int id;
        Vec2 point;
    };
    void touch(SdlTouchPhase phase, int id, Vec2 point) override { touches.push_back({phase, id, point}); }
    void backKey() override { log.push_back("back"); }
    void enterBackground() override { log.push_back("background"); }
    void enterForeground() override { log.push_back("foreground"); }
    void quitRequested() override { log.push_back("quit"); }
    std::vector<TouchCall> touches;
    std::vector<std::string> log;
};

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

struct SdlEventPumpTest : ::testing::Test {
    // No window: positions are taken over a window the size of the design area.
    SdlEventPump pump{nullptr, Size{1136.f, 640.f}};
    Heard heard;
    void feed(const SDL_Event& e) { pump.handle(e, heard); }
};

TEST_F(SdlEventPumpTest, TheMouseIsTouchZeroInDesignPoints) {
    feed(mouseMotion(10, 10)); // no button: nothing
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 40));
    feed(mouseMotion(120, 60));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 130, 640));
    ASSERT_EQ(heard.touches.size(), 3u);
    EXPECT_EQ(heard.touches[0].phase, SdlTouchPhase::Began);
    EXPECT_EQ(heard.touches[0].id, 0);
    EXPECT_EQ(heard.touches[0].point, (Vec2{100.f, 600.f}));
    EXPECT_EQ(heard.touches[1].phase, SdlTouchPhase::Moved);
    EXPECT_EQ(heard.touches[1].point, (Vec2{120.f, 580.f}));
    EXPECT_EQ(heard.touches[2].phase, SdlTouchPhase::Ended);
    EXPECT_EQ(heard.touches[2].point, (Vec2{130.f, 0.f}));

    // Mouse events SDL makes up from a touch screen are not a second touch.
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(heard.touches.size(), 3u);
}

TEST_F(SdlEventPumpTest, EachFingerIsItsOwnTouchAndIdsAreReused) {
    feed(finger(SDL_FINGERDOWN, 901, 0.5f, 0.25f));
    feed(finger(SDL_FINGERDOWN, 902, 0.25f, 0.5f));
    feed(finger(SDL_FINGERMOTION, 902, 0.3f, 0.5f));
    feed(finger(SDL_FINGERUP, 901, 0.5f, 0.25f));
    feed(finger(SDL_FINGERDOWN, 903, 1.f, 1.f));
    feed(finger(SDL_FINGERMOTION, 777, 0.f, 0.f)); // never went down: ignored
    ASSERT_EQ(heard.touches.size(), 5u);
    EXPECT_EQ(heard.touches[0].id, 1);
    EXPECT_EQ(heard.touches[0].point, (Vec2{568.f, 480.f}));
    EXPECT_EQ(heard.touches[1].id, 2);
    EXPECT_EQ(heard.touches[2].id, 2);
    EXPECT_EQ(heard.touches[2].phase, SdlTouchPhase::Moved);
    EXPECT_EQ(heard.touches[3].id, 1);
    EXPECT_EQ(heard.touches[3].phase, SdlTouchPhase::Ended);
    EXPECT_EQ(heard.touches[4].id, 1); // the freed id
    EXPECT_EQ(heard.touches[4].point, (Vec2{1136.f, 0.f}));
}

TEST_F(SdlEventPumpTest, EscapeAndTheAndroidBackKeyAreTheBackKeyOncePerPress) {
    feed(key(SDLK_ESCAPE));
    feed(key(SDLK_ESCAPE, true));
    feed(key(SDLK_AC_BACK));
    feed(key(SDLK_a));
    EXPECT_EQ(heard.log, (std::vector<std::string>{"back", "back"}));
}

TEST_F(SdlEventPumpTest, LosingFocusCancelsOpenTouchesThenGoesToTheBackgroundOnce) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    feed(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    feed(window(SDL_WINDOWEVENT_FOCUS_LOST));
    feed(window(SDL_WINDOWEVENT_MINIMIZED));
    ASSERT_EQ(heard.touches.size(), 4u);
    EXPECT_EQ(heard.touches[2].phase, SdlTouchPhase::Cancelled);
    EXPECT_EQ(heard.touches[3].phase, SdlTouchPhase::Cancelled);
    EXPECT_TRUE(pump.isInBackground());
    // The button's release after the cancel is not an end of anything.
    feed(mouseButton(SDL_MOUSEBUTTONUP, 100, 100));
    feed(finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
    EXPECT_EQ(heard.touches.size(), 4u);

    feed(window(SDL_WINDOWEVENT_RESTORED));
    feed(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    feed(quit);
    EXPECT_EQ(heard.log, (std::vector<std::string>{"background", "foreground", "quit"}));
}

} // namespace
} // namespace plume
