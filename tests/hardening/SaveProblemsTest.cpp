// What the player sees and keeps when the save meets an odd folder: a file of the save's name that
// holds no save, and a disk that stops taking saves during a session and later takes them again.
#include "HardeningSupport.h"
#include "data/GameData.h"
#include "engine/core/storage/UserDefault.h"
#include "support/FailingDisk.h"
#include "support/GameHarness.h"
#include "toolkit/KTTextManager.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

namespace plume::hardening {
namespace {

namespace fs = std::filesystem;
using plumewing::test::FailingDisk;
using plumewing::test::GameHarness;

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A good save as the .bak and an empty, unchecked file as the save (a sync tool that stripped the
// attributes, a backup restored over it): the .bak loads, and play saves over neither copy of it.
TEST(UncheckedSaveTest, AnEmptyUncheckedSaveOverAGoodOneLosesNothing) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    GameData* data = GameData::shareData();
    data->level = 12;
    data->gold = KTEncryptData(54321u);
    data->catchTotal = 54321 - static_cast<int>(kFirstRunGold);
    data->saveNecessaryData();
    game.shutdown(false);
    const fs::path save = game.dataFolder() / UserDefault::kFileName;
    const fs::path backup = save.string() + ".bak";
    fs::rename(save, backup);
    {
        std::ofstream out(save, std::ios::trunc);
        out << "<userDefault/>\n";
    }

    ASSERT_TRUE(game.launch());
    EXPECT_EQ(GameData::shareData()->level, 12);
    EXPECT_EQ(GameData::shareData()->gold.getValue(), 54321u);
    // Play that earns a little between the saves, as the hunt does.
    for (unsigned i = 1; i <= 4; ++i) {
        game.advanceSeconds(25.0);
        GameData::shareData()->addMoney(10);
        game.enterBackground();
        game.enterForeground();
    }
    game.shutdown(true);
    for (const fs::path& path : {save, backup}) {
        SCOPED_TRACE(path.filename().string());
        const std::optional<Progress> held = progressInSave(readWhole(path));
        ASSERT_TRUE(held);
        EXPECT_GE(held->gold, 54321u + 30u) << "a save of less than the player had";
    }
    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(game.dataFolder())) {
        keptAside = keptAside || entry.path().filename().string().find(".broken-") != std::string::npos;
    }
    EXPECT_TRUE(keptAside) << "the empty file is kept aside, as any file that holds no save";
}

std::size_t toastsSaying(GameHarness& game, const char* textKey) {
    const std::string text = KTTextManager::getInstance()->getStringByName(textKey);
    std::size_t told = 0;
    for (const auto& call : game.platform().calls()) {
        const std::string* shown = std::get_if<std::string>(&call.argument);
        told += call.method == "showToast" && shown && *shown == text ? 1 : 0;
    }
    return told;
}

// The first save that fails says why, once; the saves after it try again in silence, the save on
// disk stays as it was, and the first save that works again says so.
TEST(SaveProblemNoticeTest, TheFirstFailedSaveSaysWhyAndTheFirstGoodOneSaysSavingWorksAgain) {
    struct Case {
        const char* name;
        int error;
        UserDefault::SaveProblem problem;
        const char* textKey;
    };
    const Case cases[] = {
        {"a full disk", ENOSPC, UserDefault::SaveProblem::DiskFull, "save_failed_disk_full"},
        {"over the quota", EDQUOT, UserDefault::SaveProblem::DiskFull, "save_failed_disk_full"},
        {"a read-only folder", EROFS, UserDefault::SaveProblem::ReadOnly, "save_failed_read_only"},
        {"an input/output error", EIO, UserDefault::SaveProblem::Other, "save_unavailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailingDisk disk(c.error);
        UserDefault::setFileSystem(&disk);
        GameHarness game;
        ASSERT_TRUE(game.launch());
        GameData::shareData()->gold = KTEncryptData(3000u);
        game.enterBackground();
        game.enterForeground();
        const fs::path save = game.dataFolder() / UserDefault::kFileName;
        const std::string before = readWhole(save);
        ASSERT_FALSE(before.empty());

        disk.failing = true;
        for (unsigned gold : {3100u, 3200u, 3300u}) {
            GameData::shareData()->gold = KTEncryptData(gold);
            game.enterBackground();
            game.enterForeground();
        }
        EXPECT_EQ(toastsSaying(game, c.textKey), 1u);
        EXPECT_EQ(UserDefault::getInstance().saveProblem(), c.problem);
        EXPECT_EQ(readWhole(save), before) << "the last good save was touched";
        EXPECT_EQ(toastsSaying(game, "save_works_again"), 0u);

        disk.failing = false;
        game.enterBackground();
        game.enterForeground();
        game.enterBackground();
        game.enterForeground();
        EXPECT_EQ(toastsSaying(game, "save_works_again"), 1u);
        EXPECT_EQ(toastsSaying(game, c.textKey), 1u);
        EXPECT_EQ(UserDefault::getInstance().saveProblem(), UserDefault::SaveProblem::None);
        game.shutdown(false);
        UserDefault::setFileSystem(nullptr);
        EXPECT_EQ(restartAndLoad(game.dataFolder().string()).gold, 3300u) << "the retry saved it all";
        dropProgress();
    }
}

// A start on a disk with room for a few bytes but not for a save says so at once: the start-up
// check writes as much as a save.
TEST(SaveProblemNoticeTest, TheStartUpCheckNeedsRoomForAWholeSave) {
    FailingDisk disk(ENOSPC);
    UserDefault::setFileSystem(&disk);
    GameHarness game;
    ASSERT_TRUE(game.launch());
    GameData::shareData();
    game.shutdown(true);
    disk.room = 1024; // a save of a first run is several times this
    ASSERT_TRUE(game.launch());
    EXPECT_EQ(toastsSaying(game, "save_failed_disk_full"), 1u);
    EXPECT_EQ(UserDefault::getInstance().saveProblem(), UserDefault::SaveProblem::DiskFull);
    game.shutdown(false);
    UserDefault::setFileSystem(nullptr);
}

} // namespace
} // namespace plume::hardening
