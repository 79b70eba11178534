// KTAnimationManager.h -- flip-book animations built from numbered sprite frames, cached by name.
//
// Frame i of base name B is "B_i.png". getAnimationByName builds an animation once and keeps it in
// the engine's animation cache under B; later requests get that one whatever count and delay they
// pass. The manager holds no state of its own.
#pragma once

#include "engine/core/assets/Animation.h"

class KTAnimationManager {
  public:
    static KTAnimationManager* getInstance();
    static void releaseInstance();

    // The cached animation of `name`, built from the sprite-frame cache on first use. Frames that
    // are missing are left out with one log line, and such an incomplete animation is not cached,
    // so that a request after the sheet has been loaded gets the whole animation.
    plume::Animation* getAnimationByName(const char* name, int count, float delay);
    // A new, uncached animation from the image files "name_i.png".
    plume::Animation* getAnimationByNameFromPic(const char* name, int count, float delay);
    // `name` is a first frame ("fish_3_0_0.png"): the animation of the base before its last '_'.
    plume::Animation* getAnimationByFirstFrameName(const char* name, int count, float delay);

  private:
    KTAnimationManager() = default;
};
