// FlyCoin.h -- a coin that waits a moment where it was won, flies to the gold counter and pays there.
//
// Gold and power appear on the counter when the coin arrives. The gold is the player's from the
// moment the coin is on the field (saves count it as flying), and a coin that leaves the stage before
// it arrives (the player left the field) lands its gold then, silently: it is credited exactly once
// either way. A coin for show arrives and sounds but credits nothing.
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/scene/Node.h"

class FlyCoin : public plume::Node {
  public:
    static FlyCoin* create(const plume::Vec2& start, int amount, bool noCredit);

    void onEnter() override;
    void onExit() override;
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
    // The gold taken into the player's data, if it is still flying; false afterwards.
    bool takeLanding();

    enum class Flight { NotStarted, Flying, Landed };
    Flight _flight = Flight::NotStarted;
    bool _arrived = false;
    int _amount = 0;
    bool _noCredit = false;
};
