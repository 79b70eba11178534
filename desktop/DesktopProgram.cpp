/*
 * Runs one desktop game from set-up to exit code. run() starts SDL, finds a display, prepares the
 * folders, opens the window, installs the services the game reaches through global install points,
 * launches the app and then loops until _quit is set. Input from the event pump and from a driver
 * meets in deliverTouch(), where the overlay has first claim and the game gets the rest. Callbacks
 * for quit and background just set flags, which the loop acts on between steps. shutDown() then
 * takes everything apart in an order that lets the game save while its services still stand.
 */
#include "desktop/DesktopProgram.h"

#include "autoplay/Autoplayer.h"
#include "desktop/AssetLocator.h"
#include "desktop/FolderInUseMessage.h"
#include "desktop/WindowKeeper.h"
#include "engine/core/app/Application.h"
#include "engine/core/app/Director.h"
#include "engine/core/app/View.h"
#include "engine/core/assets/FileUtils.h"
#include "engine/core/audio/AudioEngine.h"
#include "engine/core/base/Log.h"
#include "engine/core/input/Event.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/FontService.h"
#include "engine/core/storage/DataFolderLock.h"
#include "engine/core/storage/StorageFileSystem.h"
#include "engine/core/storage/UserDefault.h"
#include "engine/sdl/audio/SdlAudioEngine.h"
#include "engine/sdl/input/SdlEventPump.h"
#include "engine/sdl/render/SdlScaledFrame.h"
#include "engine/sdl/system/SdlSystem.h"
#include "engine/sdl/text/SdlFontService.h"
#include "engine/sdl/video/SdlOffscreen.h"
#include "engine/sdl/video/SdlWindow.h"
#include "field/FieldRandom.h"
#include "host/LetterboxBars.h"
#include "host/TapScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace plumewing {
namespace {

constexpr float kStep = 1.f / 60.f;
// The step again in double, for sums on the steady clock: at 100000 seconds neighbouring floats
// lie almost 8 ms apart, about half a step.
constexpr double kStepSeconds = 1.0 / 60.0;
constexpr int kMaxCatchUpSteps = 4;
constexpr const char* kSaveFolderApp = "plumewing";
constexpr plume::Size kDesignSize{1136.f, 640.f};
constexpr float kMaxTextScale = 3.f;

// Pixels per point for text images in a picture of `pixels`: finer on larger windows, in quarter
// steps, so a window dragged through many sizes does not open each font at each of them.
float textScaleFor(plume::Size pixels) {
    // The tighter axis decides and the result is rounded up. A 1280 x 720 picture gives max(1.127,
    // 1.125), times 4 is 4.51, up to 5, so 1.25. At 3840 x 2160 the quarter step would be 3.5 and
    // the cap holds it at 3.
    const float exact = std::max(pixels.width / kDesignSize.width, pixels.height / kDesignSize.height);
    return std::min(kMaxTextScale, std::ceil(exact * 4.f) / 4.f);
}

// The part of the window the game's picture covers, in pixels (the rest are bars).
plume::Size pictureSize(const plume::SdlWindow& window) {
    return window.letterbox(kDesignSize).picture().size;
}

// Rounds to the nearest frame: 2.5 s is 150 frames, 0.51 s is 30.6 and becomes 31.
std::uint64_t framesFor(double seconds) {
    return static_cast<std::uint64_t>(std::llround(seconds * 60.0));
}

// A function static, made on first use and alive until the process exits, so it outlasts the
// window keeper that is given a reference to it.
plume::StorageFileSystem& diskFiles() {
    static plume::PosixStorageFileSystem files;
    return files;
}

} // namespace

