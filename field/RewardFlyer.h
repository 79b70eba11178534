// RewardFlyer.h -- something the player has won, flying from the field to its counter on the HUD.
//
// What it carries is the player's from the moment it is on the stage: it takes off into the player's
// data (saves count it as flying) when it enters, and lands exactly once, on arrival, or silently
// when it leaves the stage before arriving (the player left the field). A flyer for show carries
// nothing and never touches the data.
#pragma once

#include "engine/core/scene/Node.h"

class RewardFlyer : public plume::Node {
  public:
    void onEnter() override;
    void onExit() override;

  protected:
    RewardFlyer() = default;
    // Called before the flyer enters the stage: it flies and arrives but carries nothing.
    void carryNothing();
    // The end of the flight: leaves its parent and lands what it carries, unless that already landed.
    void arrive();

  private:
    virtual void takeOff() = 0;
    // atCounter: it reached its counter, which may show it; false when the field is being left.
    virtual void land(bool atCounter) = 0;
    // Whether the cargo is still flying, marking it landed; false afterwards.
    bool takeLanding();

    enum class Flight { NotStarted, Flying, Landed };
    Flight _flight = Flight::NotStarted;
};
