// A review picture: every frame of every sheet (and every single image) on a grid, each with its
// name under it, grouped by sheet.
#pragma once

#include "tools/assetgen/core/Picture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct ContactEntry {
    std::string group; // the sheet's name, or "imgs" for single pictures
    std::string name;
    const Picture* picture = nullptr;
};

// Throws std::runtime_error when the file cannot be written.
void writeContactSheet(const std::vector<ContactEntry>& entries, const std::filesystem::path& file);

} // namespace assetgen
