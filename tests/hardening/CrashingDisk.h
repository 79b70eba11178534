// CrashingDisk.h -- an in-memory folder whose power fails at a chosen sync.
//
// It keeps, for every file, what a sync made durable and what was written since, and for the
// folder, the names a folder sync made durable and the renames, creations and removals since. When
// the power fails (at the Nth call of syncFile or syncDirectory, before that sync happens) the disk
// is found as a real one may be found after a cut: of the name changes since the last folder sync
// only the first `keptNameChanges` survive (journals keep their order), and every file written
// since its last sync holds its old synced bytes, half of the new ones, or all of them. After the
// cut every call fails until reboot().
#pragma once

#include "engine/core/storage/StorageFileSystem.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plume::hardening {

enum class UnsyncedData { Forgotten, HalfWritten, Kept };

class CrashingDisk final : public StorageFileSystem {
  public:
    struct Cut {
        int atSync = -1; // 1 = the first sync; -1 = never
        std::size_t keptNameChanges = 0;
        UnsyncedData data = UnsyncedData::Forgotten;
    };

    void plan(const Cut& cut) {
        _cut = cut;
        _syncs = 0;
    }
    bool hasCrashed() const { return _crashed; }
    int syncCount() const { return _syncs; }
    // Power back: the disk as the cut left it, every operation working again, no cut planned.
    void reboot();
    // Names on the disk now that contain `part`.
    std::vector<std::string> namesContaining(std::string_view part) const;

    bool writeFile(const std::string& path, std::string_view data) override;
    bool syncFile(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool link(const std::string& existing, const std::string& to) override;
    bool syncDirectory(const std::string& directory) override;
    bool readFile(const std::string& path, std::string& out, std::size_t mostBytes) override;
    std::vector<std::string> filesStartingWith(const std::string& pathPrefix) override;
    bool removeFile(const std::string& path) override;
    bool exists(const std::string& path) override;
    bool createDirectories(const std::string& directory) override;

  private:
    struct Inode {
        std::string synced;
        std::string written;
        bool dirty = false;
    };
    using Names = std::map<std::string, std::shared_ptr<Inode>>;
    // Power fails at this sync: the cut is applied and the sync does not happen.
    bool powerFailsNow();
    void applyCut();

    Names _names;
    Names _durableNames;
    std::vector<std::function<void(Names&)>> _nameChanges; // since the last folder sync
    Cut _cut;
    int _syncs = 0;
    bool _crashed = false;
    Names _afterCut;
};

} // namespace plume::hardening
