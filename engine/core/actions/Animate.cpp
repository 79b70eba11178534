#include "engine/core/actions/Animate.h"

#include "engine/core/base/Log.h"
#include "engine/core/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace plume {

namespace {
constexpr std::size_t kNoFrame = static_cast<std::size_t>(-1);
}

Animate* Animate::create(Animation* animation) {
    return createWith<Animate>(&Animate::initWithAnimation, animation);
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) {
        log("Animate: null animation");
        return false;
    }
    if (animation->getFrames().empty()) {
        log("Animate: the animation has no frames");
        return false;
    }
    _animation = animation;
    const unsigned loops = std::max(1u, animation->getLoops());
    return initWithDuration(animation->getDuration() * static_cast<float>(loops));
}

Animate* Animate::clone() const {
    return create(_animation.get());
}

Animate* Animate::reverse() const {
    std::vector<SpriteFrame*> frames;
    const auto& source = _animation->getFrames();
    frames.reserve(source.size());
    for (auto it = source.rbegin(); it != source.rend(); ++it) {
        frames.push_back(it->get());
    }
    Animation* reversed =
        Animation::createWithSpriteFrames(frames, _animation->getDelayPerUnit(), _animation->getLoops());
    if (!reversed) {
        return nullptr;
    }
    reversed->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(reversed);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _sprite = dynamic_cast<Sprite*>(target);
    if (!_sprite) {
        log("Animate: the node is not a sprite; nothing happens");
    }
    _originalFrame = _sprite ? _sprite->getSpriteFrame() : nullptr;
    _shownIndex = kNoFrame;
}

void Animate::stop() {
    if (_sprite && _animation->getRestoreOriginalFrame() && _originalFrame) {
        _sprite->setSpriteFrame(_originalFrame.get());
    }
    _sprite = nullptr;
    _originalFrame = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!_sprite) {
        return;
    }
    const auto& frames = _animation->getFrames();
    const std::size_t count = frames.size();
    std::size_t index = count - 1;
    if (t < 1.f) {
        const float loops = static_cast<float>(std::max(1u, _animation->getLoops()));
        const auto position = static_cast<std::size_t>(std::floor(t * loops * static_cast<float>(count)));
        index = std::min(position % count, count - 1);
    }
    if (index != _shownIndex) {
        _shownIndex = index;
        _sprite->setSpriteFrame(frames[index].get());
    }
}

} // namespace plume
