// The desktop's comfort controls driven by made-up SDL events through the event pump, on a headless
// hunting field with the manual clock: hold to fire, keys and the wheel on the bar, the pointer's look.
#include "host/HostControls.h"

#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "data/GameData.h"
#include "engine/core/base/Clock.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/scene/MenuItemToggle.h"
#include "engine/core/scene/ScrollView.h"
#include "engine/sdl/input/SdlEventPump.h"
#include "engine/sdl/input/SdlSyntheticEvent.h"
#include "field/GameMainLayer.h"
#include "field/Weapon.h"
#include "host/ScreenView.h"
#include "hud/GameBottomLayer.h"
#include "hud/PauseLayer.h"
#include "hud/StoreLayer.h"
#include "hud/ToggleItem.h"
#include "menus/AchieveListLayer.h"
#include "menus/MenuLayer.h"
#include "menus/SettingLayer.h"
#include "support/ChildrenOf.h"
#include "support/GameHarness.h"
#include "support/HuntingField.h"
#include "support/PanelProbe.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/PromptLayer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace {

using plume::SdlSyntheticEvent;
using plume::TouchPhase;
using plume::Vec2;
using plumewing::HostControls;
using Kind = SdlSyntheticEvent::Kind;

// Points here are in design units with y growing upward, so 450 is high in the picture; feed()
// turns it into window pixel y 640 - 450 = 190.
constexpr Vec2 kSky{568.f, 450.f};
constexpr Vec2 kHigherSky{700.f, 520.f};
// At y 15 the point lies just above the picture's bottom edge, inside the bar but clear of the
// buttons and the cannon, which have test cases of their own.
constexpr Vec2 kBarBackground{200.f, 15.f};
constexpr const char* kButtonSound = "sound/effect_button_in.mp3";
constexpr const char* kCloseSound = "sound/effect_button_out.wav";

// The game's side of the road, as the desktop program has it: every touch goes to the dispatcher.
struct GameRoad final : plume::HostEventSink {
    struct Began {
        int id;
        std::int64_t at;
    };
    void touch(TouchPhase phase, int id, Vec2 point) override {
        if (phase == TouchPhase::Began) {
            // The time is read before the touch is dispatched, so the stamp does not include the
            // time the game spends handling the tap.
            began.push_back({id, plume::Clock::nowMillis()});
        }
        const plume::TouchPoint touch{id, point};
        // The touch goes out alone, as a span of one, and tests read its effects (a prompt, a paid
        // shot) right after feed() without running a frame.
        plume::Director::getInstance()->getEventDispatcher()->dispatchTouches(phase, {&touch, 1});
    }
    // These tests look at touches, so the other host events end here and do nothing.
    void backKey() override {}
    void enterBackground() override {}
    void enterForeground() override {}
    void quitRequested() override {}

    // Taps of the mouse (touch 0): the player's press and every repeat.
    std::vector<std::int64_t> mouseTaps() const {
        std::vector<std::int64_t> times;
        for (const Began& b : began) {
            // Key presses arrive with a touch id of their own, so filtering on 0 keeps them out of
            // the count of shots.
            if (b.id == 0) {
                times.push_back(b.at);
            }
        }
        return times;
    }
    // In order of arrival and growing over the whole test; a test that counts in rounds clears it
    // or compares with an earlier size.
    std::vector<Began> began;
};

// Time that passes while the game works: every reading is 0 to 3 ms after the one before (in a fixed
// irregular order, as real work is), on top of the frames' own time.
class BusyClock final : public plume::Clock {
  public:
    // Keeps a reference, so the frame clock must outlive this one.
    explicit BusyClock(const plume::Clock& frames) : _frames(frames) {}
    std::int64_t millis() const override {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on every run. From
        // state 1 the next state is 1103527590; shifted right by 16 that is 16838, and modulo 4 it
        // makes the first reading 2 ms late.
        _state = _state * 1103515245u + 12345u;
        // The extra time is added up and never taken back, so the clock cannot run backwards as
        // long as the frame clock does not.
        _work += (_state >> 16) % 4;
        return _frames.millis() + _work;
    }

  private:
    const plume::Clock& _frames;
    // Mutable because millis() is const in the interface, yet here each reading moves the time on:
    // two readings in a row may differ.
    mutable std::uint32_t _state = 1;
    mutable std::int64_t _work = 0;
};

class HostControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use scene, bar
        // and the weapon without checking them again.
        ASSERT_TRUE(game.launch());
        scene = plumewing::test::enterHuntingField(game);
        ASSERT_NE(scene, nullptr);
        // No new birds come to be caught while the shots are counted.
        scene->getMainLayer()->setFormationMode(true);
        bar = scene->getBottomLayer();
        // Plenty for the shots counted here, so a shot is refused for want of gold only where a
        // test sets the gold to 0.
        setGold(1000);
        game.advanceSeconds(1.0); // the bars have come in and the cannon has grown to its size
        ASSERT_NE(bar->getWeapon(), nullptr);
    }

    // The window is the design's size, so a design point is the window pixel (x, 640 - y).
    void feed(Kind kind, Vec2 at = {}) { SdlSyntheticEvent{kind, at.x, 640.f - at.y}.feed(pump, controls); }
    // For events that have no position: keys, but also focus changes and the pointer leaving the
    // window.
    void feedKey(Kind kind) { SdlSyntheticEvent{kind}.feed(pump, controls); }
    // Positive notches turn the wheel up, negative ones down; a single event carries the whole
    // count.
    void wheel(int notches) {
        SdlSyntheticEvent{Kind::Wheel, 0.f, static_cast<float>(notches)}.feed(pump, controls);
    }
    // Frames as the desktop program runs them: its controls, then the game's step.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The controls go first, so a repeat that falls due is dispatched before the game
            // steps that same frame.
            controls.frame();
            game.stepFrames(1);
        }
    }
    int betLevel() const { return bar->getWeapon()->getLevel(); }
    Vec2 onCannon() const { return {bar->getCannonRect().getMidX(), bar->getCannonRect().getMidY()}; }
    // Every paid shot turns its price (1 at the first bet) into experience, and nothing else does
    // while the shots are counted: caught birds pay gold, not experience.
    static int paidShots(int expBefore) { return GameData::shareData()->exp - expBefore; }
    static int exp() { return GameData::shareData()->exp; }
    static void setGold(unsigned gold) { GameData::shareData()->gold = KTEncryptData(gold); }
    static int openPrompts() {
        int count = 0;
        for (const auto& child : plume::Director::getInstance()->getRunningScene()->getChildren()) {
            // Looks at direct children of the running scene; the cast gives null for any other
            // kind of node, which adds 0.
            count += dynamic_cast<PromptLayer*>(child.get()) ? 1 : 0;
        }
        return count;
    }

    // Members are built from top to bottom and destroyed in reverse: the game outlives everything
    // below it, and the road exists before the controls that take it.
    plumewing::test::GameHarness game;
    GameScene* scene = nullptr;
    GameBottomLayer* bar = nullptr;
    // Window, output and design all measure 1136 by 640, so the pump neither scales a point nor
    // has bars beside the picture to account for.
    plume::SdlEventPump pump{plume::SdlOutputSize{{1136.f, 640.f}, {1136.f, 640.f}}, {1136.f, 640.f}};
    GameRoad road;
    HostControls controls{road};
};

TEST_F(HostControlsTest, HoldingTheButtonOnTheSkyFiresAPaidShotEvery300Milliseconds) {
    const int expBefore = exp();
    feed(Kind::MouseDown, kSky);
    // 60 frames are about 1000 ms: room for the press and three repeats, while a fifth tap would
    // be due at 1200 ms.
    frames(60);
    feed(Kind::MouseUp, kSky);
    // The taps are counted after another second with the button up, so a repeat that outlived the
    // release would show as a fifth.
    frames(60);

    const std::vector<std::int64_t> taps = road.mouseTaps();
    ASSERT_EQ(taps.size(), 4u) << "taps at 0, 300, 600 and 900 ms";
    for (std::size_t i = 1; i < taps.size(); ++i) {
        // Never sooner than the cannon takes them, and at the first frame after.
        EXPECT_GE(taps[i] - taps[i - 1], 300);
        // 300 ms plus one frame of about 16.7 ms: a repeat may wait for the next frame but not for
        // the one after it.
        EXPECT_LT(taps[i] - taps[i - 1], 317);
    }
    EXPECT_EQ(paidShots(expBefore), 4) << "every tap is an ordinary paid shot";
    EXPECT_FALSE(controls.isHoldingFire());
}

