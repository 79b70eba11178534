/*
 * Sets up the engine and the game's services at launch, then runs the first menu on the director.
 * The launch order matters: the save marker and both sets of notices are installed before the menu
 * is made, and the view before any scene loads its art. Going to the background saves the
 * progress; coming back only restarts frames and sound.
 */
#include "app/AppDelegate.h"

#include "app/GameLogic.h"
#include "app/MenuScene.h"
#include "app/SaveStateNotices.h"
#include "data/GameData.h"
#include "data/GameDataNotices.h"
#include "data/SaveKeys.h"
#include "engine/core/app/Director.h"
#include "engine/core/app/View.h"
#include "engine/core/audio/AudioEngine.h"
#include "engine/core/base/Log.h"
#include "engine/core/storage/UserDefault.h"

namespace {

constexpr const char* kViewName = "Plumewing";
constexpr float kDesignWidth = 1136.f;
constexpr float kDesignHeight = 640.f;
constexpr double kFrameInterval = 1.0 / 60.0;

} // namespace

void AppDelegate::initGLContextAttrs() {
    plume::ContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    plume::View::setContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    // Before anything loads the store: an unchecked file counts as an old save only with the marker.
    plume::UserDefault::setOldSaveMarker(SaveKeys::kMarker);
    // The first getInstance() call also creates the GameLogic and installs it as the GameFlow, so
    // the flow is in place before the menu is built.
    GameDataNotices::install(GameLogic::getInstance());
    SaveStateNotices::install();
    plume::Director* director = plume::Director::getInstance();
    // A view already set on the director is kept, so one is created only when there is none.
    if (director->getView() == nullptr) {
        director->setView(plume::View::create(kViewName));
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(kFrameInterval);
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight, plume::ResolutionPolicy::EXACT_FIT);

    MenuScene* menu = MenuScene::create();
    if (menu == nullptr) {
        plume::log("the main menu could not be made; the game cannot start");
        return false;
    }
    director->runWithScene(menu);
    // Play goes on without saving (a read-only, full or missing data folder); the player should
    // know before earning anything, and the notices tell them (SaveStateNotices).
    plume::UserDefault::getInstance().canSave();
    // The menu is already running here, so if the requested scene cannot be made the player stays
    // on the menu.
    if (_startScene != SCENE_NONE) {
        GameLogic::getInstance()->gotoSceneById(_startScene);
    }
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    plume::Director::getInstance()->stopAnimation();
    GameData::shareData()->saveNecessaryData();
    plume::AudioEngine::get().pauseAll();
}

void AppDelegate::applicationWillEnterForeground() {
    plume::Director::getInstance()->startAnimation();
    plume::AudioEngine::get().resumeAll();
}
