/*
 * Steps a sprite through an animation's frames by turning progress into a frame index. The frame
 * present at start is kept so the end can put it back if the animation asks. A node that is not a
 * sprite leaves the sprite pointer null, which makes the later steps do nothing.
 */
#include "engine/core/actions/Animate.h"

#include "engine/core/base/Log.h"
#include "engine/core/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace plume {

// Checked before duration() is asked for; apply() also relies on it, since an empty frame list
// would break its count - 1 and its modulo.
bool AnimateEffect::usable() const {
    if (!animation) {
        log("Animate: null animation");
        return false;
    }
    if (animation->getFrames().empty()) {
        log("Animate: the animation has no frames");
        return false;
    }
    return true;
}

float AnimateEffect::duration() const {
    const unsigned loops = std::max(1u, animation->getLoops());
    return animation->getDuration() * static_cast<float>(loops);
}

std::optional<AnimateEffect> AnimateEffect::reversed() const {
    std::vector<SpriteFrame*> frames;
    const auto& source = animation->getFrames();
    frames.reserve(source.size());
    for (auto it = source.rbegin(); it != source.rend(); ++it) {
        frames.push_back(it->get());
    }
    Animation* backwards =
        Animation::createWithSpriteFrames(frames, animation->getDelayPerUnit(), animation->getLoops());
    if (!backwards) {
        return std::nullopt;
    }
    backwards->setRestoreOriginalFrame(animation->getRestoreOriginalFrame());
    return AnimateEffect{backwards};
}

void AnimateEffect::start(Node& node) {
    sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite) {
        log("Animate: the node is not a sprite; nothing happens");
    }
    originalFrame = sprite ? sprite->getSpriteFrame() : nullptr;
    shownIndex = kNoFrame;
}

void AnimateEffect::finish(Node&) {
    if (sprite && animation->getRestoreOriginalFrame() && originalFrame) {
        sprite->setSpriteFrame(originalFrame.get());
    }
    sprite = nullptr;
    originalFrame = nullptr;
}

void AnimateEffect::apply(Node&, float t) {
    if (!sprite) {
        return;
    }
    const auto& frames = animation->getFrames();
    const std::size_t count = frames.size();
    std::size_t index = count - 1;
    // At t = 1 the modulo below would wrap to frame 0, so the end holds the last frame instead.
    // Earlier, with 4 frames, 2 loops and t = 0.625, position is 5 and frame 1 of the second loop
    // shows.
    if (t < 1.f) {
        const float loops = static_cast<float>(std::max(1u, animation->getLoops()));
        const auto position = static_cast<std::size_t>(std::floor(t * loops * static_cast<float>(count)));
        index = std::min(position % count, count - 1);
    }
    // The sprite is touched only when the index changes, not on every step.
    if (index != shownIndex) {
        shownIndex = index;
        sprite->setSpriteFrame(frames[index].get());
    }
}

template class EffectAction<ActionInterval, AnimateEffect>;

} // namespace plume
