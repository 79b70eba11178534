// Scene.h -- the root of what is on screen: one scene runs at a time (Director::runWithScene /
// replaceScene).
//
// A scene covers the design area (its content size is the design size when created), sits at the
// origin and ignores its anchor for positioning. Nodes under the running scene are "on the stage".
// No transitions: a replacement switches at the start of the next frame.
#pragma once

#include "engine/core/scene/Node.h"

namespace plume {

class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;

  protected:
    Scene();
};

} // namespace plume
