// EaseActions.h -- wrappers that bend the progress curve of an interval action.
//
// The wrapped action runs for its own duration; only the mapping from time to progress changes.
// EaseBackIn pulls back a little before going, EaseBackOut overshoots a little and settles, the
// exponential ease out starts fast and slows to a stop. EaseIn / EaseOut use a power `rate`.
#pragma once

#include "engine/core/actions/ActionInterval.h"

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

    RefPtr<ActionInterval> _inner;
};

class EaseBackIn : public ActionEase {
  public:
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* clone() const override;
    ActionEase* reverse() const override; // an EaseBackOut of the inner reverse

  protected:
    float ease(float t) const override;

  private:
    template <typename T, typename Init, typename... Args> friend T* createWith(Init, Args&&...);
    EaseBackIn() = default;
};

class EaseBackOut : public ActionEase {
  public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override; // an EaseBackIn of the inner reverse

  protected:
    float ease(float t) const override;

  private:
    template <typename T, typename Init, typename... Args> friend T* createWith(Init, Args&&...);
    EaseBackOut() = default;
};

class EaseExponentialIn : public ActionEase {
  public:
    static EaseExponentialIn* create(ActionInterval* action);
    EaseExponentialIn* clone() const override;
    ActionEase* reverse() const override; // an EaseExponentialOut of the inner reverse

  protected:
    float ease(float t) const override;

  private:
    template <typename T, typename Init, typename... Args> friend T* createWith(Init, Args&&...);
    EaseExponentialIn() = default;
};

class EaseExponentialOut : public ActionEase {
  public:
    static EaseExponentialOut* create(ActionInterval* action);
    EaseExponentialOut* clone() const override;
    ActionEase* reverse() const override; // an EaseExponentialIn of the inner reverse

  protected:
    float ease(float t) const override;

  private:
    template <typename T, typename Init, typename... Args> friend T* createWith(Init, Args&&...);
    EaseExponentialOut() = default;
};

// Progress t^rate.
class EaseIn : public ActionEase {
  public:
    static EaseIn* create(ActionInterval* action, float rate);
    bool initWithAction(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    ActionEase* reverse() const override; // an EaseOut of the inner reverse

  protected:
    float ease(float t) const override;

  private:
    template <typename T, typename Init, typename... Args> friend T* createWith(Init, Args&&...);
    EaseIn() = default;
    float _rate = 2.f;
};

// Progress t^(1/rate).
class EaseOut : public ActionEase {
  public:
    static EaseOut* create(ActionInterval* action, float rate);
    bool initWithAction(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    ActionEase* reverse() const override; // an EaseIn of the inner reverse

  protected:
    float ease(float t) const override;

  private:
    template <typename T, typename Init, typename... Args> friend T* createWith(Init, Args&&...);
    EaseOut() = default;
    float _rate = 2.f;
};

} // namespace plume
