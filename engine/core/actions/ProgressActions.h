// ProgressActions.h -- actions that drive a percentage (0..100) on a node that has one.
//
// The target must implement ProgressTarget (the ProgressTimer does); on any other node the action
// logs one line and does nothing. ProgressTo starts from the target's percentage when it starts;
// ProgressFromTo from a given one. They draw nothing: the target shows the percentage.
#pragma once

#include "engine/core/actions/ActionInterval.h"

namespace plume {

class ProgressTarget {
  public:
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;

  protected:
    ~ProgressTarget() = default;
};

class ProgressTo : public ActionInterval {
  public:
    static ProgressTo* create(float duration, float percentage);
    bool initWithDuration(float duration, float percentage);

    ProgressTo* clone() const override;
    ProgressTo* reverse() const override; // null: no reverse
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    ProgressTo() = default;

  private:
    float _to = 0.f;
    float _from = 0.f;
    ProgressTarget* _progress = nullptr;
};

class ProgressFromTo : public ActionInterval {
  public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool initWithDuration(float duration, float fromPercentage, float toPercentage);

    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override; // from and to swapped
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    ProgressFromTo() = default;

  private:
    float _from = 0.f;
    float _to = 100.f;
    ProgressTarget* _progress = nullptr;
};

} // namespace plume
