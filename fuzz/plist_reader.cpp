// Property lists come from the game's files and from whatever a player's disk did to them: the
// reader must give a map or a logged empty map, never a crash, a hang or a runaway allocation.
#include "FuzzSupport.h"
#include "engine/core/assets/FileUtils.h"

#include <cstdlib>

namespace {

// Walks the whole value so that every conversion the game might ask for runs once.
void touch(const plume::Value& value, int depth) {
    if (depth > plume::FileUtils::kMaxPlistDepth + 1) {
        std::abort(); // the reader promised to refuse deeper files
    }
    (void)value.asBool();
    (void)value.asInt();
    (void)value.asFloat();
    (void)value.asString();
    for (const plume::Value& item : value.asValueVector()) {
        touch(item, depth + 1);
    }
    for (const auto& [key, item] : value.asValueMap()) {
        touch(item, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plume::fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const plume::ValueMap map =
        plume::FileUtils::getValueMapFromData(plume::fuzz::asText(data, size), "fuzz.plist");
    for (const auto& [key, value] : map) {
        touch(value, 1);
    }
    return 0;
}
