/*
 * Covers the save codec, the engine clock reading and the two printf-style formatters. The codec
 * tests tie encoding, decoding and the text check together, so that whatever is encoded passes the
 * check and decodes to the same bytes. The formatter tests give both fitting and unfitting
 * templates: a refused template comes back as text and is logged once, and long output is cut at a
 * whole character. Tests that expect log lines collect them with a temporary sink.
 */
#include "data/KTTools.h"

#include "engine/core/base/Clock.h"
#include "engine/core/base/Log.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// Collects log lines for as long as it lives and puts the former sink back at the end. The sink
// holds a pointer to this object, so it must stay where it was built.
class LogCapture {
  public:
    LogCapture() {
        _previous = plume::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { plume::setLogSink(_previous); }
    // Counts the lines that contain the text; a line with the text twice still counts once.
    std::size_t count(const std::string& text) const {
        std::size_t n = 0;
        for (const std::string& line : lines) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    std::vector<std::string> lines;

  private:
    plume::LogSink _previous;
};

std::string encode(const std::string& text) {
    return KTTools::ktEncodeData(text.data(), static_cast<int>(text.size()));
}

TEST(KTToolsCodec, AlphabetAndKnownEncodingsNeverChange) {
    // Every save ever written depends on these: a change here loses every player's progress.
    EXPECT_EQ("wm12ERC6x80+ityYnvB7pWuGP5LFJVH3TUgezM4kD/9hqcQraZISsNdOXojbAflK", KTTools::kCodecAlphabet);
    EXPECT_EQ("iewaiw==", encode("2000"));
    EXPECT_EQ("in==", encode("1"));
    // Three bytes fill four characters exactly, so this one has no padding.
    EXPECT_EQ("+7pT", encode("-5 "));
}

TEST(KTToolsCodec, PadsShortGroupsLikeBase64) {
    struct Case {
        std::string input;
        std::size_t characters;
        std::size_t padding;
    };
    // Each character carries 6 bits. "42" is 16 bits and needs three characters plus one "=",
    // while "1234" is a full group of four and then two characters plus two "=".
    const Case cases[] = {{"", 0, 0}, {"7", 2, 2}, {"42", 3, 1}, {"123", 4, 0}, {"1234", 6, 2}};
    for (const Case& c : cases) {
        const std::string out = encode(c.input);
        EXPECT_EQ(c.characters + c.padding, out.size()) << c.input;
        EXPECT_EQ(0u, out.size() % 4) << c.input;
        EXPECT_EQ(c.padding, static_cast<std::size_t>(std::count(out.begin(), out.end(), '='))) << c.input;
        EXPECT_TRUE(KTTools::isCodecText(out)) << c.input;
        EXPECT_EQ(c.input, KTTools::ktDecodeData(out)) << c.input;
    }
}

TEST(KTToolsCodec, EveryIntAndArbitraryBytesSurviveARoundTrip) {
    const int numbers[] = {0, 1, -1, -5, 9, 10, 99, 2000, 65535, INT_MAX, INT_MIN, 1 << 30};
    for (int n : numbers) {
        const std::string text = KTTools::ktIntToStr(n);
        EXPECT_EQ(text, KTTools::ktDecodeData(encode(text)));
    }
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        // Lengths run from 0 to 39 and so meet every remainder of three. Zero bytes can occur, so
        // the codec has to rely on the length and not on a terminator.
        std::string bytes(static_cast<std::size_t>(random() % 40), '\0');
        for (char& b : bytes) {
            b = static_cast<char>(random() & 0xFF);
        }
        EXPECT_EQ(bytes, KTTools::ktDecodeData(encode(bytes)));
    }
}

TEST(KTToolsCodec, DecodingStopsAtPaddingOrForeignCharacters) {
    EXPECT_EQ("", KTTools::ktDecodeData(""));
    EXPECT_EQ("", KTTools::ktDecodeData("=abc"));
    // One character holds only 6 bits, too few for a byte.
    EXPECT_EQ("", KTTools::ktDecodeData("w")) << "a single leftover character yields nothing";
    const std::string full = encode("123456");
    // The first four characters hold "123". Decoding ends at the foreign character and keeps what
    // it has, without skipping ahead to the second group.
    EXPECT_EQ("123", KTTools::ktDecodeData(full.substr(0, 4) + "!" + full.substr(4)));
    EXPECT_EQ("123", KTTools::ktDecodeData(full.substr(0, 4) + "=" + full.substr(4)));
}

TEST(KTToolsCodec, RecognisesCompleteCodecText) {
    EXPECT_TRUE(KTTools::isCodecText(""));
    EXPECT_TRUE(KTTools::isCodecText(encode("2000")));
    EXPECT_FALSE(KTTools::isCodecText("iewaiw=")) << "length not a multiple of 4";
    EXPECT_FALSE(KTTools::isCodecText("iew=iw==")) << "characters after padding";
    EXPECT_FALSE(KTTools::isCodecText("i===")) << "three padding characters";
    EXPECT_FALSE(KTTools::isCodecText("iewaiw.=")) << "a character outside the alphabet";
    EXPECT_FALSE(KTTools::isCodecText("2000 \n"));
}

TEST(KTTools, IntToStrAndMillisecondsFromTheEngineClock) {
    EXPECT_EQ("-5", KTTools::ktIntToStr(-5));
    EXPECT_EQ("0", KTTools::ktIntToStr(0));
    EXPECT_EQ("-2147483648", KTTools::ktIntToStr(INT_MIN));

    plume::ManualClock clock(1'000'000);
    plume::Clock::install(&clock);
    EXPECT_EQ(1'000'000, KTTools::ktGetMillisecond());
    clock.advanceMillis(250);
    EXPECT_EQ(1'000'250, KTTools::ktGetMillisecond());
    // The installed clock is a local variable, so it has to be taken out before the test returns
    // and leaves a dangling pointer.
    plume::Clock::install(nullptr);
}

TEST(KTToolsFormat, FillsMatchingTemplates) {
    EXPECT_EQ("Level 12!", KTTools::getFormattedString("Level %d!", 12));
    EXPECT_EQ("You got 2000 gold", KTTools::getFormattedString("You got %d gold", KTEncryptData(2000u)));
    EXPECT_EQ("007|  3.5|ff|100%", KTTools::getFormattedString("%03d|%5.1f|%x|%d%%", 7, 3.5f, 255u, 100));
    // The conversion decides how the bits are read: -1 prints as the largest unsigned value, and
    // 4294967295 prints as -1 below.
    EXPECT_EQ("4294967295", KTTools::getFormattedString("%u", -1));
    EXPECT_EQ("-1", KTTools::getFormattedString("%d", 4294967295u));
    EXPECT_EQ("Map Sky, level 10", KTTools::getFormattedString("Map %s, level %i", std::string("Sky"), 10));
    EXPECT_EQ("1 extra", KTTools::getFormattedString("%d extra", 1, 2)) << "unused arguments are fine";
    EXPECT_EQ("plain", KTTools::getFormattedString("plain"));
    EXPECT_EQ("12345678901", KTTools::getFormattedString("%ld", 12345678901LL));
}

TEST(KTToolsFormat, RefusesTemplatesThatDoNotMatchAndLogsEachOnce) {
    LogCapture log;
    struct Case {
        const char* format;
        const char* why;
    };
    const Case cases[] = {
        {"Gold %s", "text conversion for a number"},
        {"Gold %d and %d", "one conversion more than the arguments"},
        {"Gold %n", "%n writes to memory"},
        {"Gold %p", "pointer conversion"},
        {"Gold %*d", "width taken from the arguments"},
        {"Gold %1$d", "positional argument"},
        {"Gold %", "template ends inside a conversion"},
        {"Gold %f", "floating conversion for an int"},
        {"Gold %q", "unknown conversion"},
        {"Gold %#d", "undefined flag combination"},
        {"Gold %999d", "absurd width"},
    };
    // Each template is reported once per process: make them new ones on every run of this test.
    static int run = 0;
    // The counter keeps templates new even when the test is repeated within one process, where a
    // template already reported would not be logged again.
    const std::string tag = " #" + std::to_string(++run);
    for (const Case& c : cases) {
        // Position 5 is just after "Gold ", so the tag lands before the percent sign and leaves
        // the conversion under test intact.
        const std::string format = std::string(c.format).insert(5, tag);
        EXPECT_EQ(format, KTTools::getFormattedString(format.c_str(), 5)) << c.why;
        EXPECT_EQ(format, KTTools::getFormattedString(format.c_str(), 5)) << c.why;
        // Two calls were made but only one line is expected. The quotes around the template keep
        // the match exact.
        EXPECT_EQ(1u, log.count("\"" + format + "\"")) << c.why;
    }
    // Text for a number conversion is refused as well, and the template comes back unfilled.
    EXPECT_EQ("Name %d", KTTools::getFormattedString("Name %d", "Ann"));
}

TEST(KTToolsFormat, CutsAt255BytesWithoutSplittingACharacter) {
    const std::string ascii(300, 'a');
    EXPECT_EQ(std::string(255, 'a'), KTTools::getFormattedString("%s", ascii.c_str()));

    // 254 single bytes, then a two-byte character that would straddle the cut.
    const std::string straddle = std::string(254, 'b') + "\xC3\xA9" + "tail";
    // 254 + 2 is 256, one byte too many, so the whole character goes and the result ends at 254
    // instead of 255.
    EXPECT_EQ(std::string(254, 'b'), KTTools::getFormattedString("%s", straddle.c_str()));

    // Three-byte characters only: the cut lands on the last whole one.
    std::string cjk;
    for (int i = 0; i < 100; ++i) {
        cjk += "\xE9\x87\x91"; // one Chinese character
    }
    const std::string out = KTTools::getFormattedString(cjk.c_str());
    // 85 characters of three bytes make exactly 255, so nothing beyond the limit has to be given
    // up.
    EXPECT_EQ(255u, out.size());
    EXPECT_EQ(cjk.substr(0, 255), out);

    const std::string wide = std::string(253, 'c') + "\xE9\x87\x91";
    // 253 + 3 is 256 again, and here the cut has to step back two bytes from the limit.
    EXPECT_EQ(std::string(253, 'c'), KTTools::getFormattedString("%s", wide.c_str()));
    // A refused template is returned cut the same way.
    LogCapture log;
    // The %s is given a number, so the template is refused, and its own two-byte character
    // straddles the limit.
    const std::string badLong = std::string(254, 'd') + "\xC3\xA9 %s";
    EXPECT_EQ(std::string(254, 'd'), KTTools::getFormattedString(badLong.c_str(), 1));
}

TEST(KTToolsFormat, NamesThatDoNotFitAreRefused) {
    LogCapture log;
    EXPECT_EQ("fish_3_0_0.png", KTTools::ktFormatName(32, "fish_%d_0_0.png", 3));
    // The size includes the terminator: 31 characters fit in 32 bytes.
    EXPECT_EQ(std::string(31, 'x'), KTTools::ktFormatName(32, "%s", std::string(31, 'x').c_str()));
    // One character more gives an empty name and a log line, not a shortened name that could match
    // something else.
    EXPECT_EQ("", KTTools::ktFormatName(32, "%s", std::string(32, 'x').c_str()));
    EXPECT_EQ(1u, log.count("does not fit 32 bytes"));
    EXPECT_EQ("dag24ah453count_4", KTTools::ktFormatName(64, "%s%d", "dag24ah453count_", 4));
}

} // namespace
