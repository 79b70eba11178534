// FloatNum.h -- "x 12" rising and fading where a catch paid.
//
// Placed with addToField, a number keeps clear of the numbers still rising on the same field and of
// every text shown on the screen (the hints over the sky, the hand's words, the bars' labels) along
// the whole way it rises: where the catch's own place is taken, it takes the nearest free place
// above, beside or below it; where none is free within a few steps (a shower of nets over a flock)
// it is left out, and the catch's coins alone show the pay.
// All numbers rise at one speed, so two that are apart when the second appears stay apart.
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/scene/Node.h"

class FloatNum : public plume::Node {
  public:
    static FloatNum* create(int number, float duration);
    void floatEndCallback();

    // Adds `number` to `field` at `wanted` (the field's space) or the nearest free place to it, or
    // leaves it out where there is none.
    static void addToField(plume::Node& field, FloatNum* number, plume::Vec2 wanted, int localZOrder = 0);

    // How far the number rises over its life.
    static constexpr float kRise = 80.f;

    // What the sign and the digits cover, in the number's own space.
    plume::Rect getShownBox() const { return _box; }

  protected:
    FloatNum() = default;

  private:
    bool initWithNumber(int number, float duration);

    plume::Rect _box;
};
