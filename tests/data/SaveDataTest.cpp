/*
 * Checks what the save holds on disk and how it loads again, over several runs of the game in one
 * data folder. A test launches the game, changes GameData, ends the run with shutdown() or
 * restart(), and launches again. The flag passed to those two decides whether the run goes to the
 * background first, which saves, or simply ends. Between runs readSaveFile() looks at the XML
 * itself and editStore() changes it. The game must be shut down before the store is edited, and
 * GameData fetched again after each launch.
 */
#include "data/GameData.h"
#include "data/KTTools.h"
#include "data/SaveKeys.h"
#include "engine/core/storage/UserDefault.h"
#include "support/GameHarness.h"

#include <fstream>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>

namespace {

using plumewing::test::GameHarness;

// Both fields are kept as the file has them; a number's value is still encoded and needs
// ktDecodeData() before it is compared.
struct StoredEntry {
    std::string type;
    std::string value;
};

// What the store's file on disk holds, key by key.
std::map<std::string, StoredEntry> readSaveFile(const std::filesystem::path& path) {
    std::map<std::string, StoredEntry> entries;
    pugi::xml_document doc;
    // ADD_FAILURE marks the test as failed without leaving the function, which a fatal assertion
    // could not do here because the function returns a value. The caller gets an empty map, and
    // at() on it throws.
    if (!doc.load_file(path.c_str())) {
        ADD_FAILURE() << "cannot read " << path;
        return entries;
    }
    // A file without the userDefault element gives an empty node and therefore no entries. Should
    // a key occur twice, the later entry replaces the earlier one.
    for (pugi::xml_node entry : doc.child("userDefault").children("entry")) {
        entries[entry.attribute("key").value()] = {entry.attribute("type").value(), entry.text().get()};
    }
    return entries;
}

// Nothing is put between the two parts; the prefixes bring their own underscore, as in
// "dag24ah453count_" and 2 giving "dag24ah453count_2".
std::string key(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

// Gives a test value the same coding the game uses, so that a bad number gets past the codec and
// reaches the number check.
std::string encoded(const std::string& text) {
    return KTTools::ktEncodeData(text.data(), static_cast<int>(text.size()));
}

// Changes the store on disk between two runs of the game, as a damaged or hand-edited save would.
template <typename Edit> void editStore(const GameHarness& game, Edit edit) {
    // The store is a single shared object, so it is dropped first to make the edit start from the
    // file and not from the memory of the last run. The flush has to come before the second reset,
    // which makes the next launch read the file as edited.
    plume::UserDefault::resetForTests();
    plume::UserDefault::setStorageDirectory(game.dataFolder().string());
    edit(plume::UserDefault::getInstance());
    plume::UserDefault::getInstance().flush();
    plume::UserDefault::resetForTests();
}

TEST(SaveData, FirstLaunchWritesExactlyTheSaveEntriesAndTheSoundSwitches) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    GameData::shareData();

    std::set<std::string> expected = {SaveKeys::kMarker,
                                      SaveKeys::kLevel,
                                      SaveKeys::kGold,
                                      SaveKeys::kCatchTotal,
                                      SaveKeys::kExp,
                                      SaveKeys::kPower,
                                      SaveKeys::kEggCount,
                                      SaveKeys::kTasksDone,
                                      SaveKeys::kBestGold,
                                      SaveKeys::kAchievementSwitch24,
                                      SaveKeys::kAchievementSwitch18,
                                      SaveKeys::kFirstPlay,
                                      "dalfkalkdga1dlenable",
                                      "datdajfkladhbe2kjahgyuenable",
                                      "datebfakkedh3dgeldenable"};
    // The indexed keys are spelled out instead of being built from the SaveKeys prefixes, so a
    // changed prefix, which would cut players off from their existing saves, fails here.
    for (int i = 0; i < 5; ++i) {
        expected.insert(key("dag24ah453count_", i));
        expected.insert(key("daeiarjoowedhakfstate_", i));
    }
    for (int i = 0; i < 20; ++i) {
        expected.insert(key("dadoxmhdsae832oount_", i));
    }
    for (int i = 0; i < 4; ++i) {
        expected.insert(key("dahlweklfjkdattate_", i));
    }
    for (int i = 0; i < 34; ++i) {
        expected.insert(key("dafh34yrgtjhment_", i));
    }
    // The marker, 8 single numbers, 34 indexed numbers (5 + 5 + 20 + 4), 37 switches (34
    // achievements and 3 more) and 3 sound switches make 83. The set drops duplicates, so two
    // equal keys would show as a smaller size.
    ASSERT_EQ(1u + 8u + 34u + 37u + 3u, expected.size());

    const auto entries = readSaveFile(game.saveFile());
    std::set<std::string> stored;
    int strings = 0;
    int booleans = 0;
    for (const auto& [name, entry] : entries) {
        stored.insert(name);
        // Numbers are stored as encoded strings and switches as plain booleans, so the codec check
        // applies to the strings alone.
        if (entry.type == "string") {
            ++strings;
            EXPECT_TRUE(KTTools::isCodecText(entry.value)) << name << " holds \"" << entry.value << "\"";
            EXPECT_FALSE(entry.value.empty()) << name;
        } else {
            ++booleans;
        }
    }
    // Comparing whole sets catches an extra entry as well as a missing one.
    EXPECT_EQ(expected, stored);
    EXPECT_EQ(8 + 34, strings);
    EXPECT_EQ(1 + 37 + 3, booleans);
    EXPECT_EQ("2000", KTTools::ktDecodeData(entries.at(SaveKeys::kGold).value));
    EXPECT_EQ("4", KTTools::ktDecodeData(entries.at(key("dag24ah453count_", 2)).value));
    EXPECT_EQ(2000u, GameData::shareData()->gold.getValue());
}

TEST(SaveData, ARestartOnTheSameDataFolderLoadsWhatWasSaved) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    GameData* d = GameData::shareData();
    // The values that are compared as saved differ from the first-run ones, so a load that fell
    // back to defaults could not pass.
    d->gold = 123456u;
    d->bestGold = 200000u;
    d->level = 42;
    d->exp = 777;
    d->catchTotal = 31337;
    d->power = 4999;
    d->eggCount = 3;
    d->tasksDone = 12;
    d->weaponOwned = {1, 0, 1, 0, 1};
    d->propCount = {0, 1, 2, 3, 9};
    d->mapState = {1, 1, 0, 0};
    d->catchCount[0] = 11;
    d->catchCount[19] = 2;
    d->achieved[5] = true;
    d->achieved[33] = true;
    d->firstPlay = false;
    d->achievementSwitch18 = true;
    d->achievementSwitch24 = false;
    // This and the multiplier are set away from their starting values to show that a new run
    // begins with 0 and 1 again.
    d->currentMap = 2;
    d->goldMultiplier = 2;