// On this clock the controls and the cannon can read different times for the same tap. A repeat
// timed from a reading earlier than the cannon's own could reach it a few milliseconds short of
// its interval and be refused.
TEST_F(HostControlsTest, TimeSpentHandlingATapNeverMakesTheCannonRefuseTheNext) {
    BusyClock busy(game.engine().clock());
    plume::Clock::install(&busy);
    const int expBefore = exp();
    feed(Kind::MouseDown, kSky);
    frames(120);
    feed(Kind::MouseUp, kSky);
    // The frame clock goes back in before `busy` leaves scope, or the installed pointer would
    // dangle. No ASSERT stands between the two installs, since its early return would skip this
    // line.
    plume::Clock::install(&game.engine().clock());

    const std::size_t taps = road.mouseTaps().size();
    // 120 frames are about 2000 ms. Even at 317 ms a shot that leaves room for six repeats, seven
    // taps with the press.
    EXPECT_GE(taps, 7u);
    EXPECT_EQ(paidShots(expBefore), static_cast<int>(taps)) << "a repeat came too soon and was refused";
}

TEST_F(HostControlsTest, TheRepeatFollowsThePointerAndWaitsWhileItIsOverTheBar) {
    feed(Kind::MouseDown, kSky);
    // Five frames are about 83 ms, so the first repeat is not yet due when the pointer moves onto
    // the bar.
    frames(5);
    feed(Kind::MouseMotion, kBarBackground);
    frames(60);
    EXPECT_EQ(road.mouseTaps().size(), 1u) << "no repeat over the bar";
    feed(Kind::MouseMotion, kHigherSky);
    // The shot fell due during the second spent over the bar. It was held back, not dropped, so a
    // single frame over the sky is enough to send it.
    frames(1);
    EXPECT_EQ(road.mouseTaps().size(), 2u) << "back over the sky, the due shot goes at once";
    feed(Kind::MouseUp, kHigherSky);
}

TEST_F(HostControlsTest, HoldingWithNoGoldOpensOnePromptAndStops) {
    setGold(0);
    feed(Kind::MouseDown, kSky);
    frames(60);
    EXPECT_EQ(openPrompts(), 1);
    EXPECT_EQ(road.mouseTaps().size(), 1u);
    // Checked while the button is still down: the hold has to end by itself, not through the
    // release that follows.
    EXPECT_FALSE(controls.isHoldingFire());
    feed(Kind::MouseUp, kSky);
}

TEST_F(HostControlsTest, HoldingOverTheBarIsOneTap) {
    struct Case {
        const char* what;
        Vec2 at;
    };
    // The lookup may find no button, so the result is asserted before it is dereferenced in the
    // list of cases.
    const std::optional<Vec2> plus = plumewing::screen::barButton(plumewing::screen::BarButton::BetUp);
    ASSERT_TRUE(plus);
    // The cannon last: it leaves the fan open.
    for (const Case& c : {Case{"the bar's background", kBarBackground}, Case{"the plus button", *plus},
                          Case{"the cannon", onCannon()}}) {
        // Taps add up over the three cases, so each is measured from the count at its own start.
        const std::size_t before = road.mouseTaps().size();
        feed(Kind::MouseDown, c.at);
        frames(60);
        feed(Kind::MouseUp, c.at);
        frames(60);
        EXPECT_EQ(road.mouseTaps().size(), before + 1) << c.what;
    }
    // The bet starts at 0 and one press adds 1; a repeating hold would have raised it further.
    EXPECT_EQ(betLevel(), 1) << "the plus button was pressed once";
    EXPECT_TRUE(bar->isPickerOpen()) << "the cannon was pressed once";
}

TEST_F(HostControlsTest, LosingFocusOrThePointerStopsTheRepeat) {
    for (const Kind stop : {Kind::FocusLost, Kind::PointerLeft}) {
        // Both rounds share the fixture, so the first round's taps are cleared for the count of 2
        // to hold again.
        road.began.clear();
        feed(Kind::MouseDown, kSky);
        // 20 frames are about 333 ms: the press and the repeat at 300 ms, which proves the hold
        // was running before it is stopped.
        frames(20);
        ASSERT_EQ(road.mouseTaps().size(), 2u);
        feedKey(stop);
        // The button has not been released, yet regaining focus must not bring the old hold back
        // to life.
        feedKey(Kind::FocusGained);
        frames(60);
        EXPECT_EQ(road.mouseTaps().size(), 2u) << static_cast<int>(stop);
        EXPECT_FALSE(controls.isHoldingFire());
        // The button comes up before the next round, so that its MouseDown is a new press.
        feed(Kind::MouseUp, kSky);
        frames(20);
    }
}

