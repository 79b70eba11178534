// The desktop program's command line: what each option sets, and what is refused.
#include "desktop/DesktopOptions.h"

#include <gtest/gtest.h>

namespace plumewing {
namespace {

TEST(DesktopOptionsTest, EachOptionSetsWhatItNames) {
    const OptionParse parse =
        parseOptions({"--windowed", "800x450", "--data-dir", "/tmp/save", "--lang=zh", "--mute", "--scene",
                      "2", "--screenshot", "out.png", "--after", "2.5", "--fast", "--seconds", "30", "--seed",
                      "4294967295", "--version"});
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
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.fullscreen);
}

TEST(DesktopOptionsTest, TapsAndBackKeyPressesAreKeptInTheOrderGiven) {
    const OptionParse parse = parseOptions({"--tap", "84,50@1.5", "--back-at=3", "--tap=1136,640@0"});
    ASSERT_TRUE(parse.ok()) << parse.error;
    const std::vector<ScriptedStep>& script = parse.options.script;
    ASSERT_EQ(script.size(), 3u);
    EXPECT_FALSE(script[0].backKey);
    EXPECT_FLOAT_EQ(script[0].x, 84.f);
    EXPECT_FLOAT_EQ(script[0].y, 50.f);
    EXPECT_DOUBLE_EQ(script[0].second, 1.5);
    EXPECT_TRUE(script[1].backKey);
    EXPECT_DOUBLE_EQ(script[1].second, 3.0);
    EXPECT_FLOAT_EQ(script[2].x, 1136.f);
    EXPECT_FLOAT_EQ(script[2].y, 640.f);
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
    EXPECT_EQ(parseOptions({"--seed=0"}).options.seed, 0u);
}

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
        {{"--screenshot", "a.png", "--after", "soon"}, "--after wants"},
        {{"--data-dir", ""}, "--data-dir must not be empty"},
        {{"--seed", "-1"}, "--seed wants"},
        {{"--seed", "4294967296"}, "--seed wants"},
        {{"--seed", "12abc"}, "--seed wants"},
        {{"--seed"}, "--seed needs N"},
        {{"--tap", "84,50"}, "--tap wants"},
        {{"--tap", "84@1"}, "--tap wants"},
        {{"--tap", "1200,50@1"}, "--tap wants"},
        {{"--tap", "84,-1@1"}, "--tap wants"},
        {{"--tap", "84,50@-1"}, "--tap wants"},
        {{"--tap", "84@1,50"}, "--tap wants"},
        {{"--back-at", "soon"}, "--back-at wants"},
        {{"--autoplay", "--tap", "84,50@1"}, "--autoplay plays by itself"},
        {{"--mute=yes"}, "--mute takes no value"},
        {{"--fullscreen", "--windowed", "800x600"}, "cannot be used together"},
        {{"--headless", "--fullscreen"}, "--headless opens no window"},
    };
    for (const Case& c : cases) {
        const OptionParse parse = parseOptions(c.arguments);
        EXPECT_FALSE(parse.ok()) << c.arguments.front();
        EXPECT_NE(parse.error.find(c.reasonPart), std::string::npos) << parse.error;
    }
}

TEST(DesktopOptionsTest, UsageListsEveryOption) {
    const std::string usage = usageText("plumewing");
    for (const char* option :
         {"--windowed WxH", "--fullscreen", "--data-dir DIR", "--lang CODE", "--mute", "--scene ID",
          "--screenshot FILE", "--after SECONDS", "--headless", "--fast", "--seconds N", "--tap X,Y@S",
          "--back-at S", "--seed N", "--version", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

} // namespace
} // namespace plumewing