    // The old data ends with the process (its address may well be reused); what the new one holds
    // comes from the file, which has to hold it.
    game.shutdown(/*background=*/true);
    // The file is read before the next launch, while no run of the game can write to it.
    EXPECT_EQ("123456", KTTools::ktDecodeData(readSaveFile(game.saveFile()).at(SaveKeys::kGold).value));
    ASSERT_TRUE(game.launch());
    GameData* r = GameData::shareData();
    EXPECT_EQ(123456u, r->gold.getValue());
    EXPECT_EQ(200000u, r->bestGold.getValue());
    EXPECT_EQ(42, r->level);
    EXPECT_EQ(777, r->exp);
    EXPECT_EQ(31337, r->catchTotal);
    EXPECT_EQ(4999, r->power);
    EXPECT_EQ(3, r->eggCount);
    EXPECT_EQ(12, r->tasksDone);
    EXPECT_EQ((std::array<int, 5>{1, 0, 1, 0, 1}), r->weaponOwned);
    EXPECT_EQ((std::array<int, 5>{0, 1, 2, 3, 9}), r->propCount);
    EXPECT_EQ((std::array<int, 4>{1, 1, 0, 0}), r->mapState);
    EXPECT_EQ(11, r->catchCount[0]);
    EXPECT_EQ(2, r->catchCount[19]);
    EXPECT_TRUE(r->achieved[5]);
    EXPECT_TRUE(r->achieved[33]);
    EXPECT_FALSE(r->achieved[0]);
    EXPECT_FALSE(r->firstPlay);
    EXPECT_TRUE(r->achievementSwitch18);
    EXPECT_FALSE(r->achievementSwitch24);
    EXPECT_EQ(0, r->currentMap) << "the map choice is not saved";
    EXPECT_EQ(1, r->goldMultiplier);
}

// A new player's balance starts above the best balance on record; a save with no gold in flight
// must write both back as they stand, or every save would change what the next one loads.
TEST(SaveData, ASaveWithNoGoldInFlightWritesTheBestBalanceAsItStands) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    const unsigned int gold = GameData::shareData()->gold.getValue();
    const unsigned int best = GameData::shareData()->bestGold.getValue();
    // The test depends on this order, 300 against 2000 on a first run. With a best balance at or
    // above the gold, a save that raised it to the current balance would go unnoticed.
    ASSERT_LT(best, gold);
    ASSERT_TRUE(game.restart(/*background=*/true));
    EXPECT_EQ(gold, GameData::shareData()->gold.getValue());
    EXPECT_EQ(best, GameData::shareData()->bestGold.getValue());
}