TEST_F(HostControlsTest, BetKeysAndTheWheelPressTheBetButtons) {
    struct Step {
        const char* what;
        Kind key; // Kind::Wheel: `notches` of the wheel instead
        int notches;
        // The level expected after the step. Each row starts where the one before ended: 0, then
        // 1, 2, 3, 2, 0 and 3.
        int level;
    };
    const Step steps[] = {
        {"+", Kind::PlusKey, 0, 1},
        {"=", Kind::EqualsKey, 0, 2},
        {"wheel up", Kind::Wheel, 1, 3},
        {"-", Kind::MinusKey, 0, 2},
        {"wheel down twice", Kind::Wheel, -2, 0},
        {"wheel up three", Kind::Wheel, 3, 3},
    };
    for (const Step& step : steps) {
        const std::size_t sounds = game.audio().playCount(kButtonSound);
        if (step.key == Kind::Wheel) {
            wheel(step.notches);
        } else {
            feedKey(step.key);
        }
        frames(10);
        EXPECT_EQ(betLevel(), step.level) << step.what;
        // More than before rather than exactly one more, since a row with several notches presses
        // the button several times.
        EXPECT_GT(game.audio().playCount(kButtonSound), sounds) << step.what << ": the button's own sound";
    }
    EXPECT_EQ(road.mouseTaps().size(), 0u) << "keys press with their own touch, not the mouse's";

    // With a prompt over the field the keys reach nothing below it.
    setGold(0);
    feed(Kind::MouseDown, kSky);
    feed(Kind::MouseUp, kSky);
    ASSERT_EQ(openPrompts(), 1);
    ASSERT_EQ(betLevel(), 0) << "a shot refused for gold takes the bet down to 0";
    // The plus key and two notches up are used because, from a bet of 0, any press that got
    // through the prompt would raise the level.
    feedKey(Kind::PlusKey);
    wheel(2);
    frames(10);
    EXPECT_EQ(betLevel(), 0);
}

TEST_F(HostControlsTest, TabPressesTheCannonToOpenAndCloseTheFan) {
    feedKey(Kind::TabKey);
    frames(60);
    EXPECT_TRUE(bar->isPickerOpen());
    feedKey(Kind::TabKey);
    frames(60);
    EXPECT_FALSE(bar->isPickerOpen());
    // Closed and at rest: the 60 frames also have to see the end of the closing movement.
    EXPECT_FALSE(bar->isPickerMoving());
}

TEST_F(HostControlsTest, MSwitchesAllSoundOffAndOnThroughTheSettingsSwitchesAndKeepsThem) {
    KTSoundEngine* sound = KTSoundEngine::getInstance();
    sound->setEffectEnable(false); // one switch already off: M turns the other off too
    // With music on and effects off, M turns both off; from both off, the next press turns both
    // on. It does not flip each switch separately.
    feedKey(Kind::MKey);
    EXPECT_FALSE(sound->isBGMEnable());
    EXPECT_FALSE(sound->isEffectEnable());
    // Dropping the instance makes the next getInstance() build a new one, so the checks see what
    // was stored. The `sound` pointer is not used after this.
    KTSoundEngine::releaseInstance();
    EXPECT_FALSE(KTSoundEngine::getInstance()->isBGMEnable()) << "remembered";
    EXPECT_FALSE(KTSoundEngine::getInstance()->isEffectEnable()) << "remembered";

    feedKey(Kind::MKey);
    EXPECT_TRUE(KTSoundEngine::getInstance()->isBGMEnable());
    EXPECT_TRUE(KTSoundEngine::getInstance()->isEffectEnable());
    KTSoundEngine::releaseInstance();
    EXPECT_TRUE(KTSoundEngine::getInstance()->isEffectEnable()) << "remembered";
}

// The switches a panel shows, music then sound effects: true where it shows "on".
std::pair<bool, bool> shownSwitches(const SoundSwitchPanel& panel) {
    return {panel.getMusicSwitch()->getSelectedIndex() == 0u,
            panel.getSoundSwitch()->getSelectedIndex() == 0u};
}

