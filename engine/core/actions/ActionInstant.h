// ActionInstant.h -- the base of actions that happen at once (InstantActions).
//
// An instant action does its work on its first step and is then done. Inside a Sequence it happens
// on the frame at which the parts before it have finished.
#pragma once

#include "engine/core/actions/Action.h"

namespace plume {

class ActionInstant : public FiniteTimeAction {
  public:
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

  protected:
    ActionInstant() = default;

  private:
    bool _done = false;
};

} // namespace plume
