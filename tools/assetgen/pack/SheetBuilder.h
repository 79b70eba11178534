// Builds one sprite sheet: trims each frame's transparent border, packs the frames, copies their
// pixels into the texture and writes the sheet's property list. Frames are never rotated.
#pragma once

#include "tools/assetgen/core/Picture.h"

#include <string>
#include <vector>

namespace assetgen {

struct SheetFrame {
    std::string name;
    const Picture* picture = nullptr;
};

struct BuiltSheet {
    std::string name; // "common"
    Picture texture;
    std::string plist;
};

inline constexpr int kMaxSheetSize = 2048;

// Throws std::runtime_error when the frames do not fit in kMaxSheetSize x kMaxSheetSize.
BuiltSheet buildSheet(const std::string& name, std::vector<SheetFrame> frames);

} // namespace assetgen
