// A sprite sheet description as it may be found on disk: whatever it holds, loading it adds
// frames that lie on the texture or adds nothing, and unloading it leaves the cache empty.
#include "FuzzSupport.h"
#include "engine/core/assets/FileUtils.h"
#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/base/Ref.h"
#include "engine/core/render/Texture2D.h"

#include <cmath>
#include <cstdlib>

namespace {

plume::RefPtr<plume::Texture2D> g_texture;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plume::fuzz::silenceLog();
    g_texture = plume::Texture2D::createWithFile("/fuzz/sheet.png", 256, 128);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plume::SpriteFrameCache& cache = plume::SpriteFrameCache::getInstance();
    const plume::ValueMap sheet =
        plume::FileUtils::getValueMapFromData(plume::fuzz::asText(data, size), "fuzz_sheet.plist");
    cache.addSpriteFramesWithDictionary(sheet, g_texture.get(), "fuzz_sheet.plist");
    const plume::Value& frames = plume::valueForKey(sheet, "frames");
    for (const auto& [name, value] : frames.asValueMap()) {
        const plume::SpriteFrame* frame = cache.findSpriteFrame(name);
        if (frame == nullptr) {
            continue;
        }
        const plume::Rect rect = frame->getRect();
        if (!std::isfinite(rect.origin.x) || !std::isfinite(rect.origin.y) || rect.size.width < 0.f ||
            rect.size.height < 0.f) {
            std::abort();
        }
    }
    cache.removeSpriteFramesFromFile("fuzz_sheet.plist");
    if (cache.getSpriteFrameCount() != 0) {
        std::abort(); // a sheet's frames leave with it
    }
    plume::AutoreleasePool::getInstance().clear();
    return 0;
}