TEST_F(HostControlsTest, MUnderTheOpenPausePanelTurnsItsSwitchesToo) {
    KTSoundEngine* sound = KTSoundEngine::getInstance();
    sound->setEffectEnable(false);
    feedKey(Kind::PKey);
    frames(60);
    PauseLayer* panel = plumewing::test::openPanel<PauseLayer>();
    ASSERT_NE(panel, nullptr);
    // The panel opens on the mixed state set above, so the presses of M below can be told apart
    // from a panel that never changed.
    ASSERT_EQ(shownSwitches(*panel), std::make_pair(true, false));

    feedKey(Kind::MKey);
    EXPECT_EQ(shownSwitches(*panel), std::make_pair(false, false));
    feedKey(Kind::MKey);
    EXPECT_EQ(shownSwitches(*panel), std::make_pair(true, true));
    feedKey(Kind::MKey);

    // The player's next tap on a switch turns it from what it shows: music comes back on.
    feed(Kind::MouseDown, plumewing::test::screenCentre(panel->getMusicSwitch()));
    // The three presses of M left both switches off, so this tap must turn on the music alone.
    feed(Kind::MouseUp, plumewing::test::screenCentre(panel->getMusicSwitch()));
    EXPECT_TRUE(sound->isBGMEnable());
    EXPECT_FALSE(sound->isEffectEnable());
    EXPECT_EQ(shownSwitches(*panel), std::make_pair(true, false));
}

TEST(DesktopMuteKey, TheMenusOpenSettingsPanelShowsWhatItDid) {
    plumewing::test::GameHarness game;
    ASSERT_TRUE(game.launch());
    game.advanceSeconds(1.0);
    MenuLayer* menu = plume::test::firstChildOf<MenuLayer>(plume::Director::getInstance()->getRunningScene());
    ASSERT_NE(menu, nullptr);
    // The callback is called directly, without a tap on the menu's button; the 0.6 seconds that
    // follow let the panel come in.
    menu->settingCallback(nullptr);
    game.advanceSeconds(0.6);
    SettingLayer* panel = plumewing::test::openPanel<SettingLayer>();
    ASSERT_NE(panel, nullptr);

    plume::SdlEventPump pump{plume::SdlOutputSize{{1136.f, 640.f}, {1136.f, 640.f}}, {1136.f, 640.f}};
    GameRoad road;
    HostControls controls{road};
    SdlSyntheticEvent{Kind::MKey}.feed(pump, controls);
    EXPECT_EQ(shownSwitches(*panel), std::make_pair(false, false));
    SdlSyntheticEvent{Kind::MKey}.feed(pump, controls);
    EXPECT_EQ(shownSwitches(*panel), std::make_pair(true, true));
}

TEST_F(HostControlsTest, ThePointerIsACrosshairOverOpenSkyOnly) {
    const std::optional<Vec2> plus = plumewing::screen::barButton(plumewing::screen::BarButton::BetUp);
    ASSERT_TRUE(plus);
    struct Case {
        const char* what;
        std::optional<Vec2> at; // nothing: over a bar beside the picture
        plume::HostCursor cursor;
    };
    const Case cases[] = {
        {"the sky", kSky, plume::HostCursor::Crosshair},
        {"the bar", kBarBackground, plume::HostCursor::Arrow},
        {"a bet button", plus, plume::HostCursor::Arrow},
        {"the cannon", onCannon(), plume::HostCursor::Arrow},
    };
    for (const Case& c : cases) {
        // Goes straight to the controls in design coordinates, past the pump, and the cursor is
        // read at once with no frame between.
        controls.pointerMoved(c.at);
        EXPECT_EQ(controls.cursor(), c.cursor) << c.what;
    }
    controls.pointerMoved(std::nullopt);
    EXPECT_EQ(controls.cursor(), plume::HostCursor::Arrow) << "a bar beside the picture";
    feed(Kind::MouseMotion, kSky);
    EXPECT_EQ(controls.cursor(), plume::HostCursor::Crosshair) << "through the pump";
    feedKey(Kind::PointerLeft);
    EXPECT_EQ(controls.cursor(), plume::HostCursor::Arrow) << "out of the window";

    setGold(0);
    feed(Kind::MouseDown, kSky);
    feed(Kind::MouseUp, kSky);
    ASSERT_EQ(openPrompts(), 1);
    // The same point that gave the crosshair above: what lies on top decides the look, not the
    // position alone.
    controls.pointerMoved(kSky);
    EXPECT_EQ(controls.cursor(), plume::HostCursor::Arrow) << "a prompt over the sky";
}

