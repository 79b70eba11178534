// The power fails at every sync of a first start and three saves, with every way the disk may be
// found afterwards (see CrashingDisk.h). Once a first save has finished, the save file must be
// there after every cut; the next start must load the newest save complete on disk (the last one
// finished or the one being written), whole, and must never meet an unreadable file.
#include "CrashingDisk.h"
#include "HardeningSupport.h"
#include "data/GameData.h"
#include "engine/core/storage/UserDefault.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

namespace plume::hardening {
namespace {

constexpr int kSaves = 3;
constexpr const char* kFolder = "save";

class PowerLossTest : public ::testing::Test {
  protected:
    ~PowerLossTest() override {
        dropProgress();
        UserDefault::setFileSystem(nullptr);
        UserDefault::setStorageDirectory("");
    }

    // A first start and kSaves saves; returns the last balance whose save returned before the cut.
    unsigned playUntilThePowerFails(CrashingDisk& disk) {
        UserDefault::setFileSystem(&disk);
        restartAndLoad(kFolder);
        firstStartSaved = !disk.hasCrashed();
        unsigned lastSaved = kFirstRunGold;
        GameData* data = GameData::shareData();
        for (int i = 1; i <= kSaves && !disk.hasCrashed(); ++i) {
            data->gold = KTEncryptData(kFirstRunGold + static_cast<unsigned>(i));
            data->catchTotal = i;
            data->saveNecessaryData();
            if (!disk.hasCrashed()) {
                lastSaved = kFirstRunGold + static_cast<unsigned>(i);
            }
        }
        return lastSaved;
    }

    test::EngineHarness harness;
    bool firstStartSaved = false;
};

TEST_F(PowerLossTest, EveryCutLeavesTheLastSaveOrTheOneBeingWritten) {
    CrashingDisk dryRun;
    playUntilThePowerFails(dryRun);
    const int syncs = dryRun.syncCount();
    EXPECT_GE(syncs, 2 * (kSaves + 1)) << "each save syncs its file and its folder";

    const UnsyncedData modes[] = {UnsyncedData::Forgotten, UnsyncedData::HalfWritten, UnsyncedData::Kept};
    const std::size_t keptChanges[] = {0, 1, 2, 3, 100};
    int cuts = 0;
    for (const UnsyncedData mode : modes) {
        for (const std::size_t kept : keptChanges) {
            for (int at = 1; at <= syncs; ++at) {
                SCOPED_TRACE("cut at sync " + std::to_string(at) + ", name changes kept " +
                             std::to_string(kept) + ", unsynced data " +
                             std::to_string(static_cast<int>(mode)));
                CrashingDisk disk;
                disk.plan({at, kept, mode});
                const unsigned lastSaved = playUntilThePowerFails(disk);
                ASSERT_TRUE(disk.hasCrashed());
                disk.reboot();
                const std::string main = std::string(kFolder) + "/" + UserDefault::kFileName;
                if (firstStartSaved) {
                    ASSERT_TRUE(disk.exists(main)) << "no save file after the cut";
                }
                const std::optional<Progress> newest = newestCompleteSave(kFolder, disk);
                UserDefault::setFileSystem(&disk);
                harness.clearLog();
                const Progress loaded = restartAndLoad(kFolder);
                if (newest) {
                    ASSERT_EQ(loaded.gold, newest->gold) << "a save complete on disk was not loaded";
                }
                ASSERT_TRUE(loaded.gold == lastSaved || loaded.gold == lastSaved + 1)
                    << "last finished save " << lastSaved << ", loaded " << loaded.gold;
                ASSERT_EQ(static_cast<unsigned>(loaded.catchTotal), loaded.gold - kFirstRunGold)
                    << "fields of two saves mixed";
                for (const std::string& line : harness.logLines()) {
                    EXPECT_EQ(line.find("not a readable save"), std::string::npos) << line;
                    EXPECT_EQ(line.find("save lacks"), std::string::npos) << line;
                }
                ++cuts;
            }
        }
    }
    std::printf("power loss: %d cuts over %d syncs\n", cuts, syncs);
}

} // namespace
} // namespace plume::hardening
