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
#include <type_traits>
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

// Sequence runs its parts one after the other; Spawn runs them all at once and lasts as long as its
// longest part. The reverse is the parts' reverses (in reverse order, for a sequence), or null when
// a part has none.
enum class PartsRun { IN_TURN, TOGETHER };

template <PartsRun Run> class PartsAction : public ActionInterval {
  public:
    template <typename... Parts>
    requires(sizeof...(Parts) > 0 && (std::convertible_to<Parts, FiniteTimeAction*> &&
                                      ...)) static PartsAction* create(Parts... parts) {
        FiniteTimeAction* list[] = {static_cast<FiniteTimeAction*>(parts)...};
        return createWithParts(list);
    }
    static PartsAction* createWithParts(std::span<FiniteTimeAction* const> parts);
    static PartsAction* create(const std::vector<FiniteTimeAction*>& parts) { return createWithParts(parts); }

    bool initWithParts(std::span<FiniteTimeAction* const> parts);

    PartsAction* clone() const override;
    PartsAction* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  protected:
    PartsAction() = default;

  private:
    static constexpr const char* kName = Run == PartsRun::IN_TURN ? "Sequence" : "Spawn";

    // In turn: the end time of each part from the start of the whole, the first part not yet
    // finished, and whether it has been started.
    struct InTurn {
        std::vector<float> ends;
        std::size_t current = 0;
        bool currentStarted = false;
    };
    // Together: which parts have finished.
    struct Together {
        std::vector<bool> finished;
    };

    std::vector<RefPtr<FiniteTimeAction>> _parts;
    std::conditional_t<Run == PartsRun::IN_TURN, InTurn, Together> _state;
};

extern template class PartsAction<PartsRun::IN_TURN>;
extern template class PartsAction<PartsRun::TOGETHER>;

using Sequence = PartsAction<PartsRun::IN_TURN>;
using Spawn = PartsAction<PartsRun::TOGETHER>;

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
