// Animate.h -- plays an Animation on a Sprite by switching its sprite frame.
//
// Frame i of n shows from time i/n of each loop; the duration is the animation's delay per unit times
// its frame count times its loops. When it ends and the animation asks for it, the sprite gets back
// the frame it had before. On a node that is not a Sprite it logs one line and does nothing.
#pragma once

#include "engine/core/actions/ActionInterval.h"
#include "engine/core/assets/Animation.h"

namespace plume {

class Sprite;
class SpriteFrame;

class Animate : public ActionInterval {
  public:
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);

    Animation* getAnimation() const { return _animation.get(); }
    Animate* clone() const override;
    Animate* reverse() const override; // the frames in reverse order
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  protected:
    Animate() = default;

  private:
    RefPtr<Animation> _animation;
    Sprite* _sprite = nullptr;
    RefPtr<SpriteFrame> _originalFrame;
    std::size_t _shownIndex = static_cast<std::size_t>(-1);
};

} // namespace plume