// Picks the input driver: autoplay wins over scripted taps, and with neither there is none. The
// render scale set here serves runs without a window; openWindow() replaces it once the kept
// settings are known.
DesktopProgram::DesktopProgram(const DesktopOptions& options, std::string programName)
    : _options(options), _programName(std::move(programName)),
      _renderScale(options.renderScale.value_or(plume::RenderScaleSetting{})), _runSeed(options.seed) {
    if (_options.autoplay) {
        // Every autoplay is repeatable: the seed it picked is in its closing line.
        if (!_runSeed) {
            _runSeed = std::random_device()();
        }
        auto player = std::make_unique<Autoplayer>(*_runSeed);
        player->setReportFile(_options.reportPath);
        _driver = std::move(player);
    } else if (!_options.taps.empty()) {
        _driver = std::make_unique<TapScript>(_options.taps);
    }
}

// Covers the early returns of run(), which leave whatever was set up so far in place. After a full
// run this is a second call, which finds the pointers already empty.
DesktopProgram::~DesktopProgram() {
    shutDown();
}

void DesktopProgram::setInputDriver(std::unique_ptr<InputDriver> driver) {
    _driver = std::move(driver);
}

// Returns false so that a set-up step can report, set the exit code and give up in one return
// statement.
bool DesktopProgram::fail(int code, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", _programName.c_str(), message.c_str());
    _exitCode = code;
    return false;
}

int DesktopProgram::run() {
    _system = std::make_unique<plume::SdlSystem>();
    if (!_system->isReady()) {
        fail(kExitFailure, "SDL could not start: " + _system->startError());
        return _exitCode;
    }
    // The order matters. The display comes first because setUpFolders() needs _wantsWindow to
    // decide on a message box; the folders come before the window because its kept size and place
    // are read from the save folder.
    if (!setUpDisplay() || !setUpFolders() || !openWindow()) {
        return _exitCode;
    }
    setUpServices();
    if (!launch()) {
        return _exitCode;
    }
    loop();
    if (_options.wantsScreenshot() && !_screenshotAttempted) {
        // Closed, interrupted, or out of game seconds first: a run that was asked for a picture and
        // made none has not done its job.
        fail(kExitFailure, "the run ended before the screenshot was taken");
    }
    // Must run before the exit code is read: a driver whose finish() returns false turns it into a
    // failure here.
    shutDown();
    return _exitCode;
}

bool DesktopProgram::setUpFolders() {
    const AssetSearch assets = findAssetFolder(plume::SdlSystem::programFolder());
    if (assets.found.empty()) {
        std::string folders;
        for (const std::string& folder : assets.searched) {
            folders += (folders.empty() ? "" : ", ") + folder;
        }
        return fail(kExitFailure, "the game's assets were not found; looked in: " + folders);
    }
    plume::FileUtils::getInstance().setSearchPaths({assets.found});

    std::string saveFolder = _options.dataDir;
    // The two cases differ on failure. A default folder that cannot be made still lets the game
    // run, with _saveFolder empty and no lock taken; a folder named by the user that cannot be
    // made ends the run.
    if (saveFolder.empty()) {
        std::string error;
        saveFolder = plume::SdlSystem::userDataFolder("", kSaveFolderApp, error);
        if (saveFolder.empty()) {
            // The game is still worth playing; the player is told at start-up that nothing is saved.
            std::fprintf(stderr,
                         "%s: no folder for the save can be made (%s); progress will not be saved (use "
                         "--data-dir DIR)\n",
                         _programName.c_str(), error.c_str());
            plume::UserDefault::setNoStorageFolder();
            return true;
        }
    } else {
        // A folder that already exists is no error for create_directories. The error_code forms
        // report through ec instead of throwing.
        std::error_code ec;
        std::filesystem::create_directories(saveFolder, ec);
        if (ec || !std::filesystem::is_directory(saveFolder, ec)) {
            return fail(kExitFailure,
                        "the save folder " + saveFolder + " cannot be made (" + ec.message() + ")");
        }
    }
    // Before anything in the folder is read: a second copy would load the same save and write its
    // own over the first one's.
    _folderLock = std::make_unique<plume::PosixDataFolderLock>();
    std::string holder;
    if (_folderLock->take(saveFolder, holder) == plume::DataFolderLock::Outcome::InUse) {
        const std::string message = "the game is already running on the data folder " + saveFolder +
                                    (holder.empty() ? "" : " (process " + holder + ")") +
                                    "; close it first, or use --data-dir DIR for another folder";
        // A player who opened the game twice has no terminal to read; a scripted run has no player.
        const bool playerStarted = _wantsWindow && !_options.wantsScreenshot() && !_options.autoplay &&
                                   _options.seconds <= 0.0 && _options.taps.empty();
        // The box comes before fail() and waits on nothing else, but the message and exit code
        // still go out afterwards, so a script and a player both learn the reason.
        if (playerStarted) {
            tellFolderInUse(saveFolder);
        }
        return fail(kExitFolderInUse, message);
    }
    plume::UserDefault::setStorageDirectory(saveFolder);
    // Set last, so a non-empty _saveFolder means the checks above were passed. openWindow() relies
    // on that before it creates a window keeper.
    _saveFolder = saveFolder;
    return true;
}

