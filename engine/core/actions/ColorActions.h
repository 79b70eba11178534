// ColorActions.h -- actions on how a node looks: fades, tints and blinking.
//
// They change the node's own opacity / colour; whether children follow depends on the node's
// cascading switches. FadeIn and FadeOut go to fully opaque / fully transparent from wherever the
// node is when they start. Blink toggles visibility and puts the visibility from before back at the
// end. Not here: motion (TransformActions) and frame animation (Animate).
//
//     FadeTo::create(duration, opacity)          FadeIn::create(duration), FadeOut::create(duration)
//     TintTo::create(duration, color)            TintTo::create(duration, r, g, b)
//     TintBy::create(duration, deltaR, deltaG, deltaB)
//     Blink::create(duration, blinks)
//
// Each is a Tween of an effect (EffectAction, PropertyEffect).
#pragma once

#include "engine/core/actions/EffectAction.h"
#include "engine/core/actions/PropertyEffect.h"
#include "engine/core/base/Types.h"

#include <cstdint>
#include <optional>

namespace plume {

// The node's own opacity.
struct OpacityProperty {
    using Value = std::uint8_t;
    using Handle = Node*;
    static constexpr const char* kToName = "FadeTo";
    using ToForms = CreateForms<void(float duration, std::uint8_t opacity)>;
    static Handle bind(Node* node, const char*) { return node; }
    static Value get(Handle node);
    static void set(Handle node, Value opacity);
    static Value mix(Value from, Value to, float t);
};

using FadeTo = Tween<PropertyEffect<OpacityProperty>>;

// A fade to fully opaque (255) or fully transparent (0); the reverse fades the other way.
template <std::uint8_t Opacity> struct FadeFullyEffect : PropertyEffect<OpacityProperty> {
    using Forms = CreateForms<void(float duration)>;
    FadeFullyEffect() : PropertyEffect(Opacity) {}
    std::optional<FadeFullyEffect<255 - Opacity>> reversed() const {
        return FadeFullyEffect<255 - Opacity>{};
    }
};

using FadeIn = Tween<FadeFullyEffect<255>>;
using FadeOut = Tween<FadeFullyEffect<0>>;

// The node's own colour; TintTo::create(duration, r, g, b) makes the colour from its channels.
struct ColorProperty {
    using Value = Color3B;
    using Handle = Node*;
    static constexpr const char* kToName = "TintTo";
    using ToForms = CreateForms<void(float duration, Color3B color),
                                void(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b)>;
    static Handle bind(Node* node, const char*) { return node; }
    static Value compose(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b}; }
    static Value get(Handle node);
    static void set(Handle node, Value color);
    static Value mix(Value from, Value to, float t);
};

using TintTo = Tween<PropertyEffect<ColorProperty>>;

// Adds signed amounts to each channel (results are clamped to 0..255).
struct TintByEffect {
    using Forms =
        CreateForms<void(float duration, std::int16_t deltaR, std::int16_t deltaG, std::int16_t deltaB)>;
    std::int16_t r = 0, g = 0, b = 0;
    Color3B from{};
    void start(Node& node);
    void apply(Node& node, float t);
    std::optional<TintByEffect> reversed() const;
};

using TintBy = Tween<TintByEffect>;

// Hides and shows the node `blinks` times (0 counts as 1); its reverse blinks alike.
struct BlinkEffect {
    using Forms = CreateForms<void(float duration, unsigned blinks)>;
    unsigned blinks = 1;
    bool wasVisible = true;
    void start(Node& node);
    void apply(Node& node, float t);
    void finish(Node& node);
    std::optional<BlinkEffect> reversed() const { return *this; }
};

using Blink = Tween<BlinkEffect>;

} // namespace plume
