/*
 * Checks which text table is loaded for each device language, and what a lookup gives when a file,
 * a key or the name itself is missing. Each test writes small tables into the harness's data
 * folder, launches the game in a language, then asks the shared KTTextManager, which has been
 * released so that it loads afresh from those tables. The manager outlives a single launch unless
 * released, so the order of launching, narrowing the search paths and releasing matters. The
 * replacement helper is tested by itself, without a game.
 */
#include "toolkit/KTTextManager.h"

#include "engine/core/assets/FileUtils.h"
#include "support/GameHarness.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using plumewing::test::GameHarness;

class KTTextManagerTest : public ::testing::Test {
  protected:
    // Only the English table has `two_lines`, so a lookup of it in another language shows whether
    // single keys fall back. Dutch has no table on purpose.
    void SetUp() override {
        game.writeTextFile("ktgameinfo_en.plist", {{"store_title", "Store"}, {"two_lines", "Hello\\World"}});
        game.writeTextFile("ktgameinfo_fr.plist", {{"store_title", "Boutique"}});
        game.writeTextFile("ktgameinfo_zh.plist", {{"store_title", "\xE5\x95\x86\xE5\xBA\x97"}});
        game.writeTextFile("ktgameinfo_ru.plist", {{"store_title", "Магазин"}});
        game.writeTextFile("ktgameinfo_ja.plist", {{"store_title", "ショップ"}});
        game.writeTextFile("ktgameinfo_ko.plist", {{"store_title", "상점"}});
        game.writeTextFile("ktgameinfo_de.plist", {{"store_title", "Laden"}});
        game.writeTextFile("ktgameinfo_it.plist", {{"store_title", "Negozio"}});
        game.writeTextFile("ktgameinfo_es.plist", {{"store_title", "Tienda"}});
        game.writeTextFile("ktgameinfo_pt.plist", {{"store_title", "Loja"}});
        game.writeTextFile("ktgameinfo_id.plist", {{"store_title", "Toko"}});
    }
    // The language is set before the launch, and the instance is released last, so that the next
    // getInstance() reads with the narrowed search path. A failed ASSERT here leaves only this
    // helper; the calling test goes on.
    void launchIn(plume::LanguageType language) {
        game.setLanguage(language);
        ASSERT_TRUE(game.launch());
        // Only this test's files, whatever the shipped tables hold.
        plume::FileUtils::getInstance().setSearchPaths({game.dataFolder().string()});
        KTTextManager::releaseInstance();
    }
    // The instance is shared by the whole process: without this, the next test could start with
    // this one's texts.
    void TearDown() override { KTTextManager::releaseInstance(); }

    GameHarness game;
};