// A missing display is an error unless the run is headless or wants a screenshot. In those cases
// _wantsWindow stays false, _window stays null, and the later methods test for that.
bool DesktopProgram::setUpDisplay() {
    if (_options.headless) {
        return true;
    }
    std::string error;
    if (!_system->startVideo(error)) {
        if (_options.wantsScreenshot()) {
            return true; // drawn offscreen
        }
        return fail(kExitUsage, error + "; use --headless, or --screenshot FILE");
    }
    _wantsWindow = true;
    return true;
}

bool DesktopProgram::openWindow() {
    if (!_wantsWindow) {
        return true;
    }
    // Stays at its defaults when no keeper is made, so the choice below then rests on the options
    // and those defaults.
    WindowSettings kept;
    // A screenshot's window is only a means to a picture: it neither follows nor changes the
    // player's window.
    if (!_options.wantsScreenshot() && !_saveFolder.empty()) {
        _windowKeeper = std::make_unique<WindowKeeper>(_saveFolder, diskFiles());
        kept = _windowKeeper->load(plume::SdlSystem::displaySizes());
        // A scale given on the command line is handed to the keeper too, as the window readings in
        // watchWindow() carry no scale.
        if (_options.renderScale) {
            _windowKeeper->keepRenderScale(*_options.renderScale);
        }
    }
    const WindowSettings chosen = chooseWindowSettings(_options, kept);
    _renderScale = plume::RenderScaleGovernor(chosen.renderScale);
    plume::log("render scale: %s", chosen.renderScale.automatic ? "auto (from 1, lower while frames run late)"
                                                                : chosen.renderScale.text().c_str());
    std::string error;
    plume::SdlWindow::Options window;
    window.width = chosen.width;
    window.height = chosen.height;
    window.fullscreen = chosen.fullscreen;
    window.maximized = chosen.maximized;
    window.display = chosen.display;
    _window = plume::SdlWindow::open(window, error);
    if (!_window) {
        return fail(kExitFailure, error);
    }
    _window->renderer().setBarColor(kLetterboxBarColor);
    // Built on the window's own SDL renderer, so it must be dropped before the window; shutDown()
    // keeps to that order.
    _scaledFrame = std::make_unique<plume::SdlScaledFrame>(_window->renderer().sdlRenderer());
    // The window as it opened is where watching starts, before any key can change it.
    watchWindow();
    return true;
}

void DesktopProgram::tellFolderInUse(const std::string& saveFolder) {
    // The game has not started, so its texts are read from the player's table here.
    const FolderInUseMessage message =
        folderInUseMessage(plume::Application::languageFromCode(chooseLanguage()), saveFolder);
    plume::SdlSystem::showMessage(message.title, message.text);
}

// Does nothing when no keeper was made (screenshot runs, or no save folder) or no window is open,
// so callers need not check.
void DesktopProgram::watchWindow() {
    if (!_windowKeeper || !_window) {
        return;
    }
    const plume::Size size = _window->windowSize();
    WindowSettings now;
    now.fullscreen = _window->isFullscreen();
    now.maximized = _window->isMaximized();
    now.width = static_cast<int>(size.width);
    now.height = static_cast<int>(size.height);
    now.display = _window->displayIndex();
    _windowKeeper->observe(now, plume::SdlSystem::steadySeconds());
}