TEST(SaveData, ProgressAfterTheLastSaveIsLostWhenTheProcessJustEnds) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    // The 500 exist only in memory; a balance of 2500 after the restart would mean that income is
    // saved at once.
    GameData::shareData()->addMoney(500);
    ASSERT_TRUE(game.restart(/*background=*/false));
    EXPECT_EQ(2000u, GameData::shareData()->gold.getValue());
}

TEST(SaveData, GoldAboveTheSignedRangeSurvivesAsItsBitPattern) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    GameData::shareData()->gold = 3000000000u;
    GameData::shareData()->saveNecessaryData();
    const auto entries = readSaveFile(game.saveFile());
    // 3000000000 - 2^32 is -1294967296, the number that the same 32 bits give as a signed int.
    // Loading has to turn it back, so gold must be left out of the repair that sets negative
    // counts to 0.
    EXPECT_EQ("-1294967296", KTTools::ktDecodeData(entries.at(SaveKeys::kGold).value));
    ASSERT_TRUE(game.restart(false));
    EXPECT_EQ(3000000000u, GameData::shareData()->gold.getValue());
}

TEST(SaveData, LevelAboveTheCapLoadsAsStoredAndIsWrittenBackAs99) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    GameData::shareData();
    game.shutdown(false);
    editStore(game,
              [](plume::UserDefault& store) { store.setStringForKey(SaveKeys::kLevel, encoded("120")); });
    ASSERT_TRUE(game.launch());
    GameData* d = GameData::shareData();
    // Has to be checked before the save, because saving lowers the level in memory as well as in
    // the file.
    EXPECT_EQ(120, d->level);
    d->saveNecessaryData();
    EXPECT_EQ(99, d->level);
    EXPECT_EQ("99", KTTools::ktDecodeData(readSaveFile(game.saveFile()).at(SaveKeys::kLevel).value));
}

TEST(SaveData, DeletingTheFirstPlayEntrySendsThePlayerThroughTheTutorialAgain) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    GameData::shareData()->firstPlay = false;
    // This first restart shows that the cleared flag does survive a save, so the later change can
    // only come from the deleted entry.
    ASSERT_TRUE(game.restart(true));
    EXPECT_FALSE(GameData::shareData()->firstPlay);
    game.shutdown(false);
    editStore(game, [](plume::UserDefault& store) { store.deleteValueForKey(SaveKeys::kFirstPlay); });
    ASSERT_TRUE(game.launch());
    EXPECT_TRUE(GameData::shareData()->firstPlay);
}

TEST(SaveData, DamagedEntriesReadAsZeroWithALogLineAndTheRestStillLoads) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    // Zero is a valid balance and must not be taken for a missing entry, which would bring back
    // the 2000 of a first run.
    GameData::shareData()->gold = 0u;
    GameData::shareData()->exp = 55;
    GameData::shareData()->saveNecessaryData();
    game.shutdown(false);
    // Each edit damages a different entry in a different way, so one launch covers all the cases
    // and each log line can be matched to its key.
    editStore(game, [](plume::UserDefault& store) {
        store.setStringForKey(SaveKeys::kCatchTotal, encoded("abc"));       // decodes, but not to digits
        store.setStringForKey(SaveKeys::kPower, "12 gold!");                // not codec text at all
        store.setStringForKey(SaveKeys::kEggCount, encoded("99999999999")); // does not fit an int
        store.setStringForKey(SaveKeys::kTasksDone, encoded("7xyz"));       // leading number only
        store.setStringForKey(key(SaveKeys::kPropCountPrefix, 0), encoded("2147483647")); // beyond play
        store.setBoolForKey(SaveKeys::kLevel, true);                                      // wrong entry type
        store.deleteValueForKey(key(SaveKeys::kCatchCountPrefix, 3));
    });
    ASSERT_TRUE(game.launch());
    GameData* d = GameData::shareData();
    EXPECT_EQ(0u, d->gold.getValue()) << "a saved gold of 0 reads back as 0";
    EXPECT_EQ(55, d->exp);
    EXPECT_EQ(0, d->catchTotal);
    EXPECT_EQ(0, d->power);
    EXPECT_EQ(0, d->eggCount);
    EXPECT_EQ(7, d->tasksDone);
    // Cut to 1073741824, about half of what an int holds, so that adding to the count does not
    // overflow at once.
    EXPECT_EQ(1 << 30, d->propCount[0]);
    EXPECT_EQ(0, d->level) << "no range check on the level: it loads as stored (here: nothing)";
    // The neighbour of the damaged entry keeps its 4: one bad index does not spoil the rest of the
    // array.
    EXPECT_EQ(4, d->propCount[1]);
    EXPECT_TRUE(game.logContains("\"datasgd24t6ehpoint\" does not hold a number"));
    EXPECT_TRUE(game.logContains("\"datuahdkafjavalue\" is damaged"));
    EXPECT_TRUE(game.logContains("\"datidklajeiorekj8dfcount\" holds a number out of range"));
    EXPECT_TRUE(game.logContains("\"dadhe0nee4didjame\" holds more than a number"));
    EXPECT_TRUE(game.logContains("\"dag24ah453count_0\" holds 2147483647"));
    EXPECT_TRUE(game.logContains("\"datsadgj345vel\" does not hold a number"));
    // Only the deleted entry counts as missing; the damaged ones are present and get their own
    // lines.
    EXPECT_TRUE(game.logContains("save lacks 1 entry (the first is \"dadoxmhdsae832oount_3\")"));
}

