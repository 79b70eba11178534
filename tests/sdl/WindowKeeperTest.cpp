// "window.ini" kept in step with the window: written when the player switches fullscreen at once,
// when a size settles, and never for a window as the command line opened it. Time is the steady
// clock's seconds the program passes in, here made up.
#include "desktop/WindowKeeper.h"

#include "engine/core/base/Log.h"
#include "support/PassThroughDisk.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using plumewing::WindowKeeper;
using plumewing::WindowSettings;

// One display only, so index 0 is the only one connected and a kept window may be at most 1920 x
// 1080.
const std::vector<plume::Size> kDisplays = {{1920.f, 1080.f}};

// The real disk, with renames that fail while `failRenames` is set (a full or read-only folder
// looks the same to the keeper).
class FlakyDisk final : public plumewing::test::PassThroughDisk {
  public:
    bool failRenames = false;

    bool rename(const std::string& from, const std::string& to) override {
        return !failRenames && PassThroughDisk::rename(from, to);
    }
};

WindowSettings window(bool fullscreen, int w, int h, bool maximized = false,
                      int display = WindowSettings::kAnyDisplay) {
    return {fullscreen, maximized, w, h, display, {}};
}

// Gives each test an empty folder, a disk that can be made to fail and the log lines written
// meanwhile. The folder's name holds the process id, which keeps test programs running side by
// side apart.
class WindowKeeperTest : public ::testing::Test {
  protected:
    WindowKeeperTest()
        : folder(fs::temp_directory_path() / ("plumewing_kept_" + std::to_string(::getpid()))) {
        // Clears what an earlier process with the same id may have left, since a leftover
        // window.ini would change what load() returns.
        fs::remove_all(folder);
        fs::create_directories(folder);
        _previous = plume::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~WindowKeeperTest() override {
        // The sink set above writes to this fixture's `lines`, so it has to be replaced before the
        // members are destroyed.
        plume::setLogSink(std::move(_previous));
        fs::remove_all(folder);
    }

    std::string file() const { return (folder / WindowKeeper::kFileName).string(); }
    // A file that is not there reads as empty text.
    std::string fileText() const {
        std::ifstream in(file());
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // What the next launch reads.
    WindowSettings nextLaunch() {
        // A second keeper knows only what is on the disk, so this shows what was really written
        // and not what the keeper under test remembers. Anything it logs lands in `lines` too.
        WindowKeeper next(folder.string(), disk);
        return next.load(kDisplays);
    }

    fs::path folder;
    FlakyDisk disk;
    std::vector<std::string> lines;

  private:
    plume::LogSink _previous;
};

TEST_F(WindowKeeperTest, AWindowLeftAsItOpenedWritesNothing) {
    WindowKeeper keeper(folder.string(), disk);
    EXPECT_EQ(keeper.load(kDisplays), WindowSettings{});
    // Opened by --windowed 568x320, over a file that says otherwise: that run's choice is not kept.
    for (int frame = 0; frame < 120; ++frame) {
        // Two seconds of the same window. The first observation is what the window opened as, and
        // nothing after it differs, so there is nothing to keep.
        keeper.observe(window(false, 568, 320), frame / 60.0);
    }
    keeper.finish();
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(lines.empty());
}

TEST_F(WindowKeeperTest, AFullscreenSwitchIsWrittenAtOnceAndTheWindowedSizeStaysTheOneBeforeIt) {
    WindowKeeper keeper(folder.string(), disk);
    keeper.load(kDisplays);
    keeper.observe(window(false, 1136, 640), 0.0);
    // Fullscreen: the window is the display's size, which is not the size kept.
    keeper.observe(window(true, 1920, 1080), 0.1);
    // Read without finish() and only a moment after the switch, which shows that fullscreen does
    // not wait for a size to settle.
    EXPECT_EQ(nextLaunch(), window(true, 1136, 640));
    // Nearly five seconds in fullscreen: even a display-sized window that has had time to settle
    // must not replace 1136 x 640.
    keeper.observe(window(true, 1920, 1080), 5.0);
    keeper.observe(window(false, 1136, 640), 5.1);
    keeper.observe(window(false, 1136, 640), 9.0);
    EXPECT_EQ(nextLaunch(), window(false, 1136, 640));
    EXPECT_FALSE(fs::exists(file() + ".tmp"));
}

TEST_F(WindowKeeperTest, ARenderScaleFromTheCommandLineIsKeptAtOnceBesideTheWindow) {
    {
        WindowKeeper keeper(folder.string(), disk);
        keeper.load(kDisplays);
        keeper.observe(window(false, 800, 450), 0.0);
        keeper.keepRenderScale(*plume::RenderScaleSetting::parse("0.75"));
        EXPECT_EQ(nextLaunch().renderScale.text(), "0.75");
        keeper.observe(window(true, 1920, 1080), 1.0);
        keeper.finish();
    }
    WindowSettings expected = window(true, 1136, 640);
    expected.renderScale = *plume::RenderScaleSetting::parse("0.75");
    EXPECT_EQ(nextLaunch(), expected);
    // The same choice again writes nothing (the file removed behind the keeper's back stays gone).
    WindowKeeper again(folder.string(), disk);
    again.load(kDisplays);
    fs::remove(file());
    again.keepRenderScale(*plume::RenderScaleSetting::parse("0.75"));
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(lines.empty());
}

TEST_F(WindowKeeperTest, ADragIsKeptOnceItSettlesAndOneStillSettlingAtQuit) {
    WindowKeeper keeper(folder.string(), disk);
    keeper.load(kDisplays);
    double t = 0.0;
    keeper.observe(window(false, 1136, 640), t);
    // Fourteen widths, 1140 to 1400, a sixtieth of a second apart. `t` ends at the time of the
    // last change, and the settling time is measured from there: half of kSettleSeconds is too
    // early, the whole is enough.
    for (int w = 1140; w <= 1400; w += 20) {
        keeper.observe(window(false, w, 700), t += 1.0 / 60.0);
    }
    EXPECT_FALSE(fs::exists(file())) << "written in the middle of a drag";
    keeper.observe(window(false, 1400, 700), t + WindowKeeper::kSettleSeconds / 2);
    EXPECT_FALSE(fs::exists(file()));
    keeper.observe(window(false, 1400, 700), t + WindowKeeper::kSettleSeconds);
    EXPECT_EQ(nextLaunch(), window(false, 1400, 700));

    // Moved to another display and quit before it settled.
    keeper.observe(window(false, 1400, 700, false, 1), t + 2.0);
    // No later observation comes, so only finish() can write the change of display.
    keeper.finish();
    // The text is checked instead of nextLaunch(), because kDisplays has no display 1 and a load
    // would turn it away.
    EXPECT_NE(fileText().find("display = 1"), std::string::npos) << fileText();
}

TEST_F(WindowKeeperTest, AMaximizedWindowKeepsTheSizeItHadBeforeForWhenItIsRestored) {
    { std::ofstream(file()) << "size = 800x450\n"; }
    WindowKeeper keeper(folder.string(), disk);
    keeper.load(kDisplays);
    keeper.observe(window(false, 800, 450), 0.0);
    keeper.observe(window(false, 1920, 1050, true), 0.1);
    // The same maximized window 0.9 seconds later, so its 1920 x 1050 has had time to settle and
    // would be written if it counted as a size to keep.
    keeper.observe(window(false, 1920, 1050, true), 1.0);
    EXPECT_EQ(nextLaunch(), window(false, 800, 450, true));
}

TEST_F(WindowKeeperTest, ASizeTheNextLaunchWouldRefuseIsNotKept) {
    { std::ofstream(file()) << "size = 800x450\n"; }
    WindowKeeper keeper(folder.string(), disk);
    keeper.load(kDisplays);
    keeper.observe(window(false, 800, 450), 0.0);
    // Dragged below the smallest side, then minimised on another display, reporting no size.
    double t = 0.0;
    // Each window is seen twice, a second apart, so that it is refused for its size and not for
    // being unsettled.
    for (const WindowSettings& tooSmall : {window(false, 120, 90), window(false, 0, 0, false, 0)}) {
        keeper.observe(tooSmall, t += 1.0);
        keeper.observe(tooSmall, t += 1.0);
    }
    keeper.finish();
    // The parts are kept separately: the size stays 800 x 450, while the display still follows the
    // last window, to 0.
    EXPECT_EQ(nextLaunch(), window(false, 800, 450, false, 0)) << fileText();
    // The message is evaluated only when the check fails, so lines.front() is not called on an
    // empty list.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(WindowKeeperTest, AWriteThatFailsIsLoggedLeavesTheFileAsItWasAndIsTriedAgainAtQuit) {
    { std::ofstream(file()) << "fullscreen = no\nsize = 1000x600\n"; }
    WindowKeeper keeper(folder.string(), disk);
    EXPECT_EQ(keeper.load(kDisplays), window(false, 1000, 600));
    keeper.observe(window(false, 1000, 600), 0.0);
    // Set after the first observation, so the switch to fullscreen is the first write to meet it.
    disk.failRenames = true;
    keeper.observe(window(true, 1920, 1080), 0.1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot be written"), std::string::npos) << lines[0];
    // The old text is still whole because the new one takes its place by a rename, which failed.
    EXPECT_EQ(fileText(), "fullscreen = no\nsize = 1000x600\n");
    EXPECT_FALSE(fs::exists(file() + ".tmp"));

    disk.failRenames = false;
    // The window is the same as at the failed write, so the keeper must remember that it is still
    // unsaved; comparing with the last observation alone would find no change.
    keeper.observe(window(true, 1920, 1080), 0.2);
    keeper.finish();
    // Fullscreen is now kept, with 1000 x 600 from the file as the size to return to.
    EXPECT_EQ(nextLaunch(), window(true, 1000, 600));
}

TEST_F(WindowKeeperTest, AFileThatCannotBeReadOpensTheDefaultWindowWithALogLine) {
    fs::create_directories(file()); // a folder where the file should be
    WindowKeeper keeper(folder.string(), disk);
    EXPECT_EQ(keeper.load(kDisplays), WindowSettings{});
    // One line names what is there instead of a file, the keeper's what that means for the window.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("is not a regular file (a folder)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("cannot be read"), std::string::npos) << lines[1];
}

} // namespace