// The install calls take raw pointers to objects this class owns. They must be in place before
// launch() starts the app, and shutDown() installs null before it frees each one.
void DesktopProgram::setUpServices() {
    _fonts = std::make_unique<plume::SdlFontService>();
    if (_window) {
        _fonts->setPixelScale(textScaleFor(pictureSize(*_window)));
    }
    plume::FontService::install(_fonts.get());

    // Sound only where someone listens in real time: not headless, not a screenshot, not muted.
    if (_window && !_options.mute && !_options.wantsScreenshot() && !_options.fast) {
        _audio = std::make_unique<plume::SdlAudioEngine>();
        plume::AudioEngine::install(_audio.get());
    }
    // Steps that do not follow the wall clock get a game clock that moves with them.
    if (!_window || _options.fast) {
        // Read before the manual clock goes in, so game time starts where the clock stood until
        // now and from then on moves in step().
        _gameClockStart = plume::Clock::nowMillis();
        _gameClock = std::make_unique<plume::ManualClock>(_gameClockStart);
        plume::Clock::install(_gameClock.get());
    }
    // Empty when there was neither a seed option nor an autoplay; shutDown() sets it back to
    // empty.
    FieldRandom::setRunSeed(_runSeed);
    _platform = std::make_unique<HostPlatform>(
        [this] { _quit = true; },
        [](const std::string& text) { return plume::SdlSystem::setClipboardText(text); },
        plume::UserDefault::getStorageDirectory());
    plume::PlatformChannel::install(_platform.get());
}

// The option wins, then the system's first preferred language, then English. Both the launch and
// the folder-in-use box ask here, so they agree on the language.
std::string DesktopProgram::chooseLanguage() const {
    if (!_options.language.empty()) {
        return _options.language;
    }
    const auto languages = plume::SdlSystem::preferredLanguages();
    return languages.empty() ? std::string("en") : languages.front();
}

bool DesktopProgram::launch() {
    plume::Director* director = plume::Director::getInstance();
    // Without a window the game is laid out at the design size, 1136 x 640. Remembering the size
    // in _lastFrameSize keeps the first render() from treating it as a resize.
    const plume::Size frame = _window ? pictureSize(*_window) : kDesignSize;
    director->setView(plume::View::create("Plumewing", frame));
    _lastFrameSize = frame;

    _app = std::make_unique<AppDelegate>();
    // Language, context attributes and start scene are set before applicationDidFinishLaunching(),
    // which builds on them.
    _app->setCurrentLanguage(plume::Application::languageFromCode(chooseLanguage()));
    _app->initGLContextAttrs();
    if (_options.sceneId != 0) {
        _app->setStartScene(static_cast<SCENE_ID>(_options.sceneId));
    }
    if (!_app->applicationDidFinishLaunching()) {
        return fail(kExitFailure, "the game could not start (see the log above)");
    }
    // Set after a successful start and not before: it opens the way for touches and the back key,
    // and tells shutDown() that there is a game to send to the background.
    _launched = true;
    // Made after the launch because it takes the director's design size, which input points are
    // expressed in. The window pointer is null in a run without one.
    _pump = std::make_unique<plume::SdlEventPump>(_window.get(), director->getWinSize());
    _controls = std::make_unique<HostControls>(*this);
    return true;
}

