// The key-value store's file scheme (round trip, previous save, damaged files, crashes) and the
// recording audio engine.
#include "engine/core/audio/AudioEngine.h"
#include "engine/core/audio/RecordingAudioEngine.h"
#include "engine/core/storage/UserDefault.h"
#include "support/PassThroughDisk.h"
#include "widgets_fixtures.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <unistd.h>

namespace plume::test {
namespace {

// Points the process-wide store at a fresh folder for each test. The folder member is built before
// the constructor body runs, so its path is ready to be used as the storage directory.
class StorageTest : public ::testing::Test {
  protected:
    StorageTest() {
        UserDefault::resetForTests();
        UserDefault::setStorageDirectory(folder.path().string());
    }
    ~StorageTest() override {
        // The store, its file system and its directory are all process-wide, so each is put back;
        // otherwise a later test would inherit a disk object that was local to this one.
        UserDefault::resetForTests();
        UserDefault::setFileSystem(nullptr);
        UserDefault::setStorageDirectory("");
    }
    // Stands for a restart of the game: the current store is dropped and the next getInstance has
    // to load from disk. Values changed but not flushed are gone, and callers should go on with
    // the returned reference, not one taken earlier.
    UserDefault& reload() {
        UserDefault::resetForTests();
        return UserDefault::getInstance();
    }
    // Lists the files the store has set aside as unreadable, recognised by ".broken-" in the name.
    // The order is whatever the directory gives, so tests index into it only after checking that
    // there is exactly one.
    std::vector<std::string> brokenFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".broken-") != std::string::npos) {
                names.push_back(name);
            }
        }
        return names;
    }

    EngineHarness harness;
    TempFolder folder;
};

TEST_F(StorageTest, EntriesSurviveAFlushAndAReload) {
    // Values that a careless XML round trip would change: outer or pure white space, which parsers
    // may trim, line ends, which they may normalise, markup characters, a control character that
    // XML 1.0 forbids, text outside ASCII, and text that looks like base64 and must not be decoded
    // on the way back.
    const std::string tricky[] = {
        "",
        "plain",
        "  spaced  ",
        "   ",
        "\t\n",
        "a < b & c > \"d\" 'e'",
        "line\nbreak\r\nand\ttab",
        "\x01\x02 control",
        "金币 ✓",
        "ABCD+/==",
    };
    UserDefault& store = UserDefault::getInstance();
    for (std::size_t i = 0; i < std::size(tricky); ++i) {
        store.setStringForKey("s" + std::to_string(i), tricky[i]);
    }
    store.setBoolForKey("isSaveFileXml_marshlights", true);
    store.setBoolForKey("off", false);
    store.setStringForKey("key with \"quotes\" & <angles>\n", "v");
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(folder.exists("UserDefault.xml"));
    EXPECT_FALSE(folder.exists("UserDefault.xml.tmp"));

    UserDefault& again = reload();
    for (std::size_t i = 0; i < std::size(tricky); ++i) {
        // The default differs from every stored value, so a lost entry cannot pass for a loaded
        // one.
        EXPECT_EQ(again.getStringForKey("s" + std::to_string(i), "default"), tricky[i]) << i;
    }
    // Both booleans are read with the opposite default, again so that a missing entry would fail.
    EXPECT_TRUE(again.getBoolForKey("isSaveFileXml_marshlights", false));
    EXPECT_FALSE(again.getBoolForKey("off", true));
    EXPECT_EQ(again.getStringForKey("key with \"quotes\" & <angles>\n"), "v");
    // Missing keys and keys of the other type give the default.
    EXPECT_TRUE(again.getBoolForKey("missing", true));
    EXPECT_EQ(again.getStringForKey("missing", "fallback"), "fallback");
    // "s1" holds a string and "off" a boolean. Asking for the other type is treated like a missing
    // key; nothing is converted.
    EXPECT_TRUE(again.getBoolForKey("s1", true));
    EXPECT_EQ(again.getStringForKey("off", "x"), "x");
    EXPECT_TRUE(harness.logLines().empty());
}

