// FlyCoin.h -- a coin that waits a moment where it was won, flies to the gold counter and pays there.
//
// Gold and power appear on the counter when the coin arrives; as a reward flyer its gold is the
// player's from the moment it is on the field and is credited exactly once, on arrival or when the
// field is left first. A coin for show arrives and sounds but credits nothing.
#pragma once

#include "engine/core/base/Types.h"
#include "field/RewardFlyer.h"

class FlyCoin : public RewardFlyer {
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
    void takeOff() override;
    void land(bool atCounter) override;

    bool _arrived = false;
    int _amount = 0;
};
