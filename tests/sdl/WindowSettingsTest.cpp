// The window's kept settings as text: what a damaged file falls back to, value by value, and which
// of the command line, the file and the defaults decides the window a run opens.
#include "desktop/WindowSettings.h"

#include "engine/core/base/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using plumewing::WindowSettings;

const std::vector<plume::Size> kOneDisplay = {{1920.f, 1080.f}};
const std::vector<plume::Size> kTwoDisplays = {{1920.f, 1080.f}, {1280.f, 720.f}};

class WindowSettingsTest : public ::testing::Test {
  protected:
    WindowSettingsTest() {
        _previous = plume::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~WindowSettingsTest() override { plume::setLogSink(std::move(_previous)); }

    WindowSettings read(const std::string& text, const std::vector<plume::Size>& displays = kOneDisplay) {
        return plumewing::readWindowSettings(text, displays, "window.ini");
    }

    std::vector<std::string> lines;

  private:
    plume::LogSink _previous;
};

WindowSettings settings(bool fullscreen, bool maximized, int w, int h, int display,
                        const char* renderScale = "auto") {
    return {fullscreen, maximized, w, h, display, *plume::RenderScaleSetting::parse(renderScale)};
}

TEST_F(WindowSettingsTest, WhatIsWrittenReadsBackTheSame) {
    for (const WindowSettings& kept :
         {WindowSettings{}, settings(true, false, 800, 450, 1), settings(false, true, 1280, 720, 0),
          settings(false, false, 160, 160, -1), settings(false, false, 800, 450, 0, "0.75"),
          settings(true, false, 1136, 640, -1, "0.5"), settings(false, false, 1136, 640, -1, "1")}) {
        EXPECT_EQ(read(plumewing::writeWindowSettings(kept), kTwoDisplays), kept);
    }
    EXPECT_TRUE(lines.empty());
}

TEST_F(WindowSettingsTest, AMissingOrPartFileTakesTheDefaultsQuietly) {
    EXPECT_EQ(read(""), WindowSettings{});
    // Spaces, comments, blank lines and Windows line ends are all fine.
    EXPECT_EQ(read("# kept\r\n\r\n  fullscreen=yes  \r\n"), settings(true, false, 1136, 640, -1));
    EXPECT_EQ(read("size = 1024X600\n"), settings(false, false, 1024, 600, -1));
    EXPECT_TRUE(lines.empty());
}

TEST_F(WindowSettingsTest, ADamagedValueIsLoggedAndFallsBackAloneKeepingTheGoodOnes) {
    struct Case {
        const char* text;
        WindowSettings expected;
        const char* logged; // a part of the one log line
    };
    const Case cases[] = {
        {"fullscreen = yes\nsize = 0x0\n", settings(true, false, 1136, 640, -1), "0x0 cannot be right"},
        {"fullscreen = yes\nsize = -800x600\n", settings(true, false, 1136, 640, -1), "-800x600"},
        {"size = 100000x5\nmaximized = yes\n", settings(false, true, 1136, 640, -1), "100000x5"},
        {"size = 159x600\n", settings(false, false, 1136, 640, -1), "159x600"},
        {"size = 1921x1000\nfullscreen = yes\n", settings(true, false, 1136, 640, -1),
         "larger than its display"},
        {"size = 800 by 600\nfullscreen = yes\n", settings(true, false, 1136, 640, -1), "line 1: size wants"},
        {"size = 800x600x2\n", settings(false, false, 1136, 640, -1), "size wants"},
        {"fullscreen = sometimes\nsize = 800x600\n", settings(false, false, 800, 600, -1),
         "fullscreen wants yes or no"},
        {"size = 800x600\n<window>\n", settings(false, false, 800, 600, -1), "line 2: not a 'key = value'"},
        {"colour = blue\nsize = 800x600\n", settings(false, false, 800, 600, -1), "'colour' is not a window"},
        {"display = 3\nsize = 800x600\n", settings(false, false, 800, 600, -1), "display 3 is not connected"},
        {"display = -2\n", settings(false, false, 1136, 640, -1), "display -2"},
        {"display = first\n", settings(false, false, 1136, 640, -1), "display wants"},
        {"render-scale = 0.6\nfullscreen = yes\n", settings(true, false, 1136, 640, -1),
         "render-scale wants"},
        {"render-scale = half\nrender-scale = 0.5\n", settings(false, false, 1136, 640, -1, "0.5"),
         "line 1: render-scale wants auto|1|0.75|0.5"},
        // The size is measured against the display it opens on: the second one here is smaller.
        {"display = 1\nsize = 1600x900\n", settings(false, false, 1136, 640, 1), "larger than its display"},
    };
    for (const Case& c : cases) {
        lines.clear();
        EXPECT_EQ(read(c.text, kTwoDisplays), c.expected) << c.text;
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("window.ini"), std::string::npos) << lines[0];
    }
}

TEST_F(WindowSettingsTest, ADisplayOfUnknownSizeDoesNotTurnAKeptSizeAway) {
    EXPECT_EQ(read("size = 3000x2000\n", {{0.f, 0.f}}), settings(false, false, 3000, 2000, -1));
    EXPECT_TRUE(lines.empty());
}

TEST(WindowChoiceTest, TheCommandLineWinsOverWhatIsKeptWhichWinsOverTheDefaults) {
    struct Case {
        std::vector<std::string> arguments;
        WindowSettings kept;
        WindowSettings expected;
    };
    const WindowSettings keptFullscreen = settings(true, false, 900, 500, 1);
    const WindowSettings keptMaximized = settings(false, true, 900, 500, 0);
    const Case cases[] = {
        {{}, WindowSettings{}, WindowSettings{}},
        {{}, keptFullscreen, keptFullscreen},
        {{}, keptMaximized, keptMaximized},
        // A size asked for is a plain window of that size, on the display it was last on.
        {{"--windowed", "568x320"}, keptFullscreen, settings(false, false, 568, 320, 1)},
        {{"--windowed", "568x320"}, keptMaximized, settings(false, false, 568, 320, 0)},
        // Fullscreen asked for keeps the kept size for when the player leaves it.
        {{"--fullscreen"}, keptMaximized, settings(true, true, 900, 500, 0)},
        {{"--fullscreen"}, WindowSettings{}, settings(true, false, 1136, 640, -1)},
        // A render scale asked for replaces the kept one and leaves the rest.
        {{"--render-scale", "0.5"}, keptFullscreen, settings(true, false, 900, 500, 1, "0.5")},
        {{"--render-scale=auto"},
         settings(false, false, 900, 500, 1, "0.75"),
         settings(false, false, 900, 500, 1)},
        // Other options leave the window as kept.
        {{"--mute", "--lang", "zh"}, keptFullscreen, keptFullscreen},
    };
    for (const Case& c : cases) {
        const plumewing::OptionParse parse = plumewing::parseOptions(c.arguments);
        ASSERT_TRUE(parse.ok()) << parse.error;
        EXPECT_EQ(plumewing::chooseWindowSettings(parse.options, c.kept), c.expected)
            << (c.arguments.empty() ? "(no options)" : c.arguments[0]);
    }
}

} // namespace
