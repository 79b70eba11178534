// PropertyTween.h -- the one shape of an action that takes one property of its node (opacity,
// colour, percentage, ...) from a start value to an end value.
//
// A Property says how to reach the value on a node and how to mix two values:
//     struct Opacity {
//         using Value = std::uint8_t;
//         using Handle = Node*;                       // what get/set work on (null: nothing to drive)
//         static constexpr const char* kToName = "FadeTo";
//         static Handle bind(Node* node, const char* action);
//         static Value get(Handle h);
//         static void set(Handle h, Value v);
//         static Value mix(Value from, Value to, float t);
//     };
// PropertyTween<Opacity> starts from the value the node has when it starts and has no reverse (it
// logs and returns null); PropertyTween<P, StartGiven::Yes> is made with its start value too
// (P::kFromToName names it) and its reverse swaps start and end. A Property may offer
// compose(parts...) to make a value from its parts (a colour from r, g, b).
#pragma once

#include "engine/core/actions/ActionInterval.h"
#include "engine/core/base/Log.h"

namespace plume {

enum class StartGiven : bool { No, Yes };

template <typename Property, StartGiven Start = StartGiven::No> class PropertyTween : public ActionInterval {
  public:
    using Value = typename Property::Value;
    static constexpr bool kStartGiven = Start == StartGiven::Yes;

    static PropertyTween* create(float duration, Value to) requires(!kStartGiven) {
        return createWith<PropertyTween>(&PropertyTween::initWithDuration, duration, Value{}, to);
    }
    static PropertyTween* create(float duration, Value from, Value to) requires kStartGiven {
        return createWith<PropertyTween>(&PropertyTween::initWithDuration, duration, from, to);
    }
    template <typename... Parts>
    requires(!kStartGiven && sizeof...(Parts) > 1 && requires(Parts... parts) {
        Property::compose(parts...);
    }) static PropertyTween* create(float duration, Parts... parts) {
        return create(duration, Property::compose(parts...));
    }

    PropertyTween* clone() const override {
        if constexpr (kStartGiven) {
            return create(_duration, _from, _to);
        } else {
            return create(_duration, _to);
        }
    }

    PropertyTween* reverse() const override {
        if constexpr (kStartGiven) {
            return create(_duration, _to, _from);
        } else {
            log("%s has no reverse", name());
            return nullptr;
        }
    }

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        _handle = Property::bind(target, name());
        if (!kStartGiven && _handle) {
            _from = Property::get(_handle);
        }
    }

    void update(float t) override {
        if (_target && _handle) {
            Property::set(_handle, Property::mix(_from, _to, t));
        }
    }

  protected:
    PropertyTween() = default;

    bool initWithDuration(float duration, Value from, Value to) {
        _from = from;
        _to = to;
        return ActionInterval::initWithDuration(duration);
    }

    Value _from{};
    Value _to{};

  private:
    static constexpr const char* name() {
        if constexpr (kStartGiven) {
            return Property::kFromToName;
        } else {
            return Property::kToName;
        }
    }

    typename Property::Handle _handle{};
};

} // namespace plume
