// The save file damaged in every way a disk can damage it, with a good previous save beside it.
// Each damage either leaves the save readable as it was written, or the store keeps a copy of the
// damaged file, says so, and loads the previous save: never a start from nothing, never a mix.
#include "CrashingDisk.h"
#include "Damage.h"
#include "HardeningSupport.h"
#include "data/GameData.h"
#include "engine/core/storage/UserDefault.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

namespace plume::hardening {
namespace {

constexpr const char* kFolder = "save";
const std::string kMain = std::string(kFolder) + "/" + UserDefault::kFileName;
const std::string kPrevious = kMain + ".bak";

struct Saved {
    unsigned gold;
    int level;
    int catchTotal;
    bool operator==(const Saved&) const = default;
};
constexpr Saved kOlder{2100u, 3, 40};
constexpr Saved kNewer{2200u, 7, 90};

Saved loadedNow() {
    const GameData* data = GameData::shareData();
    return {data->gold.getValue(), data->level, data->catchTotal};
}

class DamagedSaveTest : public ::testing::Test {
  protected:
    DamagedSaveTest() {
        CrashingDisk disk;
        UserDefault::setFileSystem(&disk);
        restartAndLoad(kFolder);
        for (const Saved& s : {kOlder, kNewer}) {
            GameData* data = GameData::shareData();
            data->gold = KTEncryptData(s.gold);
            data->level = s.level;
            data->catchTotal = s.catchTotal;
            data->saveNecessaryData();
        }
        disk.readFile(kMain, _newer, UserDefault::kMostFileBytes);
        disk.readFile(kPrevious, _older, UserDefault::kMostFileBytes);
        dropProgress();
        UserDefault::setFileSystem(nullptr);
    }
    ~DamagedSaveTest() override {
        dropProgress();
        UserDefault::setFileSystem(nullptr);
        UserDefault::setStorageDirectory("");
    }

    // Loads with `damaged` as the current save and the good previous save beside it.
    void check(const Damaged& damage) {
        SCOPED_TRACE(damage.name);
        CrashingDisk disk;
        disk.writeFile(kMain, damage.bytes);
        disk.writeFile(kPrevious, _older);
        UserDefault::setFileSystem(&disk);
        harness.clearLog();
        restartAndLoad(kFolder);
        const Saved loaded = loadedNow();
        const auto broken = disk.namesContaining(".broken-");
        if (loaded == kNewer && broken.empty()) {
            ++_harmless;
        } else {
            ASSERT_EQ(loaded, kOlder) << "neither the save nor the previous one";
            ASSERT_EQ(broken.size(), 1u);
            std::string kept;
            disk.readFile(broken[0], kept, UserDefault::kMostFileBytes);
            EXPECT_EQ(kept, damage.bytes) << "the damaged file was not kept as it was";
            EXPECT_TRUE(harness.logContains("using the previous save"));
        }
        dropProgress();
        UserDefault::setFileSystem(nullptr);
    }

    test::EngineHarness harness;
    std::string _newer;
    std::string _older;
    int _harmless = 0;
};

TEST_F(DamagedSaveTest, EveryTruncationLoadsThePreviousSave) {
    ASSERT_GT(_newer.size(), 1000u);
    for (const Damaged& d : everyTruncation(_newer)) {
        check(d);
    }
    // Only the final line break can go without losing anything.
    EXPECT_LE(_harmless, 1);
}

TEST_F(DamagedSaveTest, EverySingleByteFlipLoadsTheSaveAsWrittenOrThePreviousOne) {
    for (const Damaged& d : byteFlips(_newer)) {
        check(d);
    }
    std::printf("%d of %zu flips left the save readable as written\n", _harmless, _newer.size());
}

TEST_F(DamagedSaveTest, FilesNoSaveLooksLikeLoadThePreviousSave) {
    std::vector<Damaged> cases = shapelessInputs();
    const std::string open = "<?xml version=\"1.0\"?>\n<userDefault version=\"1\" crc32=\"00000000\">";
    cases.push_back({"deep nesting", open + nested("<entry>", "</entry>", 100000) + "</userDefault>"});
    cases.push_back({"wrong root", "<plist version=\"1.0\"><dict/></plist>"});
    // The same entries written twice, or with other types, cannot carry the check of the real ones.
    std::string twice = _newer;
    const std::size_t firstEntry = twice.find("<entry");
    const std::size_t lineEnd = twice.find('\n', firstEntry);
    twice.insert(lineEnd + 1, twice.substr(firstEntry, lineEnd + 1 - firstEntry));
    cases.push_back({"duplicate key", twice});
    std::string retyped = _newer;
    const std::size_t stringType = retyped.find("type=\"string\"");
    retyped.replace(stringType, 13, "type=\"bool\"  ");
    cases.push_back({"wrong value type", retyped});
    std::string badText = _newer;
    badText.insert(badText.find("</entry>"), "\xC3\x28\xFF");
    cases.push_back({"invalid UTF-8 in a value", badText});
    for (const Damaged& d : cases) {
        check(d);
    }
    EXPECT_EQ(_harmless, 0);
}

} // namespace
} // namespace plume::hardening