void DesktopProgram::loop() {
    // Paced passes follow the wall clock and may run several steps; the others run one step per
    // pass with no sleep.
    const bool paced = _window && !_options.fast;
    double start = plume::SdlSystem::steadySeconds();
    double lastPresent = start;
    std::uint64_t pacedSteps = 0;
    while (!_quit) {
        _pump->pump(*_controls);
        // The pump can set the flag itself, and then no further step is run.
        if (_quit) {
            break;
        }
        if (!paced) {
            step();
            // Drawing is held to about 60 times a second of real time so that it does not slow the
            // run: with steps of 1 ms, roughly one in 17 is shown.
            if (_window && plume::SdlSystem::steadySeconds() - lastPresent >= kStepSeconds) {
                render();
                lastPresent = plume::SdlSystem::steadySeconds();
            }
            applyLifecycle();
            if (finishedAfterStep()) {
                break;
            }
            continue;
        }
        const double now = plume::SdlSystem::steadySeconds();
        // Whole steps since start, less those already run. After 0.06 s that is 3.6, cut to 3;
        // with 2 run, 1 is due. Counting from a fixed start keeps rounding errors from adding up.
        auto due =
            static_cast<std::int64_t>((now - start) / kStepSeconds) - static_cast<std::int64_t>(pacedSteps);
        if (due <= 0) {
            // Sleeps until the next step is due. The lower bound of 1 ms avoids a busy loop, and
            // the upper bound of 16 ms brings the loop back to the event pump soon.
            const double wait = start + static_cast<double>(pacedSteps + 1) * kStepSeconds - now;
            plume::SdlSystem::sleepMillis(static_cast<unsigned>(std::clamp(wait * 1000.0, 1.0, 16.0)));
            continue;
        }
        // With 10 steps due, start moves on by 6 steps (0.1 s) and 4 are run. The next pass then
        // measures from the shifted start and finds nothing left over.
        if (due > kMaxCatchUpSteps) {
            // Too far behind (a stall, a debugger): drop the backlog instead of racing through it.
            start += static_cast<double>(due - kMaxCatchUpSteps) * kStepSeconds;
            due = kMaxCatchUpSteps;
        }
        bool finished = false;
        for (std::int64_t i = 0; i < due && !finished; ++i) {
            step();
            ++pacedSteps;
            finished = finishedAfterStep();
        }
        render();
        frameCost(now);
        // Background changes are applied here, after the steps and the drawing, so the app is
        // never switched in the middle of a step.
        applyLifecycle();
        if (finished) {
            break;
        }
    }
}

// Input goes first, so that the touches of the controls and the driver reach the game before the
// mainLoop() call of the same step. The running state is read once at the top, since that call may
// change it.
void DesktopProgram::step() {
    plume::Director* director = plume::Director::getInstance();
    const bool running = director->isAnimating();
    if (running && !_inBackground) {
        _controls->frame();
        if (_driver) {
            _driver->frame(kStep, *this);
        }
    }
    if (!_inBackground) {
        // A countdown or a toast waits, like the game, while the window is away.
        _platform->update(kStep);
    }
    // Counts each step, even while the game stands still, and so drives the game clock.
    // _gameFrames counts steps begun with the director animating, and so drives the time limits.
    ++_steps;
    if (running) {
        ++_gameFrames;
    }
    if (_gameClock) {
        // Worked out from the total, not by adding a rounded step: the first steps land on 17, 33
        // and 50 ms, where adding 17 each time would reach 51 and drift on.
        _gameClock->set(_gameClockStart + std::llround(static_cast<double>(_steps) * 1000.0 / 60.0));
    }
    director->mainLoop(kStep);
}

bool DesktopProgram::finishedAfterStep() {
    plume::Director* director = plume::Director::getInstance();
    // At least one game frame is required, so a screenshot asked for at 0 s still has a drawn
    // scene. This test stands before the time limit, so a picture due on the last frame is still
    // taken.
    if (_options.wantsScreenshot() &&
        _gameFrames >= std::max<std::uint64_t>(1, framesFor(_options.screenshotAfter)) &&
        director->isAnimating()) {
        _screenshotAttempted = true;
        if (!takeScreenshot()) {
            _exitCode = kExitFailure;
        }
        _quit = true;
    }
    if (_options.seconds > 0.0 && _gameFrames >= framesFor(_options.seconds)) {
        _quit = true;
    }
    if (director->hasEnded()) {
        _quit = true;
    }
    return _quit;
}

