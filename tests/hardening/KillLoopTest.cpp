// A child process saves an ever-growing gold balance through the real progress saving and the real
// store; the test kills it with SIGKILL, at random moments while it saves as fast as it can, and
// right after each file operation of a save in turn. After every kill the save file must be in
// place, and the next start must load the newest save complete on disk (the last one the child
// finished or the one it was writing), whole, and must leave no temporary file behind.
//
// PLUMEWING_KILL_ROUNDS sets the number of random kills (default 300; raise it for a longer run by
// hand).
#include "HardeningSupport.h"
#include "data/GameData.h"
#include "engine/core/base/Log.h"
#include "engine/core/storage/StorageFileSystem.h"
#include "engine/core/storage/UserDefault.h"
#include "support/EngineHarness.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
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

// The real file operations, except that the process kills itself right after the `killAfter`th.
class SelfKillingFileSystem final : public StorageFileSystem {
  public:
    explicit SelfKillingFileSystem(int killAfter) : _left(killAfter) {}

    bool writeFile(const std::string& path, std::string_view data) override {
        return step(_real.writeFile(path, data));
    }
    bool syncFile(const std::string& path) override { return step(_real.syncFile(path)); }
    bool rename(const std::string& from, const std::string& to) override {
        return step(_real.rename(from, to));
    }
    bool link(const std::string& existing, const std::string& to) override {
        return step(_real.link(existing, to));
    }
    bool syncDirectory(const std::string& directory) override { return step(_real.syncDirectory(directory)); }
    bool readFile(const std::string& path, std::string& out, std::size_t mostBytes) override {
        return step(_real.readFile(path, out, mostBytes));
    }
    std::vector<std::string> filesStartingWith(const std::string& pathPrefix) override {
        step(true);
        return _real.filesStartingWith(pathPrefix);
    }
    bool removeFile(const std::string& path) override { return step(_real.removeFile(path)); }
    bool exists(const std::string& path) override { return step(_real.exists(path)); }
    bool createDirectories(const std::string& directory) override {
        return step(_real.createDirectories(directory));
    }

  private:
    bool step(bool result) {
        if (--_left == 0) {
            ::raise(SIGKILL);
        }
        return result;
    }
    PosixStorageFileSystem _real;
    int _left;
};

// What must hold after every kill, whatever the moment: the save file is there, and the next start
// loads the newest complete save on disk, which is the last one reported or the one after it.
// Returns the balance loaded.
unsigned checkTheStartAfterAKill(const SaveFolder& folder, unsigned lastSaved) {
    EXPECT_TRUE(folder.exists(UserDefault::kFileName)) << "the kill left no save file";
    PosixStorageFileSystem disk;
    const std::optional<Progress> newest = newestCompleteSave(folder.path().string(), disk);
    const Progress loaded = restartAndLoad(folder.path().string());
    EXPECT_TRUE(loaded.gold == lastSaved || loaded.gold == lastSaved + 1)
        << "last finished save " << lastSaved << ", loaded " << loaded.gold;
    EXPECT_EQ(static_cast<unsigned>(loaded.catchTotal), loaded.gold - kFirstRunGold)
        << "fields of two saves mixed";
    if (newest) {
        EXPECT_EQ(loaded.gold, newest->gold) << "a save complete on disk was not loaded";
    }
    EXPECT_TRUE(folder.namesContaining(".tmp").empty()) << "the start did not clear the unfinished save";
    EXPECT_TRUE(folder.namesContaining(".broken-").empty()) << "a kill left an unreadable save";
    dropProgress();
    return loaded.gold;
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
        const unsigned loaded = checkTheStartAfterAKill(folder, lastSaved);
        if (::testing::Test::HasFailure()) {
            return;
        }
        killedMidSave += loaded == lastSaved + 1 ? 1 : 0;
        lastSaved = loaded;
    }
    std::printf("kill loop: %d kills, %d landed after a save was complete on disk but not reported\n", rounds,
                killedMidSave);
}

// The moments between two file operations of a save are the narrow ones a random kill seldom
// meets (between keeping the previous save and putting the new one in place, above all), so each
// is met in turn: the child loads, then saves once and dies right after its Nth file operation.
TEST(KillLoopTest, AKillAfterEachFileOperationOfASaveLeavesTheLastSaveOrTheOneBeingWritten) {
    test::EngineHarness harness;
    SaveFolder folder;
    unsigned lastSaved = restartAndLoad(folder.path().string()).gold;
    dropProgress();
    constexpr int kMostOperations = 64; // far more than one save takes
    bool saveFinished = false;
    for (int killAfter = 1; killAfter <= kMostOperations && !saveFinished; ++killAfter) {
        SCOPED_TRACE("killed after file operation " + std::to_string(killAfter) + " of the save");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            setLogSink([](const std::string&) {});
            dropProgress();
            UserDefault::setStorageDirectory(folder.path().string());
            GameData* data = GameData::shareData();
            SelfKillingFileSystem killing(killAfter);
            UserDefault::setFileSystem(&killing);
            const unsigned value = data->gold.getValue() + 1;
            data->gold = KTEncryptData(value);
            data->catchTotal = static_cast<int>(value - kFirstRunGold);
            data->saveNecessaryData();
            UserDefault::setFileSystem(nullptr);
            std::_Exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        saveFinished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ASSERT_TRUE(saveFinished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
            << "child status " << status;
        if (saveFinished) {
            ++lastSaved;
        }
        harness.clearLog();
        lastSaved = checkTheStartAfterAKill(folder, lastSaved);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    EXPECT_TRUE(saveFinished) << "a save took more than " << kMostOperations << " file operations";
}

} // namespace
} // namespace plume::hardening
