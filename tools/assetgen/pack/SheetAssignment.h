// Matches the drawn frames against the placement rows: every frame in exactly one sheet, every
// row used, every sheet one the game loads.
#pragma once

#include "tools/assetgen/core/Art.h"
#include "tools/assetgen/pack/Placement.h"

#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct SheetAssignment {
    std::map<std::string, std::vector<size_t>> framesBySheet; // sheet -> indices into the frames
    std::vector<std::string> errors;                          // empty when the tables agree
};

SheetAssignment assignSheets(const std::vector<ArtItem>& frames, const std::vector<PlacementRow>& rows);

} // namespace assetgen
