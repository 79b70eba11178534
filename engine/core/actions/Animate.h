// Animate.h -- plays an Animation on a Sprite by switching its sprite frame.
//
//     Animate::create(animation)    null, with a log line, for a null animation or one without frames
//
// Frame i of n shows from time i/n of each loop; the duration is the animation's delay per unit times
// its frame count times its loops. When it ends and the animation asks for it, the sprite gets back
// the frame it had before. On a node that is not a Sprite it logs one line and does nothing. The
// reverse plays the frames in reverse order. Animate is a Tween of an effect (EffectAction) that
// knows its own duration.
#pragma once

#include "engine/core/actions/EffectAction.h"
#include "engine/core/assets/Animation.h"

#include <cstddef>
#include <optional>

namespace plume {

class Sprite;
class SpriteFrame;

struct AnimateEffect {
    static constexpr std::size_t kNoFrame = static_cast<std::size_t>(-1);
    using Forms = CreateForms<void(Animation* animation)>;

    RefPtr<Animation> animation;
    Sprite* sprite = nullptr;
    RefPtr<SpriteFrame> originalFrame{};
    std::size_t shownIndex = kNoFrame;

    bool usable() const;
    float duration() const;
    void start(Node& node);
    void apply(Node& node, float t);
    void finish(Node& node);
    std::optional<AnimateEffect> reversed() const;
};

using Animate = Tween<AnimateEffect>;
// Made once, in Animate.cpp, where the effect's stepping is defined and can be inlined into the
// action's: the field runs hundreds of these every frame.
extern template class EffectAction<ActionInterval, AnimateEffect>;

} // namespace plume
