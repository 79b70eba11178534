// FileUtils.h -- finding and reading the game's data files by name.
//
// Files are named relative to the asset root ("res/game_ui.plist"); the search paths are tried in
// order and the first folder that holds the file wins. An absolute name is used as it is. Reading a
// property-list dictionary (XML, as written by common tools and by our asset generator) gives a
// ValueMap; a missing or malformed file gives one log line naming it and an empty map.
//
// Does not: decode images, watch files, write property lists, or read binary plists.
#pragma once

#include "engine/core/assets/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plume {

class FileUtils {
  public:
    static FileUtils& getInstance();

    // Folders to look in, in order; each ends up with a trailing '/'. An empty list means the
    // current folder.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // The full path of an existing file, or "" when no search path holds it (not logged: callers
    // log with their own context).
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    // "res/store.plist" -> "res/"; "" when the name has no folder.
    static std::string directoryOf(const std::string& path);
    static bool isAbsolutePath(const std::string& path);

    // Whole file contents; empty when it cannot be read (logged).
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<std::uint8_t> getDataFromFile(const std::string& filename) const;

    // A property list whose root is a <dict>. Missing, unreadable or malformed: one log line naming
    // the file and an empty map.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    // The same from text already in memory; `nameForLog` names the source in log lines.
    static ValueMap getValueMapFromData(std::string_view xml, const std::string& nameForLog);

    // Containers deeper than this are refused as malformed (guards against hostile files).
    static constexpr int kMaxPlistDepth = 64;

    // Forgets the cached full paths (after files appear or vanish).
    void purgeCachedEntries();
    // Search paths back to the current folder, caches emptied.
    void resetForTests();

  private:
    FileUtils() = default;
    std::vector<std::string> _searchPaths;
    mutable std::unordered_map<std::string, std::string> _fullPathCache;
};

} // namespace plume
