// Layer.h -- a full-screen grouping node: the usual parent of a screen's or a panel's content.
//
// Like a scene it covers the design area, its origin is its bottom-left corner whatever its anchor,
// and it draws nothing itself. Input is not built in: add listeners for the layer through the
// EventDispatcher.
#pragma once

#include "engine/core/scene/Node.h"

namespace plume {

class Layer : public Node {
  public:
    static Layer* create();
    bool init() override;

  protected:
    Layer();
};

} // namespace plume
