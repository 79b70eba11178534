// The reward video's rest as the desktop keeps it between runs: a value the file holds comes back,
// and a damaged one is logged and never makes the wait longer than one rest.
#include "host/RewardVideoFill.h"

#include "support/GameHarness.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace plumewing {
namespace {

constexpr float kRest = RewardVideoFill::kRestSeconds;

void writeFile(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
}

TEST(RewardVideoFill, ARestKeptInTheFileComesBackAndADamagedOneCountsAsNoneOrOneRest) {
    struct Case {
        const char* what;
        std::string contents;
        float restLeft;
        bool logged;
    };
    const Case cases[] = {
        {"a rest part-way", "120.50\n", 120.5f, false},
        {"no rest", "0.00\n", 0.f, false},
        {"empty", "", 0.f, true},
        {"not a number", "soon\n", 0.f, true},
        {"a number and more", "12 seconds", 0.f, true},
        {"below zero", "-5", 0.f, true},
        {"not finite", "nan", 0.f, true},
        {"far above one rest", "1e30", kRest, true},
        {"too long for this file", std::string(40, '1'), 0.f, true},
        {"binary", std::string("\0\xff\x01", 3), 0.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::GameHarness game;
        writeFile(game.dataFolder() / RewardVideoFill::kFileName, c.contents);
        const RewardVideoFill fill(game.dataFolder());
        EXPECT_FLOAT_EQ(fill.secondsUntilReady(), c.restLeft);
        EXPECT_EQ(fill.isReady(), c.restLeft <= 0.f);
        EXPECT_EQ(game.logContains(RewardVideoFill::kFileName), c.logged);
    }
}

TEST(RewardVideoFill, NoFileMeansReadyAndAFolderThatCannotKeepItStillRestsForThisRun) {
    test::GameHarness game;
    {
        RewardVideoFill fill(game.dataFolder());
        EXPECT_TRUE(fill.isReady());
        EXPECT_FALSE(game.logContains(RewardVideoFill::kFileName)) << "a first run is not an error";
    }
    EXPECT_FALSE(std::filesystem::exists(game.dataFolder() / RewardVideoFill::kFileName))
        << "nothing to keep, nothing written";

    const std::filesystem::path notAFolder = game.dataFolder() / "plain-file";
    writeFile(notAFolder, "x");
    RewardVideoFill fill(notAFolder);
    fill.watched();
    EXPECT_TRUE(game.logContains("could not be"));
    EXPECT_FALSE(fill.isReady());
    fill.update(kRest);
    EXPECT_TRUE(fill.isReady());
}

} // namespace
} // namespace plumewing
