// The desktop program's command line: what each option sets, and what is refused.
#include "desktop/DesktopOptions.h"

#include "host/TapScript.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plumewing {
namespace {

// Feeds argument lists to parseOptions and checks the OptionParse that comes back: ok() with the
// options filled in, or an error text that gives the reason. No window is opened, since the parser
// works on plain strings. The last part takes taps one step further: a TapScript is advanced frame
// by frame and sends its touches to a RecordingTouches, whose log is compared with the expected
// one.
TEST(DesktopOptionsTest, EachOptionSetsWhatItNames) {
    // Both ways of giving a value are mixed here, "--lang=zh" in one argument and "--scene" "2" in
    // two. The seed 4294967295 is the largest 32-bit unsigned number; one more is refused in the
    // table of bad command lines below.
    const OptionParse parse =
        parseOptions({"--windowed", "800x450",    "--data-dir", "/tmp/save",      "--lang=zh",
                      "--mute",     "--scene",    "2",          "--screenshot",   "out.png",
                      "--after",    "2.5",        "--fast",     "--seconds",      "30",
                      "--seed",     "4294967295", "--version",  "--render-scale", "0.75"});
    ASSERT_TRUE(parse.ok()) << parse.error;
    const DesktopOptions& o = parse.options;
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 450);
    EXPECT_TRUE(o.windowSizeGiven);
    EXPECT_EQ(o.dataDir, "/tmp/save");
    EXPECT_EQ(o.language, "zh");
    EXPECT_TRUE(o.mute);
    EXPECT_EQ(o.sceneId, 2);
    EXPECT_EQ(o.screenshotPath, "out.png");
    EXPECT_DOUBLE_EQ(o.screenshotAfter, 2.5);
    EXPECT_TRUE(o.fast);
    EXPECT_DOUBLE_EQ(o.seconds, 30.0);
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_TRUE(o.version);
    // An ASSERT, because the next line dereferences the optional and must not run when it is
    // empty.
    ASSERT_TRUE(o.renderScale);
    EXPECT_EQ(o.renderScale->text(), "0.75");
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.fullscreen);
}

TEST(DesktopOptionsTest, NoOptionsMeansAWindowOnTheMenuInRealTime) {
    const OptionParse parse = parseOptions({});
    ASSERT_TRUE(parse.ok());
    EXPECT_EQ(parse.options.windowWidth, 1136);
    EXPECT_EQ(parse.options.windowHeight, 640);
    EXPECT_EQ(parse.options.sceneId, 0);
    EXPECT_FALSE(parse.options.wantsScreenshot());
    EXPECT_DOUBLE_EQ(parse.options.seconds, 0.0);
    EXPECT_FALSE(parse.options.seed.has_value());
    EXPECT_FALSE(parse.options.renderScale.has_value()); // what is kept, or auto
    // A seed of 0 is a real choice and differs from giving none: an empty optional would not
    // compare equal to 0u.
    EXPECT_EQ(parseOptions({"--seed=0"}).options.seed, 0u);
}

// Each row pairs a command line with a fragment of its expected error. A missing value reads
// "needs" ("--windowed" alone), while a value that is present but unusable reads "wants"
// ("--windowed 10x10"). Options that are valid alone but not together have rows too.
TEST(DesktopOptionsTest, BadOrContradictoryCommandLinesAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> arguments;
        std::string reasonPart;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-h"}, "unknown option"},
        {{"--windowed"}, "--windowed needs WxH"},
        {{"--windowed", "800"}, "--windowed wants"},
        {{"--windowed", "10x10"}, "--windowed wants"},
        {{"--windowed", "800x450x3"}, "--windowed wants"},
        {{"--scene", "5"}, "--scene wants"},
        {{"--scene", "two"}, "--scene wants"},
        {{"--seconds", "0"}, "--seconds wants"},
        {{"--seconds", "-3"}, "--seconds wants"},
        {{"--seconds", "nan"}, "--seconds wants"},
        {{"--after", "2"}, "--after only goes with --screenshot"},
        {{"--report", "run.svg"}, "--report only goes with --autoplay"},
        {{"--autoplay", "--report", ""}, "--report must not be empty"},
        {{"--screenshot", "a.png", "--after", "soon"}, "--after wants"},
        {{"--data-dir", ""}, "--data-dir must not be empty"},
        {{"--seed", "-1"}, "--seed wants"},
        {{"--seed", "4294967296"}, "--seed wants"},
        {{"--seed", "12abc"}, "--seed wants"},
        {{"--seed"}, "--seed needs N"},
        {{"--mute=yes"}, "--mute takes no value"},
        {{"--render-scale", "0.6"}, "--render-scale wants auto|1|0.75|0.5"},
        {{"--render-scale"}, "--render-scale needs"},
        {{"--fullscreen", "--windowed", "800x600"}, "cannot be used together"},
        {{"--headless", "--fullscreen"}, "--headless opens no window"},
    };
    for (const Case& c : cases) {
        const OptionParse parse = parseOptions(c.arguments);
        // front() names the failing row, so no row may have an empty argument list. EXPECT lets
        // the remaining rows run after a failure.
        EXPECT_FALSE(parse.ok()) << c.arguments.front();
        EXPECT_NE(parse.error.find(c.reasonPart), std::string::npos) << parse.error;
    }
}

