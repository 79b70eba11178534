// ProgressActions.h -- actions that drive a percentage (0..100) on a node that has one.
//
// The target must implement ProgressTarget (the ProgressTimer does); on any other node the action
// logs one line and does nothing. ProgressTo starts from the target's percentage when it starts;
// ProgressFromTo from a given one. They draw nothing: the target shows the percentage.
//
//     ProgressTo::create(duration, percentage)   ProgressFromTo::create(duration, from, to)
#pragma once

#include "engine/core/actions/PropertyEffect.h"

namespace plume {

class ProgressTarget {
  public:
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;

  protected:
    ~ProgressTarget() = default;
};

// The percentage of a node that implements ProgressTarget.
struct PercentageProperty {
    using Value = float;
    using Handle = ProgressTarget*;
    static constexpr const char* kToName = "ProgressTo";
    static constexpr const char* kFromToName = "ProgressFromTo";
    using ToForms = CreateForms<void(float duration, float percentage)>;
    using FromToForms = CreateForms<void(float duration, float from, float to)>;
    // Null, with a log line, when the node has no percentage.
    static Handle bind(Node* node, const char* action);
    static Value get(Handle progress) { return progress->getPercentage(); }
    static void set(Handle progress, Value percentage) { progress->setPercentage(percentage); }
    static Value mix(Value from, Value to, float t) { return from + (to - from) * t; }
};

using ProgressTo = Tween<PropertyEffect<PercentageProperty>>;
// From and to given; the reverse swaps them.
using ProgressFromTo = Tween<PropertyEffect<PercentageProperty, StartGiven::Yes>>;

} // namespace plume
