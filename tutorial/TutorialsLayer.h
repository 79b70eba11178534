// TutorialsLayer.h -- the root layer of the tutorial: for now its background picture, stretched over the
// window.
#pragma once

#include "engine/core/scene/Layer.h"

class TutorialsLayer : public plume::Layer {
  public:
    static TutorialsLayer* create();
    bool init() override;

  protected:
    TutorialsLayer() = default;
    template <typename T, typename Init, typename... Args> friend T* plume::createWith(Init, Args&&...);
};
