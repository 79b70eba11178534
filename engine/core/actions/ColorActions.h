// ColorActions.h -- actions on how a node looks: fades, tints and blinking.
//
// They change the node's own opacity / colour; whether children follow depends on the node's
// cascading switches. FadeIn and FadeOut go to fully opaque / fully transparent from wherever the
// node is when they start. Blink toggles visibility and puts the visibility from before back at the
// end. Not here: motion (TransformActions) and frame animation (Animate).
#pragma once

#include "engine/core/actions/ActionInterval.h"
#include "engine/core/actions/PropertyTween.h"
#include "engine/core/base/Types.h"

#include <cstdint>

namespace plume {

// The node's own opacity.
struct OpacityProperty {
    using Value = std::uint8_t;
    using Handle = Node*;
    static constexpr const char* kToName = "FadeTo";
    static Handle bind(Node* node, const char*) { return node; }
    static Value get(Handle node);
    static void set(Handle node, Value opacity);
    static Value mix(Value from, Value to, float t);
};

using FadeTo = PropertyTween<OpacityProperty>;

// A fade to fully opaque (255) or fully transparent (0); the reverse fades the other way.
template <std::uint8_t Opacity> class FadeFully : public FadeTo {
  public:
    static FadeFully* create(float duration) {
        return createWith<FadeFully>(&FadeFully::initWithDuration, duration, std::uint8_t{}, Opacity);
    }
    FadeFully* clone() const override { return create(_duration); }
    FadeTo* reverse() const override { return FadeFully<255 - Opacity>::create(_duration); }

  protected:
    FadeFully() = default;
};

using FadeIn = FadeFully<255>;
using FadeOut = FadeFully<0>;

// The node's own colour; TintTo::create(duration, r, g, b) makes the colour from its channels.
struct ColorProperty {
    using Value = Color3B;
    using Handle = Node*;
    static constexpr const char* kToName = "TintTo";
    static Handle bind(Node* node, const char*) { return node; }
    static Value compose(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b}; }
    static Value get(Handle node);
    static void set(Handle node, Value color);
    static Value mix(Value from, Value to, float t);
};

using TintTo = PropertyTween<ColorProperty>;

// Adds signed amounts to each channel (results are clamped to 0..255).
class TintBy : public ActionInterval {
  public:
    static TintBy* create(float duration, std::int16_t deltaR, std::int16_t deltaG, std::int16_t deltaB);
    bool initWithDuration(float duration, std::int16_t deltaR, std::int16_t deltaG, std::int16_t deltaB);

    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    TintBy() = default;

  private:
    std::int16_t _deltaR = 0, _deltaG = 0, _deltaB = 0;
    Color3B _from;
};

class Blink : public ActionInterval {
  public:
    static Blink* create(float duration, unsigned blinks);
    bool initWithDuration(float duration, unsigned blinks);

    Blink* clone() const override;
    Blink* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  protected:
    Blink() = default;

  private:
    unsigned _blinks = 1;
    bool _originalVisible = true;
};

} // namespace plume