TEST_F(StorageTest, AFlushKeepsThePreviousSave) {
    UserDefault& store = UserDefault::getInstance();
    store.setStringForKey("gold", "first");
    ASSERT_TRUE(store.flush());
    // The first save has nothing before it, so no backup may appear yet.
    EXPECT_FALSE(folder.exists("UserDefault.xml.bak"));
    store.setStringForKey("gold", "second");
    ASSERT_TRUE(store.flush());
    EXPECT_NE(folder.read("UserDefault.xml.bak").find("first"), std::string::npos);
    EXPECT_NE(folder.read("UserDefault.xml").find("second"), std::string::npos);
    // Nothing changed: nothing is written, so the previous save stays the one before.
    ASSERT_TRUE(store.flush());
    // Had the unchanged store been written again, "second" would have moved into the backup and
    // "first" would be lost.
    EXPECT_NE(folder.read("UserDefault.xml.bak").find("first"), std::string::npos);
}

TEST_F(StorageTest, ADamagedSaveIsKeptAsideAndThePreviousOneIsUsed) {
    UserDefault& store = UserDefault::getInstance();
    store.setStringForKey("gold", "older");
    ASSERT_TRUE(store.flush());
    store.setStringForKey("gold", "newer");
    ASSERT_TRUE(store.flush());
    // The text stops in the middle of an attribute, as after an interrupted write. At this point
    // the backup holds "older", and "newer" is lost from the main file.
    const std::string damaged = "<userDefault version=\"1\"><entry key=\"gold\" type=\"str";
    folder.write("UserDefault.xml", damaged);

    harness.clearLog();
    EXPECT_EQ(reload().getStringForKey("gold"), "older");
    const auto broken = brokenFiles();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(folder.read(broken[0]), damaged); // nothing the player had is destroyed
    EXPECT_TRUE(harness.logContains(broken[0]));
    EXPECT_TRUE(harness.logContains("previous save"));
}

// Files that parse but cannot be trusted as the player's save: loading one would start a new player
// and the next saves would write that over the save before it.
TEST_F(StorageTest, AFileThatCannotBeTrustedAsASaveIsKeptAsideAndThePreviousOneLoads) {
    UserDefault& store = UserDefault::getInstance();
    store.setStringForKey("gold", "previous");
    ASSERT_TRUE(store.flush());
    store.setStringForKey("gold", "current");
    ASSERT_TRUE(store.flush());
    const std::string previous = folder.read("UserDefault.xml.bak");
    const std::string current = folder.read("UserDefault.xml");
    // The second flush gave this save generation 2. Removing its crc32 attribute leaves a file
    // that parses and has its entry, but claims a counter without the check that belongs to it.
    std::string counterWithoutCheck = current;
    const std::size_t check = counterWithoutCheck.find(" crc32=\"");
    ASSERT_NE(check, std::string::npos);
    // The digits serve only to measure the attribute: eight characters, whatever the real check
    // value is.
    counterWithoutCheck.erase(check, std::string_view(" crc32=\"01234567\"").size());
    ASSERT_NE(counterWithoutCheck.find("generation=\"2\""), std::string::npos);
    struct Case {
        const char* name;
        std::string contents;
    };
    // The last three keep the whole valid save and add something after its closing tag, so a
    // reader that stops at the end of the root element would wrongly accept them.
    const Case cases[] = {
        {"nothing at all in it", "<userDefault/>\n"},
        {"a version and no entry", "<userDefault version=\"1\"></userDefault>"},
        {"a save counter without a check", counterWithoutCheck},
        {"the short tail of another save after its end", current + "Default>\n"},
        {"a longer tail after its end", current + "=\"string\">iw==\n"},
        {"a second document after it", current + "<userDefault/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same two files, so the one broken file counted below can only
        // come from this case.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        folder.write("UserDefault.xml.bak", previous);
        folder.write("UserDefault.xml", c.contents);
        harness.clearLog();
        harness.clock().advanceMillis(1);
        EXPECT_EQ(reload().getStringForKey("gold"), "previous");
        const auto broken = brokenFiles();
        ASSERT_EQ(broken.size(), 1u);
        // The rejected file is renamed or copied as it is, byte for byte, so nothing in it is
        // lost.
        EXPECT_EQ(folder.read(broken[0]), c.contents);
        EXPECT_TRUE(harness.logContains("is not a readable save"));
    }
}

// The .bak of a later save than the one that loaded (an old save restored over the current one) is
// kept under a name of its own instead of being replaced by the first save of the run.
TEST_F(StorageTest, ASaveNeverReplacesAPreviousSaveLaterThanTheOneLoaded) {
    UserDefault& store = UserDefault::getInstance();
    for (const char* gold : {"rich 1", "rich 2", "rich 3"}) {
        store.setStringForKey("gold", gold);
        ASSERT_TRUE(store.flush());
    }
    const std::string rich = folder.read("UserDefault.xml");
    // Sets up the restored state: the backup holds generation 3, while the main file is an old one
    // with neither counter nor check. Having no counter, it loads as save 0, unlike a file that
    // has a counter but lacks the check.
    folder.write("UserDefault.xml.bak", rich);
    folder.write("UserDefault.xml",
                 "<userDefault version=\"1\"><entry key=\"gold\" type=\"string\">old</entry></userDefault>");
    UserDefault& after = reload();
    ASSERT_EQ(after.getStringForKey("gold"), "old") << "a save from before the check loads";
    harness.clearLog();
    // Three saves, because the backup is at risk only in the first: by the third, the ordinary
    // rotation has put "new 2" there. Exactly one kept file shows that the later rotations did not
    // set their own backups aside too.
    for (const char* gold : {"new 1", "new 2", "new 3"}) {
        after.setStringForKey("gold", gold);
        ASSERT_TRUE(after.flush());
    }
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().filename().string().starts_with("UserDefault.xml.bak.kept-")) {
            kept.push_back(entry.path().filename().string());
        }
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(folder.read(kept[0]), rich);
    EXPECT_TRUE(harness.logContains("newer than the save 0 loaded"));
    EXPECT_NE(folder.read("UserDefault.xml.bak").find("new 2"), std::string::npos);

    // The .bak a run loaded is its own to replace.
    std::filesystem::remove(folder.path() / kept[0]);
    // With the main file gone the store has to load the backup, so that backup is no longer newer
    // than what was loaded and may be replaced without a kept copy.
    std::filesystem::remove(folder.path() / "UserDefault.xml");
    UserDefault& fromBackup = reload();
    ASSERT_EQ(fromBackup.getStringForKey("gold"), "new 2");
    for (const char* gold : {"newer 1", "newer 2"}) {
        fromBackup.setStringForKey("gold", gold);
        ASSERT_TRUE(fromBackup.flush());
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".kept-"), std::string::npos);
    }
}

