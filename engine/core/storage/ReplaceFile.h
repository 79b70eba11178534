// ReplaceFile.h -- a small file replaced whole or not at all, in the same steps as the game's save.
//
// The new contents go to "<path>.tmp-<writer>" (writerTag(): no two writers share one), are synced, renamed
// over `path`, and the folder is synced: a crash at any point leaves the old file or the new one complete,
// never half of one. For files that need no previous copy kept beside them (the save itself also keeps a
// ".bak"; UserDefault.h).
#pragma once

#include "engine/core/storage/StorageFileSystem.h"

#include <string>
#include <string_view>

namespace plume {

// False when any step failed; `path` is then as it was and no ".tmp-" is left behind. Temporary
// files of writers that died before their rename are removed first. Logs nothing:
// the caller knows what the file is for and says so.
bool replaceFile(StorageFileSystem& fileSystem, const std::string& path, std::string_view data);

} // namespace plume
