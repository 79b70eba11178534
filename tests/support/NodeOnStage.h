// NodeOnStage.h -- where the engine's tests of timed behaviour start: the headless harness running an
// empty scene with one plain node on it, so that the node's actions and timers run from the first
// frame stepped. A gtest fixture derives from it and uses `harness`, `scene` and `node`.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/scene/Node.h"
#include "engine/core/scene/Scene.h"
#include "support/EngineHarness.h"

namespace plume::test {

class NodeOnStage {
  protected:
    NodeOnStage() {
        harness.runScene(scene.get());
        scene->addChild(node.get());
    }

    EngineHarness harness;
    RefPtr<Scene> scene = Scene::create();
    RefPtr<Node> node = Node::create();
};

} // namespace plume::test
