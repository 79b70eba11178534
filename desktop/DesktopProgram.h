// DesktopProgram.h -- one run of the desktop game: set-up, the frame loop, and a clean end.
//
// The frame loop steps Director::mainLoop in fixed 1/60 s steps and draws the frame's draw list,
// then the desktop overlays, after the last step of each pass. In real time the steps follow the
// wall clock (a slow pass catches up by a few steps, never more); with --fast, or with no window,
// they run back to back and the game clock moves by exactly 1/60 s a step, so timed rules behave as
// they would in real time.
//
// Every end (the last game second, a screenshot taken, the window closed, the exit dialog's Quit,
// SIGINT, SIGTERM) goes through the game's background transition, which saves, before the program
// returns.
#pragma once

#include "app/AppDelegate.h"
#include "desktop/DesktopOptions.h"
#include "engine/core/base/Clock.h"
#include "engine/core/input/HostEventSink.h"
#include "engine/core/render/RenderScale.h"
#include "host/HostControls.h"
#include "host/HostPlatform.h"
#include "host/InputDriver.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace plume {
class SdlAudioEngine;
class SdlEventPump;
class DataFolderLock;
class SdlFontService;
class SdlScaledFrame;
class SdlSystem;
class SdlWindow;
} // namespace plume

namespace plumewing {

class WindowKeeper;

class DesktopProgram final : public plume::HostEventSink, public TouchInput {
  public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailure = 1;
    static constexpr int kExitUsage = 2;
    // Another copy of the game is running on the same data folder.
    static constexpr int kExitFolderInUse = 3;

    DesktopProgram(const DesktopOptions& options, std::string programName);
    ~DesktopProgram() override;

    // Gives the run a driver that plays through the touch screen (see InputDriver.h).
    void setInputDriver(std::unique_ptr<InputDriver> driver);
    // Runs to the end and returns the exit code.
    int run();

    // HostEventSink
    void touch(plume::TouchPhase phase, int id, plume::Vec2 designPoint) override;
    void backKey() override;
    void enterBackground() override;
    void enterForeground() override;
    void quitRequested() override;

    // TouchInput
    void touchBegan(int id, plume::Vec2 designPoint) override;
    void touchMoved(int id, plume::Vec2 designPoint) override;
    void touchEnded(int id, plume::Vec2 designPoint) override;

  private:
    bool fail(int code, const std::string& message);
    bool setUpFolders();
    // A message box for a start on a folder another copy owns.
    void tellFolderInUse(const std::string& saveFolder);
    // Whether a window can be had (a display, and not headless); the window opens once the folders
    // are known good, so a start that fails on them never flashes one.
    bool setUpDisplay();
    bool openWindow();
    // Tells the window keeper how the window is now (each drawn frame, and at the end).
    void watchWindow();
    void setUpServices();
    bool launch();
    void loop();
    void step();
    void render();
    // The scene's frame into the window: at the render scale, or straight when that is the whole
    // picture.
    void drawScene(const plume::DrawList& list, plume::Size design);
    // Tells the render scale what the frame begun at `workStart` (steady seconds) cost.
    void frameCost(double workStart);
    void applyLifecycle();
    bool takeScreenshot();
    bool finishedAfterStep();
    void shutDown();
    void deliverTouch(TouchPhase phase, int id, plume::Vec2 point);
    std::string chooseLanguage() const;

    DesktopOptions _options;
    std::string _programName;
    int _exitCode = kExitOk;

    std::unique_ptr<plume::SdlSystem> _system;
    std::string _saveFolder; // empty: nothing is saved
    // Held from before the save is read until the program ends, after its last save.
    std::unique_ptr<plume::DataFolderLock> _folderLock;
    std::unique_ptr<WindowKeeper> _windowKeeper;
    std::unique_ptr<plume::SdlWindow> _window;
    plume::RenderScaleGovernor _renderScale;
    std::unique_ptr<plume::SdlScaledFrame> _scaledFrame;
    std::unique_ptr<plume::SdlEventPump> _pump;
    std::unique_ptr<HostControls> _controls;
    std::unique_ptr<plume::SdlFontService> _fonts;
    std::unique_ptr<plume::SdlAudioEngine> _audio;
    std::unique_ptr<plume::ManualClock> _gameClock;
    std::int64_t _gameClockStart = 0;
    std::unique_ptr<HostPlatform> _platform;
    std::unique_ptr<AppDelegate> _app;
    std::unique_ptr<InputDriver> _driver;
    std::optional<std::uint32_t> _runSeed; // --seed, or the one an autoplay picked

    bool _wantsWindow = false;
    bool _launched = false;
    bool _quit = false;
    bool _wantBackground = false;
    bool _inBackground = false;
    bool _screenshotAttempted = false;
    std::uint64_t _steps = 0;
    std::uint64_t _gameFrames = 0; // steps taken while the frame loop ran
    plume::Size _lastFrameSize;
};

} // namespace plumewing
