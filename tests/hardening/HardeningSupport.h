// HardeningSupport.h -- what the crash, failure and damaged-file tests share.
//
// SaveFolder is a fresh folder for the store (removed afterwards) with helpers to look at what is
// on disk. ProgressProbe restarts the progress the way a new process would (both singletons
// dropped) and reads the fields the crash tests count with.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plume {
class StorageFileSystem;
}

namespace plume::hardening {

class SaveFolder {
  public:
    SaveFolder();
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::string file(std::string_view name) const { return (_path / name).string(); }
    bool exists(std::string_view name) const { return std::filesystem::exists(_path / name); }
    std::string read(std::string_view name) const;
    void write(std::string_view name, std::string_view contents) const;
    // Names in the folder that contain `part` (".broken-", ".tmp").
    std::vector<std::string> namesContaining(std::string_view part) const;

  private:
    std::filesystem::path _path;
};

// The crash tests count up from the balance a first run starts with, and keep catchTotal at
// gold - kFirstRunGold, so a load that mixed two saves shows.
inline constexpr unsigned kFirstRunGold = 2000;

// The store and the progress, dropped and loaded again from `folder` as at a new start.
struct Progress {
    unsigned gold = 0;
    int catchTotal = 0;
};
Progress restartAndLoad(const std::string& folder);
// What a save file holds, read by the store's own loader as the only file of a folder of its own:
// nothing when the store would not load it as written (half written, damaged). Leaves the store
// on the real file system and both singletons dropped.
std::optional<Progress> progressInSave(std::string_view bytes);
// The newest progress among the save and a save cut short in `folder`, read as above (files read
// through `disk`): what a start there must load, so that no save complete on disk is lost.
std::optional<Progress> newestCompleteSave(const std::string& folder, StorageFileSystem& disk);
// Drops both singletons (nothing is saved).
void dropProgress();

} // namespace plume::hardening
