// A real window on a virtual X display, played with xdotool: the mouse button held on the sky for two
// seconds fires seven paid shots (at the press, then every 300 ms). Needs Xvfb and xdotool
// (scripts/install-deps.sh); without them it is skipped, except on CI, where it fails.
#include "VirtualDisplay.h"
#include "data/GameData.h"
#include "field/WeaponTable.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// More runnable work than cores over the last minute: frames come late, and every repeat waits for
// the first frame after its 300 ms, so the seventh shot can fall past the release.
bool machineOverloaded() {
    std::ifstream in("/proc/loadavg");
    double load = 0.0;
    in >> load;
    return load > static_cast<double>(std::max(1u, std::thread::hardware_concurrency()));
}

TEST(WindowHoldToFireTest, HoldingTheButtonTwoSecondsFiresSevenPaidShots) {
    if (!plumewing::test::hasVirtualDisplayTools()) {
        if (std::getenv("CI")) {
            FAIL() << "Xvfb and xdotool are needed (scripts/install-deps.sh)";
        }
        GTEST_SKIP() << "no Xvfb or xdotool";
    }
    const fs::path folder = fs::temp_directory_path() / ("plumewing_window_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ASSERT_TRUE(plumewing::test::runOnVirtualDisplay("hold_to_fire_window.sh", folder))
        << plumewing::test::virtualDisplayLogs(folder);

    {
        // The hunt's cost is in the save: every paid shot turns its price into experience, and
        // nothing else adds experience in two seconds.
        plumewing::test::GameHarness game(folder);
        ASSERT_TRUE(game.launch());
        const int shots = GameData::shareData()->exp / shotPrice(0, 0);
        if (machineOverloaded()) {
            EXPECT_TRUE(shots == 6 || shots == 7) << shots << " shots on an overloaded machine";
        } else {
            EXPECT_EQ(shots, 7);
        }
    }
    fs::remove_all(folder);
}

} // namespace