TEST(DesktopOptionsTest, UsageListsEveryOption) {
    const std::string usage = usageText("plumewing");
    // The searched text includes the value's placeholder, so changing "--seed N" to another form
    // in the usage text fails here as well.
    for (const char* option :
         {"--windowed WxH", "--fullscreen", "--data-dir DIR", "--lang CODE", "--mute", "--scene ID",
          "--screenshot FILE", "--after SECONDS", "--headless", "--fast", "--seconds N", "--seed N",
          "--version", "--help", "--render-scale auto|1|0.75|0.5"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

TEST(DesktopOptionsTest, TapsAreKeptAsGivenAndMalformedOnesRefused) {
    // 0,640@0 sits on the limits: x may be 0, y may equal the height of 640, and a tap may fall at
    // second 0. Just outside them, x 1137, y -1 and second -1 are refused below.
    const OptionParse parse = parseOptions({"--tap", "1050,42@1.5", "--tap=back@3", "--tap", "0,640@0"});
    ASSERT_TRUE(parse.ok()) << parse.error;
    // Stops the test here if the count is wrong, as the lines below index into the list.
    ASSERT_EQ(parse.options.taps.size(), 3u);
    EXPECT_EQ(parse.options.taps[0].point, plume::Vec2(1050.f, 42.f));
    EXPECT_DOUBLE_EQ(parse.options.taps[0].atSeconds, 1.5);
    EXPECT_TRUE(parse.options.taps[1].backKey);
    EXPECT_DOUBLE_EQ(parse.options.taps[1].atSeconds, 3.0);
    for (const char* bad : {"1050,42", "1050@1", "x,42@1", "1137,42@1", "10,-1@1", "10,10@-1", "front@1"}) {
        EXPECT_FALSE(parseOptions({"--tap", bad}).ok()) << bad;
    }
    // The tap is well formed by itself, so the refusal has to come from its pairing with
    // --autoplay.
    EXPECT_FALSE(parseOptions({"--tap", "10,10@1", "--autoplay"}).ok()) << "two drivers for one field";
}

// A touch screen that writes down what it was given.
class RecordingTouches final : public TouchInput {
  public:
    void touchBegan(int id, plume::Vec2 at) override { events.push_back(entry("began", id, at)); }
    void touchMoved(int id, plume::Vec2 at) override { events.push_back(entry("moved", id, at)); }
    void touchEnded(int id, plume::Vec2 at) override { events.push_back(entry("ended", id, at)); }
    void backKey() override { events.push_back("back @" + std::to_string(frame)); }
    // Coordinates are cut to whole numbers, which keeps the expected lines short; a difference of
    // less than one unit would not show in the log.
    std::string entry(const char* what, int id, plume::Vec2 at) const {
        return std::string(what) + " " + std::to_string(id) + " " + std::to_string(static_cast<int>(at.x)) +
               "," + std::to_string(static_cast<int>(at.y)) + " @" + std::to_string(frame);
    }
    std::vector<std::string> events;
    // Set from outside: the test uses it as its loop counter, so each entry carries the number of
    // the frame call during which it arrived.
    int frame = 0;
};

TEST(TapScriptTest, EachTapLastsOneFrameAtItsSecondInTheOrderOfTheSeconds) {
    // The taps are handed over latest first, so the expected order only comes out if the script
    // goes by their seconds.
    TapScript script({{{300.f, 200.f}, 1.0, false}, {{}, 0.5, true}, {{10.f, 20.f}, 0.0, false}});
    RecordingTouches touches;
    for (touches.frame = 1; touches.frame <= 90; ++touches.frame) {
        script.frame(1.f / 60.f, touches);
    }
    // At 60 frames a second, 0.5 s falls on frame 30 and 1.0 s on frame 60, while second 0 is due
    // on the first call. A touch ends one frame after it began; the back key is a single event
    // with no end.
    const std::vector<std::string> expected = {"began 100 10,20 @1", "ended 100 10,20 @2", "back @30",
                                               "began 100 300,200 @60", "ended 100 300,200 @61"};
    EXPECT_EQ(touches.events, expected);
}

} // namespace
} // namespace plumewing