TEST_F(KTTextManagerTest, PicksTheFileOfTheDeviceLanguageOrEnglish) {
    struct Case {
        plume::LanguageType language;
        const char* file;
        const char* title;
        const char* image;
    };
    // Dutch stands for a language without a table and gets both the English texts and the English
    // picture. A picture's name takes the language before its extension, as in switch_on_de.png,
    // except for Chinese, which keeps the plain name.
    const Case cases[] = {
        {plume::LanguageType::ENGLISH, "ktgameinfo_en.plist", "Store", "switch_on_en.png"},
        {plume::LanguageType::DUTCH, "ktgameinfo_en.plist", "Store", "switch_on_en.png"},
        {plume::LanguageType::GERMAN, "ktgameinfo_de.plist", "Laden", "switch_on_de.png"},
        {plume::LanguageType::ITALIAN, "ktgameinfo_it.plist", "Negozio", "switch_on_it.png"},
        {plume::LanguageType::SPANISH, "ktgameinfo_es.plist", "Tienda", "switch_on_es.png"},
        {plume::LanguageType::PORTUGUESE, "ktgameinfo_pt.plist", "Loja", "switch_on_pt.png"},
        {plume::LanguageType::INDONESIAN, "ktgameinfo_id.plist", "Toko", "switch_on_id.png"},
        {plume::LanguageType::FRENCH, "ktgameinfo_fr.plist", "Boutique", "switch_on_fr.png"},
        {plume::LanguageType::CHINESE, "ktgameinfo_zh.plist", "\xE5\x95\x86\xE5\xBA\x97", "switch_on.png"},
        {plume::LanguageType::RUSSIAN, "ktgameinfo_ru.plist", "Магазин", "switch_on_ru.png"},
        {plume::LanguageType::JAPANESE, "ktgameinfo_ja.plist", "ショップ", "switch_on_ja.png"},
        {plume::LanguageType::KOREAN, "ktgameinfo_ko.plist", "상점", "switch_on_ko.png"},
    };
    for (const Case& c : cases) {
        // Each language needs a launch of its own, so the previous game is shut down first; on the
        // first turn there is none yet.
        game.shutdown(false);
        launchIn(c.language);
        KTTextManager* texts = KTTextManager::getInstance();
        EXPECT_EQ(c.file, texts->getLoadedFile());
        EXPECT_EQ(c.title, texts->getStringByName("store_title")) << c.file;
        EXPECT_EQ(c.image, texts->getLocalImg("switch_on.png"));
        if (c.language == plume::LanguageType::FRENCH) {
            EXPECT_EQ("", texts->getStringByName("two_lines")) << "no per-key fallback to another language";
        }
    }
    // A language whose own file is not among the resources reads the English one.
    game.shutdown(false);
    // Removed while no game is running, so the next launch finds no Korean table. The whole
    // English table then takes its place, and the log names the absent file.
    std::filesystem::remove(game.dataFolder() / "ktgameinfo_ko.plist");
    launchIn(plume::LanguageType::KOREAN);
    EXPECT_EQ("ktgameinfo_en.plist", KTTextManager::getInstance()->getLoadedFile());
    EXPECT_EQ("Store", KTTextManager::getInstance()->getStringByName("store_title"));
    EXPECT_TRUE(game.logContains("ktgameinfo_ko.plist is not shipped"));
}

TEST_F(KTTextManagerTest, BackslashesBreakLinesAndUnknownKeysAreEmpty) {
    launchIn(plume::LanguageType::ENGLISH);
    KTTextManager* texts = KTTextManager::getInstance();
    // The C++ literal in SetUp holds a single backslash, which comes back as a line break.
    EXPECT_EQ("Hello\nWorld", texts->getStringByName("two_lines"));
    EXPECT_EQ("", texts->getStringByName("no_such_key"));
    // Asked a second time on purpose: the key must appear in the log once, not once per lookup.
    EXPECT_EQ("", texts->getStringByName("no_such_key"));
    EXPECT_EQ(1u, game.logCount("\"no_such_key\""));
    EXPECT_EQ("", texts->getStringByName(nullptr));
}

TEST_F(KTTextManagerTest, WithoutAnyTextFileEveryTextIsEmpty) {
    launchIn(plume::LanguageType::ENGLISH);
    // The file goes after the launch, so file lookups remembered until now have to be purged, or
    // the deleted table could still seem to be there. The manager loads only at getInstance()
    // below, because launchIn released it.
    std::filesystem::remove(game.dataFolder() / "ktgameinfo_en.plist");
    plume::FileUtils::getInstance().purgeCachedEntries();
    KTTextManager* texts = KTTextManager::getInstance();
    EXPECT_EQ("", texts->getLoadedFile());
    EXPECT_EQ("", texts->getStringByName("store_title"));
    EXPECT_TRUE(game.logContains("ktgameinfo_en.plist is missing"));
}

TEST(KTTextManagerReplace, ReplacesLeftToRightWithoutRescanningInsertions) {
    struct Case {
        std::string text, from, to, expected;
    };
    // In "aaa" each "a" becomes "aa", giving six letters; searching the inserted text again would
    // never end. An empty `from` leaves the text as it is.
    const Case cases[] = {
        {"a\\b\\c", "\\", "\n", "a\nb\nc"}, {"aaa", "a", "aa", "aaaaaa"}, {"abab", "ab", "b", "bb"},
        {"nothing", "x", "y", "nothing"},   {"", "x", "y", ""},           {"keep", "", "y", "keep"},
    };
    // Taken by value because replaceAll changes the text it is given as well as returning it, and
    // the table is const.
    for (Case c : cases) {
        EXPECT_EQ(c.expected, KTTextManager::replaceAll(c.text, c.from, c.to));
        EXPECT_EQ(c.expected, c.text) << "replaces in place too";
    }
}

} // namespace
