// AnimationCache.h -- frame animations kept by name, so each is built once.
//
// The cache holds one reference per animation; a second add under the same name replaces the
// first. An unknown name logs one line naming it and gives null. It reads no files: callers build
// the animations from sprite frames.
#pragma once

#include "engine/core/assets/Animation.h"
#include "engine/core/base/Ref.h"

#include <string>
#include <unordered_map>

namespace plume {

class AnimationCache {
  public:
    static AnimationCache& getInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // Null and one log line when unknown.
    Animation* getAnimation(const std::string& name) const;
    // Null, not logged.
    Animation* findAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations();
    std::size_t getAnimationCount() const { return _animations.size(); }

  private:
    AnimationCache() = default;
    std::unordered_map<std::string, RefPtr<Animation>> _animations;
};

} // namespace plume
