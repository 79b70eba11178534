/*
 * Turns numbered pictures into animations, taking the frames either from the sprite sheets already
 * loaded or from separate image files. The sheet route asks the engine's animation cache first and
 * stores its result there only when every frame was found. The first-frame route trims its
 * argument to a base name and then follows the sheet route, sharing its cache entries. The
 * image-file route bypasses the animation cache and builds anew on each call.
 */
#include "toolkit/KTAnimationManager.h"

#include "engine/core/assets/AnimationCache.h"
#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/assets/TextureCache.h"
#include "engine/core/base/Log.h"

#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

KTAnimationManager* instance = nullptr;

// Frame names must stay below this many bytes.
constexpr std::size_t kFrameNameSize = 64;

// Writes "fish_3_0_2.png" for the name "fish_3_0" and index 2. snprintf returns the length the
// whole text needs, so a name of 64 characters or more gives false rather than a cut-off name that
// might match another frame.
bool formatFrameName(char (&buffer)[kFrameNameSize], const char* name, int index) {
    const int written = std::snprintf(buffer, sizeof buffer, "%s_%d.png", name, index);
    return written > 0 && static_cast<std::size_t>(written) < sizeof buffer;
}

} // namespace

KTAnimationManager* KTAnimationManager::getInstance() {
    if (!instance) {
        instance = new KTAnimationManager();
    }
    return instance;
}

// Clearing the pointer after the delete lets a later getInstance() build a new manager. Cached
// animations belong to the engine's cache and are not touched here.
void KTAnimationManager::releaseInstance() {
    delete instance;
    instance = nullptr;
}

plume::Animation* KTAnimationManager::getAnimationByName(const char* name, int count, float delay) {
    if (!name) {
        return nullptr;
    }
    auto& cache = plume::AnimationCache::getInstance();
    if (plume::Animation* cached = cache.findAnimation(name)) {
        return cached;
    }
    auto& frames = plume::SpriteFrameCache::getInstance();
    std::vector<plume::SpriteFrame*> list;
    // A negative count cast to size_t would ask for a huge block, so it reserves nothing.
    list.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    bool complete = true;
    for (int i = 0; i < count; ++i) {
        char frameName[kFrameNameSize];
        // A name too long for the buffer counts as a missing frame. The frames after a gap move
        // up, so 4 frames with one missing play as 3.
        plume::SpriteFrame* frame =
            formatFrameName(frameName, name, i) ? frames.findSpriteFrame(frameName) : nullptr;
        if (!frame) {
            complete = false;
            continue;
        }
        list.push_back(frame);
    }
    plume::Animation* animation = plume::Animation::createWithSpriteFrames(list, delay, 1);
    if (!animation) {
        return nullptr;
    }
    animation->setRestoreOriginalFrame(false);
    if (!complete) {
        // Logged once per name: a missing sheet would otherwise log on every flap of every bird.
        static std::unordered_set<std::string> reported;
        if (reported.insert(name).second) {
            plume::log("animation %s: %d of %d frames missing; not cached", name,
                       count - static_cast<int>(list.size()), count);
        }
        return animation;
    }
    cache.addAnimation(animation, name);
    return animation;
}

// Pictures that cannot be loaded are skipped without a log line, so the result may hold fewer than
// `count` frames.
plume::Animation* KTAnimationManager::getAnimationByNameFromPic(const char* name, int count, float delay) {
    if (!name) {
        return nullptr;
    }
    std::vector<plume::SpriteFrame*> list;
    for (int i = 0; i < count; ++i) {
        char fileName[kFrameNameSize];
        if (!formatFrameName(fileName, name, i)) {
            continue;
        }
        plume::Texture2D* texture = plume::TextureCache::getInstance().addImage(fileName);
        if (!texture) {
            continue;
        }
        const plume::Size size = texture->getContentSize();
        // Each file is one frame, so the frame's rectangle covers the whole texture.
        list.push_back(
            plume::SpriteFrame::createWithTexture(texture, plume::Rect(0, 0, size.width, size.height)));
    }
    plume::Animation* animation = plume::Animation::createWithSpriteFrames(list, delay, 1);
    if (animation) {
        animation->setRestoreOriginalFrame(false);
    }
    return animation;
}

plume::Animation* KTAnimationManager::getAnimationByFirstFrameName(const char* name, int count, float delay) {
    if (!name) {
        return nullptr;
    }
    const std::string first(name);
    // For "fish_3_0_0.png" the cut falls before the final "_0.png" and leaves "fish_3_0", the same
    // cache key a direct request for that base uses.
    const std::size_t cut = first.rfind('_');
    if (cut == std::string::npos) {
        plume::log("animation first frame %s has no '_'", name);
        return nullptr;
    }
    return getAnimationByName(first.substr(0, cut).c_str(), count, delay);
}
