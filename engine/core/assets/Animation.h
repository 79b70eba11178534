// Animation.h -- a flip-book: an ordered list of sprite frames shown for equal times.
//
// It is data only; the Animate action plays it on a Sprite. Each frame is shown for delayPerUnit
// seconds, the whole list `loops` times; restoreOriginalFrame puts the sprite's frame from before the
// animation back when the action ends. It does not load anything: AnimationCache and the game build
// animations from frames of the SpriteFrameCache.
#pragma once

#include "engine/core/assets/SpriteFrame.h"
#include "engine/core/base/Ref.h"

#include <vector>

namespace plume {

class Animation : public Ref {
  public:
    static Animation* create() { return createWith<Animation>(&Animation::init); }
    // Null entries are skipped.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1) {
        return createWith<Animation>(&Animation::initWithSpriteFrames, frames, delayPerUnit, loops);
    }

    bool init() { return true; }
    bool initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
        for (SpriteFrame* frame : frames) {
            addSpriteFrame(frame);
        }
        _delayPerUnit = delayPerUnit;
        _loops = loops;
        return true;
    }

    void addSpriteFrame(SpriteFrame* frame) {
        if (frame) {
            _frames.emplace_back(frame);
        }
    }
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return _frames; }

    void setDelayPerUnit(float seconds) { _delayPerUnit = seconds; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    // One pass over the frames, in seconds.
    float getDuration() const { return _delayPerUnit * static_cast<float>(_frames.size()); }
    void setLoops(unsigned loops) { _loops = loops; }
    unsigned getLoops() const { return _loops; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }

  protected:
    Animation() = default;

  private:
    std::vector<RefPtr<SpriteFrame>> _frames;
    float _delayPerUnit = 0.f;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

} // namespace plume
