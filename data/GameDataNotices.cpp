/*
 * Routes the data's notices to whichever receiver is installed, or to the log when there is none.
 */
#include "data/GameDataNotices.h"

#include "engine/core/base/Log.h"

namespace {

class LoggedNotices : public GameDataNotices {
  public:
    void showLackGoldView() override { plume::log("GameData: a payment was refused (no screen to say so)"); }
    void showAchievement(int index) override {
        plume::log("GameData: achievement %d earned (no screen to show it)", index);
    }
};

GameDataNotices* gInstalled = nullptr;

} // namespace

GameDataNotices& GameDataNotices::get() {
    // Local to the function, so it is ready even if a notice is raised during static
    // initialisation.
    static LoggedNotices logged;
    return gInstalled ? *gInstalled : logged;
}

void GameDataNotices::install(GameDataNotices* notices) {
    gInstalled = notices;
}
