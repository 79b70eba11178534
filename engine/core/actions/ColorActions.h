// ColorActions.h -- actions on how a node looks: fades, tints and blinking.
//
// They change the node's own opacity / colour; whether children follow depends on the node's
// cascading switches. FadeIn and FadeOut go to fully opaque / fully transparent from wherever the
// node is when they start. Blink toggles visibility and puts the visibility from before back at the
// end. Not here: motion (TransformActions) and frame animation (Animate).
#pragma once

#include "engine/core/actions/ActionInterval.h"
#include "engine/core/base/Types.h"

#include <cstdint>

namespace plume {

class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool initWithDuration(float duration, std::uint8_t opacity);

    FadeTo* clone() const override;
    FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    FadeTo() = default;

    std::uint8_t _toOpacity = 255;
    std::uint8_t _fromOpacity = 255;
};

// A fade to fully opaque (255) or fully transparent (0); the reverse fades the other way.
template <std::uint8_t Opacity> class FadeFully : public FadeTo {
  public:
    static FadeFully* create(float duration) {
        return createWith<FadeFully>(&FadeFully::initWithDuration, duration, Opacity);
    }
    FadeFully* clone() const override { return create(_duration); }
    FadeTo* reverse() const override { return FadeFully<255 - Opacity>::create(_duration); }

  protected:
    FadeFully() = default;
};

using FadeIn = FadeFully<255>;
using FadeOut = FadeFully<0>;

class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, Color3B color);
    static TintTo* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    bool initWithDuration(float duration, Color3B color);

    TintTo* clone() const override;
    TintTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    TintTo() = default;

  private:
    Color3B _to;
    Color3B _from;
};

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
