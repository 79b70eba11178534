// Buttons, panels, icons, menus, map pages, store and achievement art, titles and digit strips.
#pragma once

#include "tools/assetgen/pack/Placement.h"

#include <span>

namespace assetgen {

// Registers every interface frame and image through core/Art.h.
void registerUiArt();

// Sheet placement of the interface frames; merged with the field rows by the packer.
extern const std::span<const PlacementRow> kUiPlacement;

} // namespace assetgen
