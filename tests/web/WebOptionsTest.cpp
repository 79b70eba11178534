// The browser program's address parameters: the desktop's options as a query string, and the
// browser's languages, read the way the page hands them over.
#include "web/WebOptions.h"

#include "support/EngineHarness.h"

#include <gtest/gtest.h>

namespace plumewing {
namespace {

TEST(WebOptions, ReadTheDesktopsOptionsFromTheAddress) {
    plume::test::EngineHarness harness;
    const WebOptions o = parseWebOptions("?lang=zh&seed=42&scene=2&autoplay=1&mute=1&fixedstep=1&seconds=2.5"
                                         "&tap=1050,42@1.5&tap=back%403&renderscale=0.75",
                                         "");
    EXPECT_EQ(o.language, "zh");
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.sceneId, 2);
    EXPECT_TRUE(o.autoplay);
    EXPECT_TRUE(o.mute);
    EXPECT_TRUE(o.fixedStep);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    ASSERT_EQ(o.taps.size(), 2u);
    EXPECT_FLOAT_EQ(o.taps[0].point.x, 1050.f);
    EXPECT_FLOAT_EQ(o.taps[0].point.y, 42.f);
    EXPECT_DOUBLE_EQ(o.taps[0].atSeconds, 1.5);
    EXPECT_TRUE(o.taps[1].backKey);
    EXPECT_DOUBLE_EQ(o.taps[1].atSeconds, 3.0);
    EXPECT_EQ(o.renderScale.text(), "0.75");
    EXPECT_TRUE(harness.logLines().empty());
}

TEST(WebOptions, TheLanguageComesFromTheAddressThenTheBrowsersFirstSpokenOne) {
    plume::test::EngineHarness harness;
    struct Case {
        const char* query;
        const char* languages;
        const char* expected;
    };
    const Case cases[] = {
        {"?lang=fr", "zh-CN,en", "fr"},
        {"?lang=JA-jp", "", "ja"},
        {"", "nl-NL,ko-KR,en", "ko"},
        {"", "zh-Hans-CN", "zh"},
        {"", "in-ID", "id"}, // Indonesian by its withdrawn code
        {"", "pt-PT", "pt"},
        {"", "nl,sv", ""},        // the program then speaks English
        {"?lang=nl", "ru", "ru"}, // a language the game lacks is left out (logged)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseWebOptions(c.query, c.languages).language, c.expected)
            << c.query << " / " << c.languages;
    }
}

TEST(WebOptions, ValuesThatDoNotReadAreNamedAndTheirDefaultsKept) {
    plume::test::EngineHarness harness;
    const WebOptions o = parseWebOptions(
        "seed=-3&scene=9&tap=12@x&tap=1,2&lang=xx&seconds=0&&=&unknown=1&autoplay=0&mute&renderscale=0.3",
        "");
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_EQ(o.sceneId, 0);
    EXPECT_TRUE(o.taps.empty());
    EXPECT_FALSE(o.autoplay);
    EXPECT_TRUE(o.mute); // a bare flag is on
    EXPECT_EQ(o.seconds, 0.0);
    EXPECT_TRUE(o.renderScale.automatic);
    EXPECT_EQ(harness.logLines().size(), 7u);
}

} // namespace
} // namespace plumewing
