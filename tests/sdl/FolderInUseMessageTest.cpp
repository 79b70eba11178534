// The message box of a second copy refused a data folder another copy owns: in the player's
// language from the shipped text tables, the folder named in full, and the English words after any
// other language's (the system's box may lack the glyphs of the player's script).
#include "desktop/FolderInUseMessage.h"

#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using plume::LanguageType;

// Longer than any text the game formats, so it must be filled in whole.
const std::string kFolder = "/home/player/" + std::string(300, 'd') + "/plumewing";

struct Case {
    LanguageType language;
    const char* title;
    const char* ownWords; // in the player's words, before the folder
};

TEST(FolderInUseMessage, SpeaksThePlayersLanguageNamesTheFolderAndEndsInEnglish) {
    plumewing::test::GameHarness game;
    ASSERT_TRUE(game.launch()); // the shipped tables are found as the game finds them
    const std::string english =
        "The game is already running on the data folder\n" + kFolder +
        "\n\nClose the other window first, or start this one with another --data-dir.";
    const Case cases[] = {
        {LanguageType::ENGLISH, "The game is already running", "The game is already running on"},
        {LanguageType::CHINESE, "游戏已在运行", "游戏已在此数据文件夹上运行"},
        {LanguageType::RUSSIAN, "Игра уже запущена", "Игра уже запущена с папкой данных"},
        {LanguageType::GERMAN, "Das Spiel läuft bereits", "Das Spiel läuft bereits mit dem Datenordner"},
    };
    for (const Case& c : cases) {
        const plumewing::FolderInUseMessage message = plumewing::folderInUseMessage(c.language, kFolder);
        SCOPED_TRACE(c.title);
        EXPECT_EQ(message.title, c.title);
        EXPECT_EQ(message.text.rfind(c.ownWords, 0), 0u) << message.text;
        EXPECT_NE(message.text.find("\n" + kFolder + "\n"), std::string::npos)
            << "the folder, whole, on a line";
        if (c.language == LanguageType::ENGLISH) {
            EXPECT_EQ(message.text, english);
        } else {
            EXPECT_GT(message.text.size(), english.size());
            EXPECT_EQ(message.text.substr(message.text.size() - english.size()), english)
                << "English follows";
        }
    }
}

} // namespace
