// UserDefault.h -- the player's key-value store: boolean and string entries, saved by flush().
//
// Files, in the folder the shell sets with setStorageDirectory():
//   UserDefault.xml      the current save
//   UserDefault.xml.bak  the save before it (previous good one)
//   UserDefault.xml.tmp  a save being written (only exists during flush or after a crash)
//   UserDefault.xml.probe  canSave()'s test write (only for a moment; a leftover is removed at load)
// flush() writes the whole store to .tmp and syncs it, makes .bak a hard link to the current save
// (a copy where the folder takes no links), renames .tmp over the current save, and syncs the
// folder. So a current save is in place at every instant, and a crash at any point leaves the old
// or the new save complete, never half of one.
//
// Each save carries a counter one above the save it replaces. Loading (on first use): a leftover
// .tmp that is complete, passes its check and counts above the current save (or there is no
// readable current save) is a flush cut short just before its rename: the rename is finished and
// that save loads. Any other leftover .tmp is removed. Otherwise the current save is read; if it is
// missing the .bak is read. A file that cannot be parsed is never deleted: it is renamed to
// "UserDefault.xml.broken-<millis>" (logged) and the .bak is tried instead; if nothing can be read
// the store starts empty. Reading a key that is absent, or of the other type, gives the default.
//
// The file is XML: <userDefault version="1" generation="N" crc32=".."><entry key=".."
// type="bool|string">..</entry>...</userDefault>. crc32 checks every entry and the counter; a file
// whose entries do not match it is unreadable. Files without a counter (older saves) count as 0.
// Keys and values keep every character except NUL (a text is cut at a NUL byte). Main thread only.
#pragma once

#include "engine/core/storage/StorageFileSystem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace plume {

class UserDefault {
  public:
    static UserDefault& getInstance();
    // Where the files live; takes effect at the next load (set it before first use). Created when
    // missing. Default: the current folder.
    static void setStorageDirectory(const std::string& directory);
    static const std::string& getStorageDirectory();
    // There is no folder for the save at all (no user folder on this device): the store starts
    // empty, flush() fails and canSave() is false. setStorageDirectory() ends this.
    static void setNoStorageFolder();
    // Replaces the file operations (not owned; nullptr restores the POSIX ones). For tests.
    static void setFileSystem(StorageFileSystem* fileSystem);
    // Forgets the loaded store so the next getInstance() loads the files again. For tests.
    static void resetForTests();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    void setBoolForKey(const std::string& key, bool value);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    void setStringForKey(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteValueForKey(const std::string& key);

    // Writes the store if it changed since the last successful flush. False (logged) when the save
    // could not be written; the entries stay in memory and the previous save stays on disk.
    bool flush();

    // Whether a save can be written now: a small file is written, synced and removed in the folder
    // (made when missing). False, logged, when the folder is read-only, full or missing.
    bool canSave();

    std::string getFilePath() const;
    static constexpr const char* kFileName = "UserDefault.xml";

  private:
    using Entry = std::variant<bool, std::string>;
    struct Contents {
        std::map<std::string, Entry> entries;
        std::uint64_t generation = 0;
        bool checked = false; // the file carries a check (every save since checks were added)
    };
    enum class ReadResult { Missing, Broken, Ok };

    UserDefault() = default;
    void load();
    // `reportDamage` false reads quietly: a save cut short is expected to be half written.
    ReadResult readFile(const std::string& path, Contents& into, bool reportDamage) const;
    void use(Contents&& contents);
    void moveAside(const std::string& path);
    bool keepAsPrevious(const std::string& main, const std::string& backup);
    // Puts the complete, synced `temporary` in place of the current save (logged when it fails).
    bool installNewSave(const std::string& temporary);
    std::string serialize(std::uint64_t generation) const;

    std::map<std::string, Entry> _entries;
    std::uint64_t _generation = 0; // of the save loaded or last written
    bool _dirty = false;
};

} // namespace plume
