// EaseActions.h -- wrappers that bend the progress curve of an interval action.
//
// The wrapped action runs for its own duration; only the mapping from time to progress changes.
// EaseBackIn pulls back a little before going, EaseBackOut overshoots a little and settles;
// EaseExponentialIn starts slow and speeds up, EaseExponentialOut starts fast and slows to a stop.
// EaseIn / EaseOut use a power `rate`. The reverse of each eases the inner action's reverse with
// the opposite ease, In for Out (null, logged, when the inner action has none).
#pragma once

#include "engine/core/actions/ActionInterval.h"

#include <cmath>

namespace plume {

class ActionEase : public ActionInterval {
  public:
    bool initWithAction(ActionInterval* action);
    ActionInterval* getInnerAction() const { return _inner.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

  protected:
    ActionEase() = default;
    // Maps linear progress to eased progress.
    virtual float ease(float t) const = 0;
    // The inner action's reverse, or null (logged) when it has none.
    ActionInterval* innerReverse() const;

    RefPtr<ActionInterval> _inner;
};

// The curves of the eases below: each maps progress in [0, 1] to eased progress, 1 at the end.
float easeBackIn(float t);
float easeBackOut(float t);
float easeExponentialIn(float t);
float easeExponentialOut(float t);

// An ease that differs from the others only in its curve. Its reverse eases the inner action's
// reverse with the mirrored curve.
template <float (*Curve)(float), float (*Mirror)(float)> class CurveEase : public ActionEase {
  public:
    static CurveEase* create(ActionInterval* action) {
        return createWith<CurveEase>(&CurveEase::initWithAction, action);
    }
    CurveEase* clone() const override { return create(_inner->clone()); }
    ActionEase* reverse() const override {
        ActionInterval* inner = innerReverse();
        return inner ? CurveEase<Mirror, Curve>::create(inner) : nullptr;
    }

  protected:
    CurveEase() = default;
    float ease(float t) const override { return Curve(t); }
};

using EaseBackIn = CurveEase<easeBackIn, easeBackOut>;
using EaseBackOut = CurveEase<easeBackOut, easeBackIn>;
using EaseExponentialIn = CurveEase<easeExponentialIn, easeExponentialOut>;
using EaseExponentialOut = CurveEase<easeExponentialOut, easeExponentialIn>;

// Progress t^rate (EaseIn) or t^(1/rate) (EaseOut); a rate of 0 or below counts as 1. The reverse
// of one is the other, with the same rate, over the inner reverse.
template <bool Out> class RateEase : public ActionEase {
  public:
    static RateEase* create(ActionInterval* action, float rate) {
        return createWith<RateEase>(&RateEase::initWithRate, action, rate);
    }
    RateEase* clone() const override { return create(_inner->clone(), _rate); }
    ActionEase* reverse() const override {
        ActionInterval* inner = innerReverse();
        return inner ? RateEase<!Out>::create(inner, _rate) : nullptr;
    }

  protected:
    RateEase() = default;
    float ease(float t) const override { return t >= 1.f ? 1.f : std::pow(t, Out ? 1.f / _rate : _rate); }

  private:
    bool initWithRate(ActionInterval* action, float rate) {
        _rate = rate > 0.f ? rate : 1.f;
        return initWithAction(action);
    }

    float _rate = 2.f;
};

using EaseIn = RateEase<false>;
using EaseOut = RateEase<true>;

} // namespace plume