// P and Space each reach the pause button (one fixture each: the panel it opens covers the bar).
class HostPauseKeyTest : public HostControlsTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(HostPauseKeyTest, OpensThePausePanelThroughTheButtonAndStopsAHeldFire) {
    feed(Kind::MouseDown, kSky);
    // Well under 300 ms, so the press is the one tap so far and the hold is still running when the
    // key comes.
    frames(5);
    ASSERT_TRUE(controls.isHoldingFire());
    const std::size_t sounds = game.audio().playCount(kButtonSound);
    feedKey(GetParam());
    frames(10);
    EXPECT_EQ(game.audio().playCount(kButtonSound), sounds + 1) << "the pause button's own sound";
    EXPECT_NE(plumewing::test::openPanel<PauseLayer>(), nullptr);
    // A further second with the button down, long enough for three more shots if the key had not
    // ended the hold.
    frames(60);
    EXPECT_EQ(road.mouseTaps().size(), 1u) << "no shot under the panel";
    EXPECT_FALSE(controls.isHoldingFire());
    feed(Kind::MouseUp, kSky);
}

TEST_P(HostPauseKeyTest, OverThePausePanelTheKeyPressesContinueAndTheHuntResumes) {
    feedKey(GetParam());
    frames(10);
    PauseLayer* panel = plumewing::test::openPanel<PauseLayer>();
    ASSERT_NE(panel, nullptr);
    // Two counters, because the keys share one press: the pause button plays one sound and the
    // continue button the other, which tells which was reached.
    const std::size_t clicks = game.audio().playCount(kButtonSound);
    const std::size_t closes = game.audio().playCount(kCloseSound);

    // At once, while the panel still pops in, as a quick player would.
    feedKey(GetParam());
    frames(3);
    EXPECT_TRUE(panel->isQuitting()) << "the continue button closes the panel";
    // A second press while it shrinks presses nothing: one close sound, no new panel.
    feedKey(GetParam());
    frames(60);
    // From here `panel` is not used any more, since it has closed; the checks look for an open
    // panel instead.
    EXPECT_EQ(game.audio().playCount(kCloseSound), closes + 1) << "the continue button's own sound";
    EXPECT_EQ(game.audio().playCount(kButtonSound), clicks);
    EXPECT_EQ(plumewing::test::openPanel<PauseLayer>(), nullptr);
    ASSERT_TRUE(scene->isBarShown());

    frames(60); // the bars slide back in
    const int before = exp();
    feed(Kind::MouseDown, kSky);
    feed(Kind::MouseUp, kSky);
    // Press and release come with no frame between them, so the shot is paid while the touch
    // itself is handled.
    EXPECT_EQ(paidShots(before), 1) << "the field takes shots again";

    feedKey(GetParam());
    frames(10);
    EXPECT_NE(plumewing::test::openPanel<PauseLayer>(), nullptr) << "and the key pauses again";
}

// Runs each of the two tests once per key, four in all, each with a fresh fixture.
INSTANTIATE_TEST_SUITE_P(Keys, HostPauseKeyTest, ::testing::Values(Kind::PKey, Kind::SpaceKey));

// The wheel over the menu's panels: the store's sideways row of cards and the achievements' column.
class HostWheelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.launch());
        game.advanceSeconds(1.0);
        menu = plume::test::firstChildOf<MenuLayer>(plume::Director::getInstance()->getRunningScene());
        ASSERT_NE(menu, nullptr);
    }
    void wheel(int notches) {
        SdlSyntheticEvent{Kind::Wheel, 0.f, static_cast<float>(notches)}.feed(pump, controls);
    }
    // The list's offset along its axis after `notches` and the glide that follows.
    float afterWheel(const plume::ScrollView& list, int notches) {
        wheel(notches);
        game.advanceSeconds(0.5);
        const Vec2 offset = list.getContentOffset();
        // Waits out the glide first, so the value is where the list came to rest; a list that is
        // not vertical is read along x.
        return list.getDirection() == plume::ScrollView::Direction::VERTICAL ? offset.y : offset.x;
    }

    plumewing::test::GameHarness game;
    MenuLayer* menu = nullptr;
    plume::SdlEventPump pump{plume::SdlOutputSize{{1136.f, 640.f}, {1136.f, 640.f}}, {1136.f, 640.f}};
    GameRoad road;
    HostControls controls{road};
};

