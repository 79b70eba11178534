#include "engine/core/storage/ReplaceFile.h"

#include <filesystem>

namespace plume {

bool replaceFile(StorageFileSystem& fileSystem, const std::string& path, std::string_view data) {
    const std::string leftovers = path + ".tmp";
    const std::string temporary = leftovers + "-" + writerTag();
    // A writer that died before its rename left its file; the folder's owner is the only writer now.
    for (const std::string& leftover : fileSystem.filesStartingWith(leftovers)) {
        if (leftover != temporary) {
            fileSystem.removeFile(leftover);
        }
    }
    if (!fileSystem.writeFile(temporary, data) || !fileSystem.syncFile(temporary) ||
        !fileSystem.rename(temporary, path)) {
        fileSystem.removeFile(temporary);
        return false;
    }
    // The rename is only durable once the folder is.
    return fileSystem.syncDirectory(std::filesystem::path(path).parent_path().string());
}

} // namespace plume
