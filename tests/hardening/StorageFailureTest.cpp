// A disk that will not take the save: full (/dev/full, a tiny tmpfs), read-only, or unwritable in
// a way the store only learns from its file calls. The flush says so in the log and returns false,
// the previous save stays as it was, play goes on with everything in memory, and the start-up
// tells the player once that progress cannot be saved.
#include "HardeningSupport.h"
#include "data/GameData.h"
#include "engine/core/storage/UserDefault.h"
#include "support/EngineHarness.h"
#include "support/GameHarness.h"
#include "support/PassThroughDisk.h"
#include "toolkit/KTTextManager.h"

#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace plume::hardening {
namespace {

// The real file calls, except that everything that would change the disk fails, as on a folder
// mounted read-only.
class ReadOnlyDisk final : public plumewing::test::PassThroughDisk {
  public:
    bool writeFile(const std::string&, std::string_view) override { return false; }
    bool syncFile(const std::string&) override { return false; }
    bool rename(const std::string&, const std::string&) override { return false; }
    bool link(const std::string&, const std::string&) override { return false; }
    bool syncDirectory(const std::string&) override { return false; }
    bool removeFile(const std::string&) override { return false; }
    bool createDirectories(const std::string& directory) override { return exists(directory); }
};

// A tmpfs of a few pages over a folder, in a mount namespace of this process's own so that
// nothing outlives the test. Not every machine lets a test mount: ready() says whether it could.
class TinyDisk {
  public:
    explicit TinyDisk(const std::filesystem::path& where) : _where(where) {
        _ready = ::unshare(CLONE_NEWNS) == 0 &&
                 ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                 ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=32k,mode=0755") == 0;
    }
    ~TinyDisk() {
        if (_ready) {
            ::umount2(_where.c_str(), MNT_DETACH);
        }
    }
    bool ready() const { return _ready; }
    bool makeReadOnly() {
        return ::mount("tmpfs", _where.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=32k") == 0;
    }
    // Writes a filler file until the disk is full; true when it filled up.
    bool fill() {
        std::ofstream filler(_where / "filler", std::ios::binary);
        const std::string block(512, 'x');
        for (int i = 0; i < 1000 && filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
                        filler.flush();
             ++i) {
        }
        return !filler;
    }
    void makeRoom() { std::filesystem::remove(_where / "filler"); }

  private:
    std::filesystem::path _where;
    bool _ready = false;
};

class StorageFailureTest : public ::testing::Test {
  protected:
    ~StorageFailureTest() override {
        dropProgress();
        UserDefault::setFileSystem(nullptr);
        UserDefault::setStorageDirectory("");
    }

    // A complete save of 2100 gold in `where`, then 2500 gold in memory whose save is refused.
    void saveThenFailToSave(const std::filesystem::path& where, const std::function<void()>& breakTheDisk) {
        restartAndLoad(where.string());
        GameData* data = GameData::shareData();
        data->gold = KTEncryptData(2100u);
        data->saveNecessaryData();
        const std::string before = readFile(where / UserDefault::kFileName);
        ASSERT_FALSE(before.empty());

        breakTheDisk();
        harness.clearLog();
        data->gold = KTEncryptData(2500u);
        data->saveNecessaryData();
        EXPECT_TRUE(harness.logContains("UserDefault: cannot")) << "the failed flush is not logged";
        EXPECT_EQ(GameData::shareData()->gold.getValue(), 2500u) << "play goes on with what was earned";
        EXPECT_EQ(readFile(where / UserDefault::kFileName), before) << "the previous save was touched";
        for (const auto& entry : std::filesystem::directory_iterator(where)) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
                << entry.path() << " was left behind";
        }
    }

    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    test::EngineHarness harness;
    SaveFolder folder;
};

TEST_F(StorageFailureTest, AWriteThatMeetsAFullDiskKeepsThePreviousSave) {
    const std::string temporary = folder.file(std::string(UserDefault::kFileName) + ".tmp-" + writerTag());
    saveThenFailToSave(folder.path(), [&] { std::filesystem::create_symlink("/dev/full", temporary); });
    EXPECT_TRUE(harness.logContains("cannot write"));
    // The failed flush took its temporary file (the link) away, so the disk has room again: the
    // changes still pending are saved by the next flush.
    EXPECT_TRUE(UserDefault::getInstance().flush());
    EXPECT_EQ(restartAndLoad(folder.path().string()).gold, 2500u);
}

TEST_F(StorageFailureTest, AFullFileSystemKeepsThePreviousSave) {
    TinyDisk disk(folder.path());
    if (!disk.ready()) {
        GTEST_SKIP() << "this machine does not let the test mount a tmpfs";
    }
    saveThenFailToSave(folder.path(), [&] { ASSERT_TRUE(disk.fill()); });
    EXPECT_FALSE(UserDefault::getInstance().flush());
    EXPECT_EQ(restartAndLoad(folder.path().string()).gold, 2100u);
    disk.makeRoom();
    GameData::shareData()->gold = KTEncryptData(2700u);
    GameData::shareData()->saveNecessaryData();
    EXPECT_EQ(restartAndLoad(folder.path().string()).gold, 2700u);
}

TEST_F(StorageFailureTest, AReadOnlyFolderKeepsThePreviousSaveAndStillLoads) {
    TinyDisk disk(folder.path());
    if (!disk.ready()) {
        GTEST_SKIP() << "this machine does not let the test mount a tmpfs";
    }
    saveThenFailToSave(folder.path(), [&] { ASSERT_TRUE(disk.makeReadOnly()); });
    EXPECT_FALSE(UserDefault::getInstance().flush());
    harness.clearLog();
    EXPECT_EQ(restartAndLoad(folder.path().string()).gold, 2100u);
    EXPECT_FALSE(UserDefault::getInstance().canSave());
}

TEST_F(StorageFailureTest, NoFolderAtAllStartsFromTheFirstRunAndSavesNothing) {
    dropProgress();
    UserDefault::setNoStorageFolder();
    GameData* data = GameData::shareData();
    EXPECT_EQ(data->gold.getValue(), kFirstRunGold);
    data->gold = KTEncryptData(9000u);
    data->saveNecessaryData();
    EXPECT_TRUE(harness.logContains("no folder for the save"));
    EXPECT_FALSE(UserDefault::getInstance().canSave());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// The player is told at start-up, once, however many saves fail afterwards; a folder that takes
// the save says nothing.
TEST(SaveUnavailableNoticeTest, TheStartUpTellsThePlayerOnce) {
    struct Case {
        const char* name;
        bool writable;
    };
    for (const Case c : {Case{"read-only folder", false}, Case{"writable folder", true}}) {
        SCOPED_TRACE(c.name);
        ReadOnlyDisk readOnly;
        plumewing::test::GameHarness game;
        UserDefault::setFileSystem(c.writable ? nullptr : &readOnly);
        ASSERT_TRUE(game.launch());
        game.enterBackground();
        game.enterForeground();
        game.enterBackground();
        const std::string notice = KTTextManager::getInstance()->getStringByName("save_unavailable");
        ASSERT_FALSE(notice.empty());
        std::size_t told = 0;
        for (const auto& call : game.platform().calls()) {
            const std::string* text = std::get_if<std::string>(&call.argument);
            told += call.method == "showToast" && text && *text == notice ? 1 : 0;
        }
        EXPECT_EQ(told, c.writable ? 0u : 1u);
        game.shutdown(false);
        UserDefault::setFileSystem(nullptr);
    }
}

} // namespace
} // namespace plume::hardening
