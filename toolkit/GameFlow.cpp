#include "toolkit/GameFlow.h"

#include "engine/core/base/Log.h"

namespace {

class LoggedFlow : public GameFlow {
  public:
    void gotoSceneById(SCENE_ID id) override {
        plume::log("scene %d asked for with no application to switch to it", static_cast<int>(id));
    }
    void setOriginSceneId(SCENE_ID) override {}
    void backToOriginScene() override { plume::log("the way back asked for with no application to take it"); }
    SCENE_ID getCurrentSceneId() const override { return SCENE_NONE; }
    void showPurchaseWaiting() override { plume::log("a purchase started with no screen for its curtain"); }
};

// Whoever installs a flow must replace it or install nullptr before destroying it, or get() would
// return a dangling reference.
GameFlow* gInstalled = nullptr;

} // namespace

GameFlow& GameFlow::get() {
    static LoggedFlow logged;
    return gInstalled ? *gInstalled : logged;
}

void GameFlow::install(GameFlow* flow) {
    gInstalled = flow;
}
