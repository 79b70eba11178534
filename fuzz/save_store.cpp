// The save file as found on a player's disk after anything at all: the store and the progress
// loader must start (from the file, or from defaults), and whatever they loaded must survive a save
// and a reload unchanged.
#include "FuzzSupport.h"
#include "data/GameData.h"
#include "engine/core/storage/UserDefault.h"

#include <cstdlib>

namespace {

plume::fuzz::MemoryFileSystem g_disk;

struct Snapshot {
    unsigned gold = 0;
    unsigned bestGold = 0;
    int level = 0;
    int exp = 0;
    int catchTotal = 0;
    int power = 0;
    int eggCount = 0;
    int tasksDone = 0;
    std::array<int, kPropCount> propCount{};
    std::array<int, kAnimalKindCount> catchCount{};
    std::array<int, kMapCount> mapState{};
    std::array<int, kWeaponCount> weaponOwned{};
    std::array<bool, kAchievementCount> achieved{};
    bool firstPlay = false;
    bool switch18 = false;
    bool switch24 = false;

    static Snapshot of(const GameData& d) {
        return {d.gold.getValue(),
                d.bestGold.getValue(),
                d.level,
                d.exp,
                d.catchTotal,
                d.power,
                d.eggCount,
                d.tasksDone,
                d.propCount,
                d.catchCount,
                d.mapState,
                d.weaponOwned,
                d.achieved,
                d.firstPlay,
                d.achievementSwitch18,
                d.achievementSwitch24};
    }
    bool operator==(const Snapshot&) const = default;
};

Snapshot loadProgress() {
    GameData::releaseData();
    plume::UserDefault::resetForTests();
    return Snapshot::of(*GameData::shareData());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plume::fuzz::silenceLog();
    plume::UserDefault::setFileSystem(&g_disk);
    plume::UserDefault::setStorageDirectory("save");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_disk.files.clear();
    g_disk.files["save/UserDefault.xml"] = std::string(plume::fuzz::asText(data, size));
    const Snapshot loaded = loadProgress();
    GameData::shareData()->saveNecessaryData();
    if (!(loadProgress() == loaded)) {
        std::abort(); // what was loaded did not survive its own save
    }
    GameData::releaseData();
    plume::UserDefault::resetForTests();
    return 0;
}
