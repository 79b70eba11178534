// PropertyEffect.h -- the effect of an action that takes one property of its node (opacity, colour,
// percentage, ...) from a start value to an end value; Tween<PropertyEffect<P>> is the action.
//
// A Property says how to reach the value on a node and how to mix two values:
//     struct Opacity {
//         using Value = std::uint8_t;
//         using Handle = Node*;                       // what get/set work on (null: nothing to drive)
//         static constexpr const char* kToName = "FadeTo";
//         using ToForms = CreateForms<void(float duration, std::uint8_t opacity)>;
//         static Handle bind(Node* node, const char* action);
//         static Value get(Handle h);
//         static void set(Handle h, Value v);
//         static Value mix(Value from, Value to, float t);
//     };
// PropertyEffect<Opacity> starts from the value the node has when it starts and has no reverse;
// PropertyEffect<P, StartGiven::Yes> is made with its start value too (P::kFromToName names it,
// P::FromToForms are its creates) and its reverse swaps start and end. A Property may offer
// compose(parts...) to make a value from its parts (a colour from r, g, b), for a form that takes
// the parts.
#pragma once

#include "engine/core/actions/EffectAction.h"

#include <optional>

namespace plume {

enum class StartGiven : bool { No, Yes };

// The name and the creates of a "...To" (start read from the node) or a "...FromTo".
template <typename Property, StartGiven Start> struct PropertyEffectForms {
    static constexpr const char* kName = Property::kToName;
    using Forms = typename Property::ToForms;
};
template <typename Property> struct PropertyEffectForms<Property, StartGiven::Yes> {
    static constexpr const char* kName = Property::kFromToName;
    using Forms = typename Property::FromToForms;
};

template <typename Property, StartGiven Start = StartGiven::No>
struct PropertyEffect : PropertyEffectForms<Property, Start> {
    using Value = typename Property::Value;
    static constexpr bool kStartGiven = Start == StartGiven::Yes;
    using PropertyEffectForms<Property, Start>::kName;

    PropertyEffect() = default;
    explicit PropertyEffect(Value end) requires(!kStartGiven) : to(end) {}
    PropertyEffect(Value start, Value end) requires kStartGiven : from(start), to(end) {}
    template <typename... Parts>
    requires(sizeof...(Parts) > 1 &&
             requires(Parts... parts) {
                 Property::compose(parts...);
             }) explicit PropertyEffect(Parts... parts)
        : to(Property::compose(parts...)) {}

    void start(Node& node) {
        handle = Property::bind(&node, kName);
        if (!kStartGiven && handle) {
            from = Property::get(handle);
        }
    }
    void apply(Node&, float t) {
        if (handle) {
            Property::set(handle, Property::mix(from, to, t));
        }
    }
    std::optional<PropertyEffect> reversed() const requires kStartGiven { return PropertyEffect{to, from}; }

    Value from{};
    Value to{};
    typename Property::Handle handle{};
};

} // namespace plume
