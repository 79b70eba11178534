// veteran_save FOLDER GOLD LEVEL -- writes the save of a player who has come far (GOLD gold, level
// LEVEL, every map that level opens, the tutorial seen) into FOLDER, as the game itself saves it.
// The browser tests put it into the page's IndexedDB, so the store and the saves are tested with a
// balance that a first start would take hours to earn, and a desktop save is shown to load in the
// browser.
#include "data/GameData.h"
#include "data/KTEncryptData.h"
#include "engine/core/storage/UserDefault.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: veteran_save FOLDER GOLD LEVEL\n");
        return 2;
    }
    plume::UserDefault::setStorageDirectory(argv[1]);
    GameData* data = GameData::shareData();
    data->gold = KTEncryptData(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
    data->level = std::atoi(argv[3]);
    for (std::size_t map = 0; map < data->mapState.size(); ++map) {
        data->mapState[map] = data->level >= mapUnlockLevel[map] ? 1 : 0;
    }
    data->firstPlay = false;
    data->saveNecessaryData();
    return 0;
}
