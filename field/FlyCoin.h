// FlyCoin.h -- a coin that waits a moment where it was won, flies to the gold counter and pays there.
//
// Gold and power are credited on arrival, not when the coin is made, so a coin that never arrives
// (the player left the field) pays nothing. A coin for show arrives and sounds but credits nothing.
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/scene/Node.h"

class FlyCoin : public plume::Node {
  public:
    static FlyCoin* create(const plume::Vec2& start, int amount, bool noCredit);

    void flyEndCallback();
    bool isArrived() const { return _arrived; }
    int getAmount() const { return _amount; }

    // Seconds a coin rests before it flies, and its speed in points per second.
    static constexpr float kWaitSeconds = 1.f;
    static constexpr float kSpeed = 1000.f;
    // Just right of the gold button, as fractions of the window.
    static constexpr plume::Vec2 kTarget{0.1171875f, 0.065104167f};

  protected:
    FlyCoin() = default;

  private:
    bool initWithStart(const plume::Vec2& start, int amount, bool noCredit);

    bool _arrived = false;
    int _amount = 0;
    bool _noCredit = false;
};