void DesktopProgram::render() {
    if (!_window) {
        return;
    }
    // Before the sizes are read: a fullscreen the window system refused is undone here.
    _window->settleFullscreen(plume::SdlSystem::steadySeconds());
    plume::Director* director = plume::Director::getInstance();
    const plume::Size pixels = pictureSize(*_window);
    if (!(pixels == _lastFrameSize)) {
        director->setFrameSize(pixels.width, pixels.height);
        // Text drawn from now on is as sharp as the new size allows (labels made earlier keep their
        // images until their text changes).
        _fonts->setPixelScale(textScaleFor(pixels));
        _lastFrameSize = pixels;
    }
    const plume::Size design = director->getWinSize();
    plume::SdlRenderer& renderer = _window->renderer();
    // While the game is away or stopped, the frozen frame stands in for the scene. The overlay is
    // drawn on top in both cases.
    if (director->isAnimating() && !_inBackground) {
        drawScene(director->getDrawList(), design);
    } else {
        _window->drawFrozenFrame();
    }
    renderer.drawList(_platform->draw(), design);
    watchWindow();
    // A pointer over a game that plays itself only hides what is being watched.
    _window->setCursor(_options.autoplay ? plume::HostCursor::Hidden : _controls->cursor());
    _window->present();
}

void DesktopProgram::drawScene(const plume::DrawList& list, plume::Size design) {
    plume::SdlRenderer& renderer = _window->renderer();
    const plume::Rect picture = _window->letterbox(design).picture();
    const plume::Size target = plume::renderTargetSize(picture.size, design, _renderScale.scale());
    // When begin() returns false there is no reduced target and the scene goes straight to the
    // window. Otherwise the drawing up to end() lands in the target, which is then put into the
    // picture area. The overlay is drawn later by render(), at full window resolution.
    if (!_scaledFrame->begin(target, picture.size)) {
        renderer.drawFrame(list, design);
        return;
    }
    renderer.drawFrame(list, design);
    _scaledFrame->end(picture, renderer.barColor());
}

// Called for paced passes, with the time taken before their steps. Four steps of 3 ms and 6 ms of
// drawing count as 18 ms, over the 16.7 ms budget. Frozen frames are left out, as they say nothing
// about the scene's cost.
void DesktopProgram::frameCost(double workStart) {
    if (!_window || _inBackground || !plume::Director::getInstance()->isAnimating()) {
        return;
    }
    // The frame's steps, its drawing and its present: all that must fit into 1/60 s. The wait
    // before the next frame is not in it.
    const double now = plume::SdlSystem::steadySeconds();
    _renderScale.frameDrawn(now - workStart, now);
}

// Draws the director's current draw list once more into a picture of its own, so it works with or
// without a window. The size is the one asked for, or else the design size.
bool DesktopProgram::takeScreenshot() {
    const plume::Size size = _options.windowSizeGiven ? plume::Size{static_cast<float>(_options.windowWidth),
                                                                    static_cast<float>(_options.windowHeight)}
                                                      : kDesignSize;
    auto target = plume::SdlOffscreen::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) {
        return fail(kExitFailure, "no offscreen picture can be made for the screenshot");
    }
    plume::Director* director = plume::Director::getInstance();
    const plume::Size design = director->getWinSize();
    target->renderer().setBarColor(kLetterboxBarColor);
    // A picture is the same every time: auto takes the whole picture, a fixed scale is shown as it
    // looks in the window.
    const float scale = _renderScale.automatic() ? 1.f : _renderScale.scale();
    const plume::Rect picture = target->renderer().letterbox(design).picture();
    plume::SdlScaledFrame scaled(target->renderer().sdlRenderer());
    const bool scaledDown = scaled.begin(plume::renderTargetSize(picture.size, design, scale), picture.size);
    target->renderer().drawFrame(director->getDrawList(), design);
    // end() belongs to a begin() that returned true; after a false one the scene is already in the
    // picture.
    if (scaledDown) {
        scaled.end(picture, kLetterboxBarColor);
    }
    target->renderer().drawList(_platform->draw(), design);
    if (!target->savePng(_options.screenshotPath)) {
        return fail(kExitFailure, "the screenshot cannot be written to " + _options.screenshotPath);
    }
    return true;
}