// Each writer's temporary file has a name of its own; at the next start the newest complete one of
// those a crash left is finished and the rest are removed.
TEST_F(StorageTest, TemporaryFilesAreNamedForTheirWriterAndTheNewestLeftoverWins) {
    UserDefault& store = UserDefault::getInstance();
    std::vector<std::string> saves;
    // Collects three complete saves with rising generations, to be placed below under the names of
    // other writers.
    for (const char* gold : {"first", "second", "third"}) {
        store.setStringForKey("gold", gold);
        ASSERT_TRUE(store.flush());
        saves.push_back(folder.read("UserDefault.xml"));
    }
    EXPECT_NE(writerTag().find(std::to_string(::getpid()) + "-"), std::string::npos) << writerTag();
    EXPECT_TRUE(store.canSave());
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    folder.write("UserDefault.xml", saves[0]);
    // The newest save has the lowest number in its name, so the choice must come from the contents
    // and not from the file name. The file numbered 43 is the same save cut in half and must lose
    // although it is just as new.
    folder.write("UserDefault.xml.tmp-41-0badf00d", saves[2]);
    folder.write("UserDefault.xml.tmp-42-feedface", saves[1]);
    folder.write("UserDefault.xml.tmp-43-deadbeef", saves[2].substr(0, saves[2].size() / 2));
    // A probe file is also a leftover; the loop below accepts nothing but the save and its backup.
    folder.write("UserDefault.xml.probe-44-cafecafe", "probe");
    EXPECT_EQ(reload().getStringForKey("gold"), "third");
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "UserDefault.xml" || name == "UserDefault.xml.bak") << name << " was left";
    }
}

