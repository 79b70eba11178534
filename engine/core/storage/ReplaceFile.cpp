#include "engine/core/storage/ReplaceFile.h"

#include <filesystem>

namespace plume {

bool replaceFile(StorageFileSystem& fileSystem, const std::string& path, std::string_view data) {
    const std::string temporary = path + ".tmp";
    if (!fileSystem.writeFile(temporary, data) || !fileSystem.syncFile(temporary) ||
        !fileSystem.rename(temporary, path)) {
        fileSystem.removeFile(temporary);
        return false;
    }
    // The rename is only durable once the folder is.
    return fileSystem.syncDirectory(std::filesystem::path(path).parent_path().string());
}

} // namespace plume
