// A child process saves an ever-growing gold balance through the real progress saving and the real
// store, as fast as it can; the test kills it with SIGKILL at random moments. After every kill the
// next start must find the last save the child finished or the one it was writing, complete, and
// must leave no temporary file behind.
//
// PLUMEWING_KILL_ROUNDS sets the number of kills (default 300; raise it for a longer run by hand).
#include "HardeningSupport.h"
#include "data/GameData.h"
#include "engine/core/base/Log.h"
#include "engine/core/storage/UserDefault.h"
#include "support/EngineHarness.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace plume::hardening {
namespace {

int killRounds() {
    const char* text = std::getenv("PLUMEWING_KILL_ROUNDS");
    const int rounds = text ? std::atoi(text) : 0;
    return rounds > 0 ? rounds : 300;
}

// The child: starts as the game does (loading the save), then saves gold + 1, gold + 2, ... and
// reports each value on `reportFd` once its save has returned. Never returns.
[[noreturn]] void saveForever(const std::string& folder, int reportFd) {
    setLogSink([](const std::string&) {});
    dropProgress();
    UserDefault::setStorageDirectory(folder);
    GameData* data = GameData::shareData();
    for (unsigned value = data->gold.getValue() + 1;; ++value) {
        data->gold = KTEncryptData(value);
        data->catchTotal = static_cast<int>(value - kFirstRunGold); // two fields that must agree
        data->saveNecessaryData();
        if (::write(reportFd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) {
            std::_Exit(3);
        }
    }
}

// Reads one report; false on end of file or when the child has gone quiet for 10 s.
bool readReport(int fd, unsigned& value) {
    pollfd wait{fd, POLLIN, 0};
    if (::poll(&wait, 1, 10'000) <= 0) {
        return false;
    }
    ssize_t n;
    do {
        n = ::read(fd, &value, sizeof value);
    } while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(sizeof value);
}

TEST(KillLoopTest, EveryKillLeavesTheLastSaveOrTheOneBeingWritten) {
    test::EngineHarness harness; // manual clock and captured log for the loads in this process
    SaveFolder folder;
    std::mt19937 random(20251223u);
    std::uniform_int_distribution<int> reportsBeforeKill(0, 3);
    std::uniform_int_distribution<long> extraMicros(0, 3000);

    unsigned lastSaved = restartAndLoad(folder.path().string()).gold; // the first-run balance
    dropProgress();
    const int rounds = killRounds();
    int killedMidSave = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            saveForever(folder.path().string(), fds[1]);
        }
        ::close(fds[1]);
        unsigned value = 0;
        for (int n = reportsBeforeKill(random); n > 0; --n) {
            ASSERT_TRUE(readReport(fds[0], value)) << "the child stopped saving";
            lastSaved = value;
        }
        // The kill has to land at a moment the child chooses nothing about: a random real delay.
        const timespec delay{0, extraMicros(random) * 1000};
        ::nanosleep(&delay, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        while (readReport(fds[0], value)) {
            lastSaved = value;
        }
        ::close(fds[0]);

        harness.clearLog();
        const Progress loaded = restartAndLoad(folder.path().string());
        ASSERT_TRUE(loaded.gold == lastSaved || loaded.gold == lastSaved + 1)
            << "last finished save " << lastSaved << ", loaded " << loaded.gold;
        ASSERT_EQ(static_cast<unsigned>(loaded.catchTotal), loaded.gold - kFirstRunGold)
            << "fields of two saves mixed";
        killedMidSave += loaded.gold == lastSaved + 1 ? 1 : 0;
        EXPECT_TRUE(folder.namesContaining(".tmp").empty()) << "the start did not clear the unfinished save";
        ASSERT_TRUE(folder.namesContaining(".broken-").empty()) << "a kill left an unreadable save";
        lastSaved = loaded.gold;
        dropProgress();
    }
    std::printf("kill loop: %d kills, %d landed after a save was complete on disk but not reported\n", rounds,
                killedMidSave);
}

} // namespace
} // namespace plume::hardening
