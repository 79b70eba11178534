// The reward video's rest as the desktop keeps it between runs: a value the file holds comes back,
// and a damaged one is logged and never makes the wait longer than one rest.
#include "host/RewardVideoFill.h"

#include "engine/core/base/Log.h"
#include "support/GameHarness.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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

// A file the game may not open (its permissions changed by hand, or by a restore as another user) is
// no rest, and the log says why the wait is gone. Root opens any file, so as root the check runs in a
// child that has given its rights up.
TEST(RewardVideoFill, AFileThatCannotBeOpenedIsNamedInTheLog) {
    test::GameHarness game;
    const std::filesystem::path file = game.dataFolder() / RewardVideoFill::kFileName;
    writeFile(file, "120.00\n");
    std::filesystem::permissions(file, std::filesystem::perms::none);
    const auto check = [&] {
        std::string logged;
        const auto previous =
            plume::setLogSink([&logged](const std::string& line) { logged += line + "\n"; });
        const RewardVideoFill fill(game.dataFolder());
        plume::setLogSink(previous);
        return fill.isReady() &&
               logged.find(std::string(RewardVideoFill::kFileName) + " cannot be read") != std::string::npos;
    };
    if (::geteuid() != 0) {
        EXPECT_TRUE(check());
        return;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const bool droppedRights = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        std::_Exit(!droppedRights ? 2 : check() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) {
        GTEST_SKIP() << "this machine does not let the test give its rights up";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "no log line names the file that cannot be opened";
}

} // namespace
} // namespace plumewing
