// TaskLayer.h -- the column at the left edge of the field (tasks, golden eggs, free gold).
//
// Its buttons and panels come with the task work; for now it holds its place in the scene's stack,
// answers the scene's slide calls, and keeps the golden eggs that reach it.
#pragma once

#include "engine/core/scene/Layer.h"

class TaskLayer : public plume::Layer {
  public:
    static TaskLayer* create();
    // A flying egg has arrived: one more egg for the bonus.
    void addAnEgg();
    void moveOut();
    void moveIn();

  private:
    template <typename T, typename Init, typename... Args> friend T* plume::createWith(Init, Args&&...);
    TaskLayer() = default;
};
