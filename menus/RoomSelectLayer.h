// RoomSelectLayer.h -- the root layer of the map selection: for now its background picture, stretched over
// the window.
#pragma once

#include "engine/core/scene/Layer.h"

class RoomSelectLayer : public plume::Layer {
  public:
    static RoomSelectLayer* create();
    bool init() override;

  protected:
    RoomSelectLayer() = default;
    template <typename T, typename Init, typename... Args> friend T* plume::createWith(Init, Args&&...);
};