TEST(SaveData, OutOfRangeValuesThatCannotHurtLoadAsStored) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    GameData::shareData();
    game.shutdown(false);
    editStore(game, [](plume::UserDefault& store) {
        // The game itself writes 0 or 1 here. A 7 is kept as it is, unlike a negative number or a
        // huge prop count, which are changed on loading.
        store.setStringForKey(key(SaveKeys::kWeaponOwnedPrefix, 2), encoded("7"));
        store.setStringForKey(SaveKeys::kLevel, encoded("0"));
    });
    ASSERT_TRUE(game.launch());
    GameData* d = GameData::shareData();
    EXPECT_EQ(7, d->weaponOwned[2]);
    EXPECT_EQ(0, d->level);
}

TEST(SaveData, NegativeCountsLoadAsZeroWithALogLineAndAreWrittenBackSo) {
    struct Case {
        std::string key;
        // Picks the field that the key is loaded into; the lambdas capture nothing, so they
        // convert to plain function pointers.
        int (*loaded)(const GameData&);
    };
    const Case cases[] = {
        {key(SaveKeys::kPropCountPrefix, 1), [](const GameData& d) { return d.propCount[1]; }},
        {SaveKeys::kEggCount, [](const GameData& d) { return d.eggCount; }},
        {SaveKeys::kCatchTotal, [](const GameData& d) { return d.catchTotal; }},
        {SaveKeys::kExp, [](const GameData& d) { return d.exp; }},
        {SaveKeys::kPower, [](const GameData& d) { return d.power; }},
        {SaveKeys::kTasksDone, [](const GameData& d) { return d.tasksDone; }},
        {key(SaveKeys::kCatchCountPrefix, 1), [](const GameData& d) { return d.catchCount[1]; }},
        {key(SaveKeys::kMapStatePrefix, 1), [](const GameData& d) { return d.mapState[1]; }},
        {key(SaveKeys::kWeaponOwnedPrefix, 1), [](const GameData& d) { return d.weaponOwned[1]; }},
        {SaveKeys::kLevel, [](const GameData& d) { return d.level; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new harness for each case leaves just one damaged entry in the save, so the untouched
        // gold can show that the rest still loads.
        GameHarness game;
        ASSERT_TRUE(game.launch());
        GameData::shareData();
        game.shutdown(false);
        editStore(game, [&c](plume::UserDefault& store) { store.setStringForKey(c.key, encoded("-3")); });
        ASSERT_TRUE(game.launch());
        GameData* d = GameData::shareData();
        EXPECT_EQ(0, c.loaded(*d)) << "what is earned or bought next counts from 0, not from -3";
        EXPECT_TRUE(game.logContains("\"" + c.key + "\" holds -3, below zero; it reads as 0"));
        EXPECT_EQ(2000u, d->gold.getValue()) << "the rest of the save still loads";
        // Loading repairs the count in memory only, and this save puts the 0 into the file. The
        // third launch then has nothing to report, whereas a -3 still on disk would bring the log
        // line back.
        d->saveNecessaryData();
        game.shutdown(false);
        ASSERT_TRUE(game.launch());
        EXPECT_FALSE(game.logContains("below zero")) << "the repaired count was written back";
    }
}

TEST(SaveData, AnUnreadableSaveFileStartsFromFirstRunValues) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    GameData::shareData();
    game.shutdown(false);
    {
        // The text breaks off inside an attribute, so it is not well-formed XML. The block closes
        // the stream, which gets the text onto the disk before the next launch.
        std::ofstream out(game.saveFile(), std::ios::trunc);
        out << "<userDefault version=\"1\"><entry key=\"isSaveFileXml_marsh";
    }
    // Without this the store could have a good copy beside the broken file, and the test would no
    // longer show a start from nothing.
    std::filesystem::remove(game.dataFolder() / (std::string(plume::UserDefault::kFileName) + ".bak"));
    ASSERT_TRUE(game.launch());
    EXPECT_EQ(2000u, GameData::shareData()->gold.getValue());
    EXPECT_TRUE(GameData::shareData()->firstPlay);
}

} // namespace
