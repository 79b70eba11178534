// WebStorage.h -- the save folder in the browser: IndexedDB, seen through emscripten's IDBFS.
//
// The folder is mounted and read from IndexedDB before the game launches (js/plume_pre.js does it
// before main runs, so the first read of the save already sees it). Files are written with the same
// calls as on the desktop, in the same crash-safe order; IDBFS keeps them in memory until a sync
// writes them to the database. The folder-sync step of a save is that sync (js/plume_web.js): it is
// started at once and writes what changed in one transaction issued before the step returns, so a
// tab closed right after a save still sends it; one runs at a time, and one asked for meanwhile runs
// right after, so the last save always reaches the database. A sync that failed makes the next
// folder-sync step report failure, so the game's own "cannot save" rule sees it and tells the player.
//
// The browser's file system has no hard links (link gives EMLINK): the save's ".bak" takes the copy
// path there, as on a desktop folder without links.
//
// One tab owns the folder: the page takes the Web Lock "plumewing-save" before it loads the game at
// all (web/plumewing-page.js), so a second tab never reads the save; it says the game is already
// running and starts when the first tab is closed. This is the browser's form of DataFolderLock.
//
// When IndexedDB is refused (a private window, storage switched off), the page starts the game with
// no save folder: it runs, and says once that progress will not be kept.
#pragma once

#include "engine/core/storage/StorageFileSystem.h"

#include <string>
#include <string_view>
#include <vector>

namespace plume {

class WebStorage final : public StorageFileSystem {
  public:
    // Where js/plume_pre.js mounts the database.
    static constexpr const char* kFolder = "/save";
    // False when the browser refused IndexedDB (the page then keeps no save).
    static bool isAvailable();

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
    PosixStorageFileSystem _files;
};

} // namespace plume