TEST_F(HostWheelTest, TheWheelScrollsTheAchievementsDownAndBackUpAndStopsAtTheEnds) {
    menu->achieveCallback(nullptr);
    game.advanceSeconds(0.6);
    auto* panel = plumewing::test::openPanel<AchieveListLayer>();
    ASSERT_NE(panel, nullptr);
    const plume::ScrollView& list = *panel->getList();
    // The vertical offset runs from this negative minimum, the first row, up to 0, the last row,
    // so scrolling down makes it grow.
    const float top = list.minContainerOffset().y;
    ASSERT_LT(top, -200.f) << "the list is longer than its window";
    ASSERT_FLOAT_EQ(list.getContentOffset().y, top) << "it opens on its top row";

    EXPECT_FLOAT_EQ(afterWheel(list, 1), top) << "up at the top stays there";
    const float oneDown = afterWheel(list, -1);
    EXPECT_NEAR(oneDown - top, list.getViewSize().height / 4.f, 0.5f) << "down shows the rows below";
    // Notches faster than the glide add up.
    wheel(-1);
    // Shorter than the glide, so the second notch lands while the list still moves. The half view
    // height expected below holds if it adds to the target of the first, not to the place the list
    // had reached.
    game.advanceSeconds(0.05);
    EXPECT_NEAR(afterWheel(list, -1) - oneDown, list.getViewSize().height / 2.f, 0.5f);
    // Far more notches than the list has room for, so the offset must be cut off at its end.
    EXPECT_FLOAT_EQ(afterWheel(list, -1000), 0.f) << "a long spin stops at the last row";
    EXPECT_FLOAT_EQ(afterWheel(list, 1000), top) << "and back up at the first";
}

TEST_F(HostWheelTest, TheWheelScrollsTheStoresCardsUnlessADetailPanelLiesOverThem) {
    menu->storeCallback(nullptr);
    game.advanceSeconds(0.6);
    auto* store = plumewing::test::openPanel<StoreLayer>();
    ASSERT_NE(store, nullptr);
    const plume::ScrollView& cards = *store->getItemList();
    ASSERT_LT(cards.minContainerOffset().x, -100.f) << "the cannons do not all fit the window";
    ASSERT_FLOAT_EQ(cards.getContentOffset().x, 0.f);

    EXPECT_FLOAT_EQ(afterWheel(cards, 1), 0.f) << "up at the first card stays there";
    // Sideways the signs are reversed: the first card is at 0 and scrolling on goes negative, so
    // one notch down gives minus a quarter of the window's width.
    const float further = afterWheel(cards, -1);
    EXPECT_NEAR(further, -cards.getViewSize().width / 4.f, 0.5f) << "down shows the cards to the right";

    // Opens the first card's detail panel through the store's own handler; if the cast found no
    // card, the assertion on the panel below is there to catch it.
    store->onItem(dynamic_cast<ToggleItem*>(cards.getContainer()->getChildren().front().get()));
    game.advanceSeconds(0.6);
    ASSERT_NE(store->getItemPanel(), nullptr);
    EXPECT_FLOAT_EQ(afterWheel(cards, -2), further) << "the panel on top has no list: nothing moves";
    // Tried both ways: the list stands a quarter window in from its first card, so movement in
    // either direction would show.
    EXPECT_FLOAT_EQ(afterWheel(cards, 2), further);
}

TEST_F(HostControlsTest, TheWheelOverTheStoreOnTheFieldLeavesTheBetAlone) {
    // The bet is raised to 1 first, so that a notch down reaching the bar through the store would
    // show as 0.
    wheel(1);
    frames(10);
    ASSERT_EQ(betLevel(), 1);
    bar->goldCallback(nullptr);
    game.advanceSeconds(1.0);
    auto* store = plumewing::test::openPanel<StoreLayer>();
    ASSERT_NE(store, nullptr);
    wheel(-1);
    frames(40);
    EXPECT_EQ(betLevel(), 1);
    // The notch was not simply swallowed: it scrolled the store's cards.
    EXPECT_LT(store->getItemList()->getContentOffset().x, 0.f);
}

} // namespace