// The limit is far above any real save: a larger file is not read at all, and the store does not
// write one it would not read back.
TEST_F(StorageTest, AFileLargerThanAnySaveIsNeitherReadNorWritten) {
    UserDefault& store = UserDefault::getInstance();
    store.setStringForKey("gold", "previous");
    ASSERT_TRUE(store.flush());
    const std::string saved = folder.read("UserDefault.xml");
    // The value alone fills the limit, so with the markup around it the file is certain to exceed
    // it. The flush has to fail before it touches the save on disk.
    store.setStringForKey("huge", std::string(UserDefault::kMostFileBytes, 'x'));
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(folder.read("UserDefault.xml"), saved);

    folder.write("UserDefault.xml.bak", saved);
    // Sparse: the size is there, the disk holds next to nothing.
    std::filesystem::resize_file(folder.path() / "UserDefault.xml", UserDefault::kMostFileBytes + 1);
    harness.clearLog();
    EXPECT_EQ(reload().getStringForKey("gold"), "previous");
    EXPECT_TRUE(harness.logContains("such a file can hold; it is not read"));
    EXPECT_EQ(brokenFiles().size(), 1u);
}

TEST_F(StorageTest, WithNothingReadableTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        const char* contents;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"not xml", "gold=100"},
        {"wrong root", "<plist><dict/></plist>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            std::filesystem::remove(entry.path());
        }
        folder.write("UserDefault.xml", c.contents);
        // The backup is just as unreadable, so there is nothing to fall back on and both files are
        // set aside, which makes the two broken files counted below.
        folder.write("UserDefault.xml.bak", c.contents);
        harness.clearLog();
        harness.clock().advanceMillis(1);
        UserDefault& store = reload();
        EXPECT_FALSE(store.hasKey("gold"));
        EXPECT_EQ(brokenFiles().size(), 2u);
        EXPECT_TRUE(harness.logContains("starting empty"));
        // Starting empty must not leave the store unable to save: a new value is written and read
        // back as usual.
        store.setStringForKey("gold", "10");
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(reload().getStringForKey("gold"), "10");
    }
}

TEST_F(StorageTest, OddEntriesAreSkippedNotFatal) {
    // Three entries are unusable: a boolean that is neither true nor false, one without a key, and
    // one of an unknown type. Each costs one log line, while the good entries before and after
    // them load and the file is not set aside.
    folder.write("UserDefault.xml", "<userDefault version=\"1\">"
                                    "<entry key=\"a\" type=\"bool\">true</entry>"
                                    "<entry key=\"b\" type=\"bool\">maybe</entry>"
                                    "<entry type=\"string\">no key</entry>"
                                    "<entry key=\"c\" type=\"float\">1.5</entry>"
                                    "<entry key=\"d\" type=\"string\">kept</entry>"
                                    "</userDefault>");
    UserDefault& store = reload();
    EXPECT_TRUE(store.getBoolForKey("a"));
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_FALSE(store.hasKey("c"));
    EXPECT_EQ(store.getStringForKey("d"), "kept");
    EXPECT_TRUE(brokenFiles().empty());
    EXPECT_EQ(harness.logLines().size(), 3u);
}

TEST_F(StorageTest, ALeftoverTemporaryFileIsRemovedAtLoad) {
    UserDefault& store = UserDefault::getInstance();
    store.setStringForKey("gold", "saved");
    ASSERT_TRUE(store.flush());
    // The leftover is incomplete, so it is not used and only removed. The save beside it is
    // intact, so nothing is set aside either.
    folder.write("UserDefault.xml.tmp", "<userDefault><entry key=\"gold\" type=\"string\">half");
    EXPECT_EQ(reload().getStringForKey("gold"), "saved");
    EXPECT_FALSE(folder.exists("UserDefault.xml.tmp"));
    EXPECT_TRUE(brokenFiles().empty());
}

TEST_F(StorageTest, ACrashBetweenTheTwoRenamesLeavesThePreviousSave) {
    UserDefault& store = UserDefault::getInstance();
    store.setStringForKey("gold", "previous");
    ASSERT_TRUE(store.flush());
    // Builds by hand the moment when the old save has become the backup and the new one is not yet
    // in place. The temporary file here has no entry and no check, so it cannot be taken as the
    // finished save and the backup loads.
    std::filesystem::rename(folder.path() / "UserDefault.xml", folder.path() / "UserDefault.xml.bak");
    folder.write("UserDefault.xml.tmp", "<userDefault version=\"1\"></userDefault>");
    EXPECT_EQ(reload().getStringForKey("gold"), "previous");
}

