// FlyEgg.h -- a golden egg won from the egg carrier: pops, hops and flies to the egg icon.
//
// As a reward flyer the egg is the player's from the moment it is on the field: it is added exactly
// once, by the task column when it arrives (the egg button pulses) or silently when the field is left
// during its flight.
#pragma once

#include "engine/core/base/Types.h"
#include "field/RewardFlyer.h"

class FlyEgg : public RewardFlyer {
  public:
    static FlyEgg* create(const plume::Vec2& start);
    void flyEndCallback();
    bool isArrived() const { return _arrived; }

    static constexpr float kSpeed = 1000.f;
    // The egg icon of the task column, as fractions of the window.
    static constexpr plume::Vec2 kTarget{0.068359375f, 0.44270834f};

  protected:
    FlyEgg() = default;

  private:
    bool initWithStart(const plume::Vec2& start);
    void takeOff() override;
    void land(bool atCounter) override;

    bool _arrived = false;
};
