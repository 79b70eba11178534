// MenuLayer.h -- the root layer of the main menu: for now its background picture, stretched over the window.
#pragma once

#include "engine/core/scene/Layer.h"

class MenuLayer : public plume::Layer {
  public:
    static MenuLayer* create();
    bool init() override;

  protected:
    MenuLayer() = default;
    template <typename T, typename Init, typename... Args> friend T* plume::createWith(Init, Args&&...);
};
