// The text tables ktgameinfo_<lang>.plist, written at the top of outDir from the readable source
// tables kept in this folder.
#pragma once

#include <filesystem>

namespace assetgen {

// Throws std::runtime_error with a clear message when a language lacks a key or a placeholder
// does not match; the caller then writes nothing.
void generateTextTables(const std::filesystem::path& outDir);

} // namespace assetgen
