// UserDefault.h -- the player's key-value store: boolean and string entries, saved by flush().
//
// Files, in the folder the shell sets with setStorageDirectory():
//   UserDefault.xml      the current save
//   UserDefault.xml.bak  the save before it (previous good one)
//   UserDefault.xml.tmp-<writer>    a save being written (only exists during flush or after a crash)
//   UserDefault.xml.probe-<writer>  canSave()'s test write (only for a moment; leftovers are removed
//                                   at load)
// <writer> is writerTag(): no two processes ever write into one file. One running copy owns a
// folder (DataFolderLock.h); the names hold even where the host cannot lock it.
// flush() writes the whole store to its .tmp and syncs it, makes .bak a hard link to the current
// save (a copy where the folder takes no links), renames the .tmp over the current save, and syncs
// the folder. So a current save is in place at every instant, and a crash at any point leaves the
// old or the new save complete, never half of one.
//
// Each save carries a counter one above the save it replaces. Loading (on first use): of the
// leftover .tmp files, the newest that is complete, passes its check and counts above the current
// save (or there is no readable current save) is a flush cut short just before its rename: the
// rename is finished and that save loads. Every other leftover .tmp is removed. Otherwise the
// current save is read; if it is missing the .bak is read. A file that cannot be read is never
// deleted: it is renamed to "UserDefault.xml.broken-<millis>" (logged) and the .bak is tried
// instead; if nothing can be read the store starts empty. Reading a key that is absent, or of the
// other type, gives the default.
//
// The file is XML: <userDefault version="1" generation="N" crc32=".."><entry key=".."
// type="bool|string">..</entry>...</userDefault>. crc32 checks every entry and the counter; a file
// whose entries do not match it is unreadable. Unreadable too: a file of anything but the one root
// element (bytes after its end are the tail of another save), a counter without a check, anything
// but a regular file, and a file above kMostFileBytes. Only saves from before the check carry
// neither check nor counter; such a file loads (counting 0) when it holds entries, and the marker
// key of setOldSaveMarker() when one is set, and is unreadable otherwise.
//
// The .bak is never lost to a save of less progress. The rule: the first time a run replaces the
// .bak, it reads it, and if its counter is above that of the save the run loaded (so it is not the
// file loaded, nor an older one), the .bak is kept as "UserDefault.xml.bak.kept-<millis>" (logged)
// before the new .bak takes its place. Every later .bak of the run is a save the run loaded or
// wrote itself.
//
// A save that fails (flush() or canSave()) leaves the previous one on disk as it was, and the next
// flush() tries again. saveProblem() says why the last attempt failed; the save-state listener is
// told when saving starts to fail and when it works again, once per change, so the host can tell
// the player. Keys and values keep every character except NUL (a text is cut at a NUL byte). Main
// thread only.
#pragma once

#include "engine/core/storage/StorageFileSystem.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace plume {

class UserDefault {
  public:
    // Why a save could not be written.
    enum class SaveProblem {
        None,     // the last save was written
        DiskFull, // no room on the disk (or over the quota)
        ReadOnly, // the folder takes no writes
        NoFolder, // there is no folder for the save at all
        Other,    // any other failure of the file calls
    };
    // Far above any real save (a few kilobytes), far below what a machine cannot allocate.
    static constexpr std::size_t kMostFileBytes = 16u << 20;

    static UserDefault& getInstance();
    // Where the files live; takes effect at the next load (set it before first use). Created when
    // missing. Default: the current folder.
    static void setStorageDirectory(const std::string& directory);
    static const std::string& getStorageDirectory();
    // There is no folder for the save at all (no user folder on this device): the store starts
    // empty, flush() fails and canSave() is false. setStorageDirectory() ends this.
    static void setNoStorageFolder();
    // The key every save of the host holds (its "a save exists" marker): a file from before the
    // check loads only when it holds it. Set it before first use; without one, any entry will do.
    static void setOldSaveMarker(const std::string& key);
    // Told, on the main thread, the problem when saving starts to fail and None when a save works
    // again after that; not at every save. Empty: nobody is told.
    static void setSaveStateListener(std::function<void(SaveProblem)> listener);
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

    // Whether a save can be written now: a file the size of the next save is written, synced and
    // removed in the folder (made when missing). False, logged, when the folder is read-only, full
    // or missing; the outcome counts as a save's for the listener.
    bool canSave();
    // Why the last flush() or canSave() failed; None when it succeeded (or before either ran).
    SaveProblem saveProblem() const;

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
    // Renames `path` to "<path><suffix><millis>"; the new name, or empty when it could not be moved.
    std::string keepAside(const std::string& path, const char* suffix);
    void keepRicherBackup(const std::string& backup);
    void noteSaveOutcome(SaveProblem problem);
    bool keepAsPrevious(const std::string& main, const std::string& backup);
    // Puts the complete, synced `temporary` in place of the current save (logged when it fails).
    bool installNewSave(const std::string& temporary);
    std::string serialize(std::uint64_t generation) const;

    std::map<std::string, Entry> _entries;
    std::uint64_t _generation = 0;       // of the save loaded or last written
    std::uint64_t _loadedGeneration = 0; // of the save loaded
    bool _backupVetted = false;          // the .bak was looked at before its first replacement
    bool _dirty = false;
    SaveProblem _problem = SaveProblem::None;
    int _failure = 0; // errno of the file call that failed the flush
};

} // namespace plume
