#include "tools/assetgen/field/FieldArt.h"

namespace assetgen {

void registerFieldArt() {}

} // namespace assetgen
