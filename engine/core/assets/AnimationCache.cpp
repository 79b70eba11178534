/*
 * Maps names to animations in a single instance built on first use; the logging lookup wraps the
 * silent one, and RefPtr values keep a reference until the entry is replaced or removed.
 */
#include "engine/core/assets/AnimationCache.h"

#include "engine/core/base/Log.h"

namespace plume {

AnimationCache& AnimationCache::getInstance() {
    static AnimationCache instance;
    return instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // A null animation is ignored, so an entry already stored under the name stays.
    if (animation) {
        _animations[name] = animation;
    }
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    Animation* animation = findAnimation(name);
    if (!animation) {
        log("AnimationCache: missing animation '%s'", name.c_str());
    }
    return animation;
}

Animation* AnimationCache::findAnimation(const std::string& name) const {
    const auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
    _animations.erase(name);
}

void AnimationCache::removeAllAnimations() {
    _animations.clear();
}

} // namespace plume
