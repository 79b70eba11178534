// ActionInterval.h -- the base of actions that last a duration, and the timing actions built on it:
// DelayTime, Sequence, Spawn, Repeat and RepeatForever.
//
// An interval action keeps the time elapsed since it started and turns it into progress t = elapsed /
// duration, clamped to [0, 1]; it is done when its duration has passed. A zero duration completes on
// the first step.
//
// Sequence and Spawn take their parts as separate arguments, with or without a trailing nullptr:
//     Sequence::create(DelayTime::create(1.f), CallFunc::create(...))
//     Sequence::create(a, b, c, nullptr)
// A null part anywhere else is skipped with a log line (the usual cause is a failed create()).
// Instant parts of a sequence happen on the frame at which the time before them has passed.
//
// Not here: easing (EaseActions) and what an action changes on its node (the transform, colour and
// progress actions).
#pragma once

#include "engine/core/actions/Action.h"

#include <concepts>
#include <initializer_list>
#include <span>
#include <vector>

namespace plume {

class ActionInterval : public FiniteTimeAction {
  public:
    bool initWithDuration(float seconds);

    float getElapsed() const { return _elapsed; }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

  protected:
    ActionInterval() = default;
    // Progress for the elapsed time: 1 once the duration has (nearly) passed.
    float progress() const;
    float _elapsed = 0.f;
};

class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float seconds);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float t) override;

  protected:
    DelayTime() = default;
};

class Sequence : public ActionInterval {
  public:
    template <typename... Parts>
    requires(sizeof...(Parts) > 0 &&
             (std::convertible_to<Parts, FiniteTimeAction*> && ...)) static Sequence* create(Parts... parts) {
        FiniteTimeAction* list[] = {static_cast<FiniteTimeAction*>(parts)...};
        return createWithParts(list);
    }
    static Sequence* createWithParts(std::span<FiniteTimeAction* const> parts);
    static Sequence* create(const std::vector<FiniteTimeAction*>& parts) { return createWithParts(parts); }

    bool initWithParts(std::span<FiniteTimeAction* const> parts);

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  protected:
    Sequence() = default;

  private:
    std::vector<RefPtr<FiniteTimeAction>> _parts;
    std::vector<float> _ends; // end time of each part, from the sequence's start
    std::size_t _current = 0; // first part not yet finished
    bool _currentStarted = false;
};

class Spawn : public ActionInterval {
  public:
    template <typename... Parts>
    requires(sizeof...(Parts) > 0 &&
             (std::convertible_to<Parts, FiniteTimeAction*> && ...)) static Spawn* create(Parts... parts) {
        FiniteTimeAction* list[] = {static_cast<FiniteTimeAction*>(parts)...};
        return createWithParts(list);
    }
    static Spawn* createWithParts(std::span<FiniteTimeAction* const> parts);
    static Spawn* create(const std::vector<FiniteTimeAction*>& parts) { return createWithParts(parts); }

    bool initWithParts(std::span<FiniteTimeAction* const> parts);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  protected:
    Spawn() = default;

  private:
    std::vector<RefPtr<FiniteTimeAction>> _parts;
    std::vector<bool> _finished;
};

// Runs an action `times` times in a row (times >= 1).
class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool initWithAction(FiniteTimeAction* action, unsigned times);

    FiniteTimeAction* getInnerAction() const { return _inner.get(); }
    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;

  protected:
    Repeat() = default;

  private:
    void restartInner();

    RefPtr<FiniteTimeAction> _inner;
    unsigned _times = 1;
    unsigned _completed = 0;
};

// Runs an interval action again and again until stopped; never done. Time left over when one pass
// ends is carried into the next, so the rhythm does not drift with the frame rate.
class RepeatForever : public ActionInterval {
  public:
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);

    ActionInterval* getInnerAction() const { return _inner.get(); }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }

  protected:
    RepeatForever() = default;

  private:
    RefPtr<ActionInterval> _inner;
};

} // namespace plume
