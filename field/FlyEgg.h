// FlyEgg.h -- a golden egg won from the egg carrier: pops, hops and flies to the egg icon.
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/scene/Node.h"

class FlyEgg : public plume::Node {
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

    bool _arrived = false;
};