TEST_F(StorageTest, ASaveCutShortJustBeforeItsRenameIsFinishedAtTheNextStart) {
    UserDefault& store = UserDefault::getInstance();
    store.setStringForKey("gold", "older");
    ASSERT_TRUE(store.flush());
    store.setStringForKey("gold", "newer");
    ASSERT_TRUE(store.flush());
    // Real saves are reused so that counters and checks are valid: "older" is generation 1 and
    // "newer" generation 2.
    const std::string older = folder.read("UserDefault.xml.bak");
    const std::string newer = folder.read("UserDefault.xml");
    ASSERT_NE(older.find("older"), std::string::npos);
    // For each case, what lies at the main name (nothing if empty), what the temporary file holds,
    // which value must load, and whether the main file is set aside. The backup is "older"
    // throughout.
    struct Case {
        const char* name;
        std::optional<std::string> save;
        std::string cutShort;
        const char* loads;
        bool saveKeptAside;
    };
    // A temporary file is promoted only if it is complete, carries a check and is newer than a
    // readable save. So generation 2 replaces generation 1, but generation 1 beside generation 2,
    // half a file and an unchecked one are dropped.
    const Case cases[] = {
        {"newer than the save", older, newer, "newer", false},
        {"no save beside it (a crash between two renames)", std::nullopt, newer, "newer", false},
        {"a damaged save beside it", "<userDefault version=\"1\"><entry", newer, "newer", true},
        {"older than the save", newer, older, "newer", false},
        {"half written", older, newer.substr(0, newer.size() / 2), "older", false},
        {"without a check", older,
         "<userDefault version=\"1\"><entry key=\"gold\" type=\"string\">unchecked</entry></userDefault>",
         "older", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        if (c.save) {
            folder.write("UserDefault.xml", *c.save);
        }
        folder.write("UserDefault.xml.bak", older);
        folder.write("UserDefault.xml.tmp", c.cutShort);
        EXPECT_EQ(reload().getStringForKey("gold"), c.loads);
        EXPECT_FALSE(folder.exists("UserDefault.xml.tmp"));
        // The promotion has to reach the disk and not just memory, or the next start would have to
        // repeat it without the temporary file.
        EXPECT_NE(folder.read("UserDefault.xml").find(c.loads), std::string::npos) << "not the save on disk";
        EXPECT_NE(folder.read("UserDefault.xml.bak").find("older"), std::string::npos);
        EXPECT_EQ(brokenFiles().size(), c.saveKeptAside ? 1u : 0u);
        // The finished save counts on from the one it finished: a later flush is newer still.
        UserDefault& after = UserDefault::getInstance();
        after.setStringForKey("gold", "later");
        ASSERT_TRUE(after.flush());
        EXPECT_EQ(reload().getStringForKey("gold"), "later");
    }
}

// The real file operations on a folder that takes no hard links.
class NoLinkFileSystem final : public plumewing::test::PassThroughDisk {
  public:
    // Reports failure without touching anything, as on file systems that lack hard links, so the
    // store has to find another way to keep its previous save.
    bool link(const std::string&, const std::string&) override { return false; }
};

TEST_F(StorageTest, WhereTheFolderTakesNoHardLinksThePreviousSaveIsACopy) {
    NoLinkFileSystem noLinks;
    UserDefault::setFileSystem(&noLinks);
    UserDefault& store = reload();
    for (const char* gold : {"first", "second", "third"}) {
        store.setStringForKey("gold", gold);
        ASSERT_TRUE(store.flush()) << gold;
    }
    EXPECT_NE(folder.read("UserDefault.xml.bak").find("second"), std::string::npos);
    // Removing the main file proves that the copied backup is a complete save that loads, not
    // merely a file containing the right word.
    std::filesystem::remove(folder.path() / "UserDefault.xml");
    EXPECT_EQ(reload().getStringForKey("gold"), "second");
}

// An in-memory file system that can lose power: file contents not synced and renames not followed
// by a folder sync are forgotten, as on a real disk.
class PowerCutFileSystem final : public StorageFileSystem {
  public:
    // After `n` more operations every operation fails (the power is gone).
    void cutPowerAfter(int n) { _budget = n; }
    // The disk as it is found after the cut.
    void reboot() {
        // Names go back to the last folder sync and contents to the last file sync, independently.
        // A new file whose folder was synced but whose data was not is therefore found empty, the
        // state that a missing sync before a rename would leave.
        _names = _durableNames;
        for (auto& [id, inode] : _inodes) {
            inode.data = inode.synced;
        }
        _budget = -1;
    }

    bool writeFile(const std::string& path, std::string_view data) override {
        if (!spend()) {
            return false;
        }
        auto it = _names.find(path);
        // An existing name keeps its inode, so writing in place also changes what every hard link
        // to it shows. The new data is lost in a power cut until syncFile is called.
        int id = it != _names.end() ? it->second : newInode(path);
        _inodes[id].data = std::string(data);
        return true;
    }
    bool syncFile(const std::string& path) override {
        if (!spend() || !_names.count(path)) {
            return false;
        }
        Inode& inode = _inodes[_names[path]];
        inode.synced = inode.data;
        return true;
    }
    bool rename(const std::string& from, const std::string& to) override {
        if (!spend() || !_names.count(from)) {
            return false;
        }
        // The target name moves to the source's inode. The inode it had before survives, since
        // another link or the durable names may still lead to it.
        _names[to] = _names[from];
        _names.erase(from);
        return true;
    }
    bool link(const std::string& existing, const std::string& to) override {
        // Like a real hard link, it refuses to replace an existing name, so an old backup has to
        // be removed or renamed first.
        if (!spend() || !_names.count(existing) || _names.count(to)) {
            return false;
        }
        _names[to] = _names[existing];
        // Both names now share one inode, so contents synced through one are synced for the other.
        // The name itself lasts only after a folder sync.
        return true;
    }
    bool syncDirectory(const std::string&) override {
        if (!spend()) {
            return false;
        }
        // Makes all names durable, not just those in the given folder; the tests use a single
        // folder. File contents are not synced by this.
        _durableNames = _names;
        return true;
    }
    bool readFile(const std::string& path, std::string& out, std::size_t mostBytes) override {
        // A file larger than mostBytes counts as a failed read and leaves the output untouched.
        if (!spend() || !_names.count(path) || _inodes[_names[path]].data.size() > mostBytes) {
            return false;
        }
        out = _inodes[_names[path]].data;
        return true;
    }
    std::vector<std::string> filesStartingWith(const std::string& pathPrefix) override {
        std::vector<std::string> found;
        if (spend()) {
            for (const auto& [name, inode] : _names) {
                if (name.starts_with(pathPrefix)) {
                    found.push_back(name);
                }
            }
        }
        return found;
    }
    // Only the name goes away. The inode stays, because a removal that was never synced is undone
    // by a reboot and must find its contents again.
    bool removeFile(const std::string& path) override { return spend() && _names.erase(path) > 0; }
    bool exists(const std::string& path) override { return spend() && _names.count(path) > 0; }
    bool createDirectories(const std::string&) override { return spend(); }

  private:
    // data is what a running program reads, synced what a power cut leaves. For a new file synced
    // stays empty until the first syncFile.
    struct Inode {
        std::string data;
        std::string synced;
    };
    // Every operation passes through here first. Once the budget reaches 0 it stays there, so all
    // later operations fail too until reboot or a new budget; a negative budget is never counted
    // down.
    bool spend() {
        if (_budget == 0) {
            return false;
        }
        if (_budget > 0) {
            --_budget;
        }
        return true;
    }
    int newInode(const std::string& path) {
        const int id = _nextInode++;
        _inodes[id] = {};
        _names[path] = id;
        return id;
    }
    std::map<std::string, int> _names;
    std::map<std::string, int> _durableNames;
    std::map<int, Inode> _inodes;
    int _nextInode = 1;
    int _budget = -1;
};

TEST_F(StorageTest, APowerCutAtAnyPointOfAFlushLeavesTheOldOrTheNewSave) {
    // Each round stops the flush one operation later, on a new disk, so the states between its
    // steps are tried one after the other. A limit the flush does not reach simply lets it
    // succeed.
    for (int cut = 0; cut < 16; ++cut) {
        SCOPED_TRACE("power cut after " + std::to_string(cut) + " operations");
        PowerCutFileSystem disk;
        UserDefault::setFileSystem(&disk);
        UserDefault& store = reload();
        // The two values change together, old with true and new with false, so a state mixed from
        // both saves would be noticed.
        store.setStringForKey("gold", "old");
        store.setBoolForKey("firstPlay", true);
        // The first save is made with unlimited power and has to be durable, since it is what a
        // failed second flush must leave behind.
        ASSERT_TRUE(store.flush());
        store.setStringForKey("gold", "new");
        store.setBoolForKey("firstPlay", false);

        disk.cutPowerAfter(cut);
        const bool flushed = store.flush();
        disk.reboot();
        harness.clearLog();
        UserDefault& after = reload();
        // The default "lost" is neither saved value, so a store that came up empty fails here.
        const std::string gold = after.getStringForKey("gold", "lost");
        ASSERT_TRUE(gold == "old" || gold == "new") << gold;
        EXPECT_EQ(after.getBoolForKey("firstPlay", true), gold == "old"); // never half of each
        if (flushed) {
            EXPECT_EQ(gold, "new"); // a flush that reported success is durable
        }
        EXPECT_FALSE(harness.logContains("unreadable"))
            << (harness.logLines().empty() ? "" : harness.logLines()[0]);
    }
}

TEST_F(StorageTest, AFailedFlushReportsFailureAndKeepsEverything) {
    PowerCutFileSystem disk;
    UserDefault::setFileSystem(&disk);
    UserDefault& store = reload();
    store.setStringForKey("gold", "100");
    ASSERT_TRUE(store.flush());
    store.setStringForKey("gold", "200");
    disk.cutPowerAfter(1); // the folder check passes, the write of the new save fails
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(harness.logContains("cannot write"));
    EXPECT_EQ(store.getStringForKey("gold"), "200");
    // Power returns without a reboot, so the running store keeps its unsaved value and only has to
    // try again.
    disk.cutPowerAfter(-1);
    EXPECT_TRUE(store.flush()); // still marked as changed, so the next flush writes it
    EXPECT_EQ(reload().getStringForKey("gold"), "200");
}

TEST(AudioEngineTest, RecordsEveryCallAndKeepsIdsUnique) {
    RecordingAudioEngine audio;
    // The engine holds a pointer to a local object, which is why the test installs nullptr before
    // that object goes out of scope.
    AudioEngine::install(&audio);
    AudioEngine& engine = AudioEngine::get();
    const int music = engine.play2d("sound/bgm_menu.mp3", true, 1.0f);
    const int effect = engine.play2d("sound/effect_fire.mp3");
    EXPECT_NE(music, effect);
    EXPECT_NE(music, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(engine.getState(effect), AudioEngine::AudioState::PLAYING);
    engine.pauseAll();
    EXPECT_EQ(engine.getState(music), AudioEngine::AudioState::PAUSED);
    engine.resumeAll();
    // Volumes are limited to 1, so the 3 passed here is recorded as 1 in the call list below.
    engine.setVolume(music, 3.f);
    engine.stop(effect);
    // A stopped id has no state of its own any more; asking for it gives ERROR.
    EXPECT_EQ(engine.getState(effect), AudioEngine::AudioState::ERROR);
    engine.stop(effect); // a stopped id is harmless
    engine.stopAll();
    EXPECT_EQ(audio.activeCount(), 0u);
    // The id must be higher than the earlier ones, not a reused one, or code still holding the old
    // id would control the new sound.
    const int later = engine.play2d("sound/effect_fire.mp3");
    EXPECT_GT(later, effect);
    EXPECT_EQ(engine.play2d(""), AudioEngine::INVALID_AUDIO_ID);

    using Kind = RecordingAudioEngine::CallKind;
    const auto& calls = audio.calls();
    // Ten calls, in the order made: two plays, pause, resume, volume, two stops, stop all and two
    // plays. The stop of an already stopped id and the refused play are recorded as well, while
    // getState is not.
    ASSERT_EQ(calls.size(), 10u);
    EXPECT_EQ(calls[0].kind, Kind::PLAY);
    EXPECT_EQ(calls[0].file, "sound/bgm_menu.mp3");
    EXPECT_TRUE(calls[0].loop);
    EXPECT_FALSE(calls[1].loop);
    EXPECT_EQ(calls[2].kind, Kind::PAUSE_ALL);
    EXPECT_EQ(calls[4].kind, Kind::SET_VOLUME);
    EXPECT_FLOAT_EQ(calls[4].volume, 1.f);
    EXPECT_EQ(calls[5].kind, Kind::STOP);
    EXPECT_EQ(calls[5].id, effect);
    // Both plays of this file count, although the first was stopped long before.
    EXPECT_EQ(audio.playCount("sound/effect_fire.mp3"), 2u);
    AudioEngine::install(nullptr);
    EXPECT_NE(&AudioEngine::get(), &audio);
}

} // namespace
} // namespace plume::test