// Brings the actual state in line with the wanted one. Repeated events change nothing, and leaving
// and returning between two calls cancels out.
void DesktopProgram::applyLifecycle() {
    if (!_launched) {
        return;
    }
    if (_wantBackground && !_inBackground) {
        // The picture is frozen before the app hears of the change, while the draw list still
        // holds the last scene.
        if (_window) {
            _window->freezeFrame(plume::Director::getInstance()->getDrawList(),
                                 plume::Director::getInstance()->getWinSize());
        }
        _inBackground = true;
        _app->applicationDidEnterBackground();
    } else if (!_wantBackground && _inBackground) {
        _inBackground = false;
        _renderScale.restart(plume::SdlSystem::steadySeconds());
        _app->applicationWillEnterForeground();
        if (_window) {
            _window->thaw();
        }
    }
}

// Safe to repeat, since each part is guarded or simply reset. The driver finishes and the game
// saves first, while platform, clock, sound and fonts are still installed. The folder lock is not
// released here, so it still covers that save.
void DesktopProgram::shutDown() {
    if (_launched) {
        _launched = false;
        if (_driver && !_driver->finish()) {
            _exitCode = kExitFailure;
        }
        // A game already in the background has had its transition, so it is not sent there twice.
        if (!_inBackground) {
            _app->applicationDidEnterBackground();
            _inBackground = true;
        }
        plume::Director::getInstance()->reset();
    }
    _app.reset();
    _driver.reset();
    if (_platform) {
        plume::PlatformChannel::install(nullptr);
        _platform.reset();
    }
    if (_gameClock) {
        plume::Clock::install(nullptr);
        _gameClock.reset();
    }
    FieldRandom::setRunSeed(std::nullopt);
    if (_audio) {
        plume::AudioEngine::install(nullptr);
        _audio.reset();
    }
    if (_fonts) {
        plume::FontService::install(nullptr);
        _fonts.reset();
    }
    _controls.reset();
    _pump.reset();
    _scaledFrame.reset();
    if (_windowKeeper) {
        // A last reading of the window, which must be taken while it is still open.
        watchWindow();
        _windowKeeper->finish();
        _windowKeeper.reset();
    }
    // After the pump and the scaled frame, which were built on the window, and before SDL itself.
    _window.reset();
    _system.reset();
}

// The one way in for touches, real or from a driver. A point the overlay takes does not reach the
// game. The launch test comes first because _platform is null before set-up and after shutDown().
void DesktopProgram::deliverTouch(TouchPhase phase, int id, plume::Vec2 point) {
    if (!_launched || _platform->route(phase, id, point)) {
        return;
    }
    const plume::TouchPoint touch{id, point};
    plume::Director::getInstance()->getEventDispatcher()->dispatchTouches(phase, {&touch, 1});
}

void DesktopProgram::touch(plume::TouchPhase phase, int id, plume::Vec2 designPoint) {
    deliverTouch(phase, id, designPoint);
}

void DesktopProgram::touchBegan(int id, plume::Vec2 designPoint) {
    deliverTouch(TouchPhase::Began, id, designPoint);
}
void DesktopProgram::touchMoved(int id, plume::Vec2 designPoint) {
    deliverTouch(TouchPhase::Moved, id, designPoint);
}
void DesktopProgram::touchEnded(int id, plume::Vec2 designPoint) {
    deliverTouch(TouchPhase::Ended, id, designPoint);
}

// The overlay may use up the press. Otherwise the game gets press and release together, so
// listeners for either one respond.
void DesktopProgram::backKey() {
    if (!_launched || _platform->backKey()) {
        return;
    }
    plume::EventDispatcher* dispatcher = plume::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKey(plume::EventKeyboard::KEY_BACK, true);
    dispatcher->dispatchKey(plume::EventKeyboard::KEY_BACK, false);
}

// Records the wish alone; applyLifecycle() carries it out after the current pass has stepped.
void DesktopProgram::enterBackground() {
    _wantBackground = true;
}
void DesktopProgram::enterForeground() {
    _wantBackground = false;
}
void DesktopProgram::quitRequested() {
    _quit = true;
}

} // namespace plumewing
