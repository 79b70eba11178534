// GameTopLayer.h -- the bar along the top of the field (level, experience, timed gold, props).
//
// Its content comes with the top bar's own work; for now it holds its place in the scene's stack and
// answers the scene's slide calls.
#pragma once

#include "engine/core/scene/Layer.h"

class GameTopLayer : public plume::Layer {
  public:
    static GameTopLayer* create();
    void moveOut();
    void moveIn();

  private:
    template <typename T, typename Init, typename... Args> friend T* plume::createWith(Init, Args&&...);
    GameTopLayer() = default;
};
