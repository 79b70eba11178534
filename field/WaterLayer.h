// WaterLayer.h -- the water along the bottom of the field: one emitter from "particles/dot.plist".
//
// Without the particle file the layer is empty (logged by the loader); the field works the same.
#pragma once

#include "engine/core/scene/Layer.h"

class WaterLayer : public plume::Layer {
  public:
    static WaterLayer* create();

  protected:
    WaterLayer() = default;

  private:
    bool init() override;
};
