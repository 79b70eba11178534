// FloatNum.h -- "x 12" rising and fading where a catch paid.
#pragma once

#include "engine/core/scene/Node.h"

class FloatNum : public plume::Node {
  public:
    static FloatNum* create(int number, float duration);
    void floatEndCallback();

    // How far the number rises over its life.
    static constexpr float kRise = 80.f;

  protected:
    FloatNum() = default;

  private:
    bool initWithNumber(int number, float duration);
};
