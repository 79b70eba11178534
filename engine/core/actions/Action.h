// Action.h -- the base of everything a node can run over time: Action and FiniteTimeAction.
//
// An action is started on a target node by Node::runAction (through the ActionManager), stepped
// once per frame with the frame's delta, and stopped when it is done. The ActionManager keeps the
// target alive while its actions step, so a call-back that removes its own node is safe.
//
// An action object runs on one target at a time; to run the same behaviour on several nodes, give
// each a clone(). reverse() returns a new action that undoes this one, or null (with a log line)
// where no reverse exists (the "...To" actions).
//
// Not here: the step order of the frame (Director), pausing (ActionManager).
#pragma once

#include "engine/core/base/Ref.h"

#include <cstdint>

namespace plume {

class Node;

class Action : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    // A fresh, unstarted copy.
    virtual Action* clone() const = 0;
    virtual Action* reverse() const = 0;

    virtual bool isDone() const;
    // Called once before the first step; remembers the target's starting state.
    virtual void startWithTarget(Node* target);
    // Called when the action is done; the target is forgotten.
    virtual void stop();
    // Advances by dt seconds of frame time.
    virtual void step(float dt) = 0;
    // Sets the state for progress t in [0, 1].
    virtual void update(float t);

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

  protected:
    Action() = default;
    // True while the ActionManager runs this action as a top-level action of its target.
    bool isManaged() const { return _inManager; }

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;

  private:
    friend class ActionManager;
    int _tag = INVALID_TAG;
    // Frame serial of the ActionManager update during which it was added; such an action first
    // steps on the following frame.
    std::uint64_t _addedDuringUpdate = 0;
    bool _inManager = false;
};

// An action with a known length in seconds (zero for instant actions).
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return _duration; }
    void setDuration(float seconds) { _duration = seconds; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

  protected:
    FiniteTimeAction() = default;
    float _duration = 0.f;
};

// Frame times are sums of float deltas; a duration counts as passed when less than this is missing,
// so a 1 s delay at 60 frames per second ends on frame 60, not 61.
inline constexpr float kActionTimeEpsilon = 1e-4f;

} // namespace plume
