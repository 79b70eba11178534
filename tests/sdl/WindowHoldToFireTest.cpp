// A real window on a virtual X display, played with xdotool: the mouse button held on the sky for two
// seconds fires seven paid shots (at the press, then every 300 ms). Needs xvfb-run and xdotool
// (scripts/install-deps.sh); without them it is skipped, except on CI, where it fails.
#include "data/GameData.h"
#include "field/WeaponTable.h"
#include "support/GameHarness.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool onPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(WindowHoldToFireTest, HoldingTheButtonTwoSecondsFiresSevenPaidShots) {
    if (!onPath("xvfb-run") || !onPath("xdotool")) {
        if (std::getenv("CI")) {
            FAIL() << "xvfb-run and xdotool are needed (scripts/install-deps.sh)";
        }
        GTEST_SKIP() << "no xvfb-run or xdotool";
    }
    const fs::path folder = fs::temp_directory_path() / ("plumewing_window_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string command = "xvfb-run -a -s '-screen 0 1280x800x24' bash " PLUME_SOURCE_DIR
                                "/tests/sdl/hold_to_fire_window.sh " PLUMEWING_PROGRAM " " +
                                folder.string() + " >" + (folder / "run.log").string() + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see " << (folder / "run.log");

    {
        // The hunt's cost is in the save: every paid shot turns its price into experience, and
        // nothing else adds experience in two seconds.
        plumewing::test::GameHarness game(folder);
        ASSERT_TRUE(game.launch());
        EXPECT_EQ(GameData::shareData()->exp, 7 * shotPrice(0, 0));
    }
    fs::remove_all(folder);
}

} // namespace
