// SkillEffect.h -- the burst of a placed prop: an ice or fire area where the finger was lifted.
//
// The area test runs once, when the field makes the effect: every animal whose centre lies closer
// than the kind's radius freezes (ice) or catches fire; animals that fly in later are not touched.
// The burst shows after a short wait, plays its flip-book, fades and takes itself off its parent.
// Its sheet is held through the counted texture sets while it lives. A kind without an entry has
// no sheet, no sound and a radius of 0, and touches nothing.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/scene/Node.h"

#include <vector>

class AnimalItem;

class SkillEffect : public plume::Node {
  public:
    static constexpr int kIce = 1;
    static constexpr int kFire = 2;

    // The burst centred at (x, y), shown after `delay` s; each frame lasts speed x 0.1 s.
    static SkillEffect* create(int kind, int x, int y, float delay, float speed);
    ~SkillEffect() override;

    void startEffect();
    // The attacks only mark the animals (their states run on their own timers), so the field's list
    // stays as it is for the whole call and its references hold every animal.
    void attackMonster(const std::vector<plume::RefPtr<AnimalItem>>& animals);
    void skillEffectEndCallback();
    int getEffectRange() const { return _range; }

    int getKind() const { return _kind; }
    bool isFinished() const { return _finished; }

  protected:
    SkillEffect() = default;

  private:
    bool initWithKind(int kind, int x, int y, float delay, float speed);
    // How long the burst shows once started: its frames, then the fade.
    float showSeconds() const;

    int _kind = 0;
    bool _finished = false;
    int _range = 0;
    int _x = 0;
    int _y = 0;
    float _speed = 1.f;
    bool _started = false;
    bool _holdsSheet = false;
};
