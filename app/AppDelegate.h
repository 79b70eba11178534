// AppDelegate.h -- the game's application shell: what the host calls to start, pause and resume it.
//
// Entry for every host (the desktop program, a phone build, the test harness): make one
// AppDelegate, install the platform pieces (asset search paths in plume::FileUtils, the storage
// folder of plume::UserDefault once the host holds that folder's plume::DataFolderLock, an audio
// engine, a plume::PlatformChannel, the device language), then call the four life-cycle functions of
// plume::Application:
//   initGLContextAttrs()               before the window exists (8-bit RGBA, depth 24, stencil 8);
//   applicationDidFinishLaunching()    once: the "Plumewing" view at 1136 x 640 design points,
//                                      exact fit, 60 frames per second, the main menu, and
//                                      the save's notices (SaveStateNotices.h; it must run
//                                      before anything reads the store);
//   applicationDidEnterBackground()    focus lost, minimised, the window closing, SIGINT/SIGTERM:
//                                      stops the frame loop, saves the progress, pauses the sounds;
//   applicationWillEnterForeground()   back again: restarts the frame loop, resumes the sounds.
// Then drive plume::Director::mainLoop every frame. setStartScene() (before launching) switches to
// another scene straight after the first menu, so the sets resident are those of the normal path.
#pragma once

#include "engine/core/app/Application.h"
#include "toolkit/SceneId.h"

class AppDelegate : public plume::Application {
  public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // A scene to go to right after the first menu (SCENE_NONE: stay on the menu).
    void setStartScene(SCENE_ID id) { _startScene = id; }

  private:
    SCENE_ID _startScene = SCENE_NONE;
};
