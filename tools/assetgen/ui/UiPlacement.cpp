/*
 * Exposes the catalogue's interface rows as the span the packer reads.
 */
#include "tools/assetgen/ui/UiArt.h"
#include "tools/assetgen/ui/UiCatalog.h"

namespace assetgen {

const std::span<const PlacementRow> kUiPlacement{ui::kUiFrameRows};

} // namespace assetgen
