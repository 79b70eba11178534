/*
 * Runs the game inside a page: start opens the canvas, installs storage and services and launches
 * the app, then frame takes the browser's time and turns it into steps of 1/60 s and a picture.
 * Touches and the back key go to the platform side first and reach the game when it does not take
 * them. Two flags, hidden and turned away, decide together whether the game is in the background,
 * where frame does nothing. Until the launch has succeeded, frames and input are ignored.
 */
#include "web/WebProgram.h"

#include "autoplay/Autoplayer.h"
#include "engine/core/app/Director.h"
#include "engine/core/app/PlatformChannel.h"
#include "engine/core/app/View.h"
#include "engine/core/assets/FileUtils.h"
#include "engine/core/audio/AudioEngine.h"
#include "engine/core/base/Log.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/render/FontService.h"
#include "engine/core/storage/UserDefault.h"
#include "engine/web/audio/WebAudioEngine.h"
#include "engine/web/input/WebInput.h"
#include "engine/web/render/WebRenderer.h"
#include "engine/web/system/WebPage.h"
#include "engine/web/system/WebStorage.h"
#include "engine/web/text/WebFontService.h"
#include "engine/web/video/WebCanvas.h"
#include "field/FieldRandom.h"
#include "host/HostControls.h"
#include "host/HostPlatform.h"
#include "host/LetterboxBars.h"
#include "host/TapScript.h"
#include "web/WebPlatformChannel.h"

#include <algorithm>
#include <cmath>
#include <emscripten.h>
#include <random>

namespace plumewing {
namespace {

constexpr float kStep = 1.f / 60.f;
constexpr double kStepMillis = 1000.0 / 60.0;
constexpr std::int64_t kMaxCatchUpSteps = 4;
constexpr plume::Size kDesignSize{1136.f, 640.f};
constexpr float kMaxTextScale = 3.f;
constexpr const char* kCanvas = "#canvas";
constexpr const char* kAssetFolder = "/assets";

// Pixels per point for text images in a picture of `pixels` device pixels: finer on denser or larger
// screens, in quarter steps, so a window dragged through many sizes does not remake text at each.
float textScaleFor(plume::Size pixels) {
    const float exact = std::max(pixels.width / kDesignSize.width, pixels.height / kDesignSize.height);
    // At 1280 by 720 the larger ratio is 1.127, which rounds up to 1.25; a picture below the
    // design size stays at 1.
    return std::clamp(std::ceil(exact * 4.f) / 4.f, 1.f, kMaxTextScale);
}

} // namespace

namespace {

plume::RenderScaleSetting renderScaleFor(const WebOptions& options) {
    // A fixed-step run pins an automatic scale to 1, since one that follows frame times would
    // change the pictures; a scale asked for by number is kept.
    if (options.fixedStep && options.renderScale.automatic) {
        return {false, 1.f};
    }
    return options.renderScale;
}

} // namespace

// The later initialisers read _options, not the moved-from parameter, so _options must be declared
// before those members.
WebProgram::WebProgram(WebOptions options)
    : _options(std::move(options)), _runSeed(_options.seed), _renderScale(renderScaleFor(_options)) {
    // Autoplay wins over scripted taps. It needs a seed, so one is drawn if none was given and
    // kept in _runSeed, which setUpServices also hands to FieldRandom.
    if (_options.autoplay) {
        if (!_runSeed) {
            _runSeed = std::random_device()();
        }
        _driver = std::make_unique<Autoplayer>(*_runSeed);
    } else if (!_options.taps.empty()) {
        _driver = std::make_unique<TapScript>(_options.taps);
    }
}

WebProgram::~WebProgram() = default;

bool WebProgram::fail(const std::string& reason, const std::string& message) {
    plume::log("%s", message.c_str());
    plume::WebPage::tell("failed", reason);
    return false;
}

void WebProgram::setUpStorage() {
    if (!plume::WebStorage::isAvailable()) {
        // The game is still worth playing; it tells the player at start-up that nothing is kept.
        plume::UserDefault::setNoStorageFolder();
        return;
    }
    _storage = std::make_unique<plume::WebStorage>();
    plume::UserDefault::setFileSystem(_storage.get());
    plume::UserDefault::setStorageDirectory(plume::WebStorage::kFolder);
}

// Runs after setUpStorage, since HostPlatform is given the storage directory set there. The
// services are installed as bare pointers to objects this program owns, so those must live as long
// as the game uses them.
void WebProgram::setUpServices() {
    _fonts = std::make_unique<plume::WebFontService>();
    plume::FontService::install(_fonts.get());
    if (!_options.mute) {
        _audio = std::make_unique<plume::WebAudioEngine>();
        plume::AudioEngine::install(_audio.get());
    }
    if (_options.fixedStep) {
        _gameClockStart = plume::Clock::nowMillis();
        _gameClock = std::make_unique<plume::ManualClock>(_gameClockStart);
        plume::Clock::install(_gameClock.get());
    }
    FieldRandom::setRunSeed(_runSeed);
    // The exit dialog is never asked for in a page (WebPlatformChannel), so nothing quits.
    _platform = std::make_unique<HostPlatform>(
        [] {}, [](const std::string&) { return plume::WebPage::copyToClipboard(plume::WebPage::address()); },
        plume::UserDefault::getStorageDirectory());
    _channel = std::make_unique<WebPlatformChannel>(*_platform);
    plume::PlatformChannel::install(_channel.get());
}

bool WebProgram::start() {
    std::string error;
    _canvas = plume::WebCanvas::open(kCanvas, error);
    if (!_canvas) {
        return fail("webgl2", error);
    }
    _canvas->renderer().setBarColor(kLetterboxBarColor);
    plume::FileUtils::getInstance().setSearchPaths({kAssetFolder});
    setUpStorage();
    setUpServices();
    plume::log("render scale: %s",
               _renderScale.automatic()
                   ? "auto (from 1, lower while frames run late)"
                   : plume::RenderScaleSetting{false, _renderScale.scale()}.text().c_str());

    plume::Director* director = plume::Director::getInstance();
    const plume::Size pixels = _canvas->updateSize();
    const plume::Size picture = plume::Letterbox::fit(kDesignSize, pixels).picture().size;
    // A canvas without a size gives no picture, so the design size stands in until render sees a
    // real one.
    const plume::Size frame = picture.width > 0.f ? picture : kDesignSize;
    _fonts->setPixelScale(textScaleFor(frame));
    director->setView(plume::View::create("Plumewing", frame));
    _lastFrameSize = frame;

    _app = std::make_unique<AppDelegate>();
    _app->setCurrentLanguage(
        plume::Application::languageFromCode(_options.language.empty() ? "en" : _options.language));
    _app->initGLContextAttrs();
    if (_options.sceneId != 0) {
        _app->setStartScene(static_cast<SCENE_ID>(_options.sceneId));
    }
    if (!_app->applicationDidFinishLaunching()) {
        return fail("start", "the game could not start (see the log above)");
    }
    _launched = true;
    _controls = std::make_unique<HostControls>(*this);
    _input = std::make_unique<plume::WebInput>(*_canvas, director->getWinSize(), *_controls);
    return true;
}

void WebProgram::frame(double nowMillis) {
    if (!_launched || _inBackground || _ended) {
        return;
    }
    // Browser time is ignored here: one step and one picture for each call.
    if (_options.fixedStep) {
        step();
        render();
        return;
    }
    if (!_pacingStart) {
        // Placed one step in the past, so the first frame finds a step's time already gone.
        _pacingStart = nowMillis - kStepMillis;
        _pacedSteps = 0;
    }
    // Steps are counted from the start instead of added up frame by frame, so rounding does not
    // build up; 110 ms after the start with 4 steps done, 2 are due.
    auto due = static_cast<std::int64_t>((nowMillis - *_pacingStart) / kStepMillis) -
               static_cast<std::int64_t>(_pacedSteps);
    if (due <= 0) {
        return;
    }
    // With 10 due, the start moves 6 steps later and 4 are run, so the next frame sees no debt
    // left.
    if (due > kMaxCatchUpSteps) {
        // Too far behind (a stall, a tab brought back): drop the backlog instead of racing through it.
        *_pacingStart += static_cast<double>(due - kMaxCatchUpSteps) * kStepMillis;
        due = kMaxCatchUpSteps;
    }
    for (std::int64_t i = 0; i < due; ++i) {
        step();
        ++_pacedSteps;
    }
    render();
    // The first picture after a start or a return has no predecessor, so no interval is reported
    // for it.
    if (_lastDrawnMillis) {
        _renderScale.frameDrawn((nowMillis - *_lastDrawnMillis) / 1000.0, nowMillis / 1000.0);
    }
    _lastDrawnMillis = nowMillis;
}

void WebProgram::step() {
    // With 2 seconds asked for, 120 steps run and the next call ends the game; frame then returns
    // early, so the last picture stays.
    if (_options.seconds > 0.0 && static_cast<double>(_steps) >= std::round(_options.seconds * 60.0)) {
        if (!_ended) {
            _ended = true;
            plume::WebPage::tell("ended");
        }
        return;
    }
    plume::Director* director = plume::Director::getInstance();
    // Controls and driver act before mainLoop, so their input counts in this same step. While the
    // director is not animating they are held back, but steps are still counted.
    if (director->isAnimating()) {
        _controls->frame();
        if (_driver) {
            _driver->frame(kStep, *this);
        }
    }
    _platform->update(kStep);
    ++_steps;
    if (_gameClock) {
        // Worked out from the step count, so millisecond rounding does not drift: steps 1, 2 and 3
        // stand 17, 33 and 50 ms after the start. Set before mainLoop, which then runs at the new
        // time.
        _gameClock->set(_gameClockStart + std::llround(static_cast<double>(_steps) * kStepMillis));
    }
    director->mainLoop(kStep);
}

void WebProgram::render() {
    // The share of the screen's pixels: the render scale, under the cap of twice the design size.
    const plume::Size screen = plume::Letterbox::fit(kDesignSize, _canvas->screenPixels()).picture().size;
    // Without a picture on screen the share is 1, which avoids a division by zero.
    const float share =
        screen.width > 0.f
            ? plume::renderTargetSize(screen, kDesignSize, _renderScale.scale()).width / screen.width
            : 1.f;
    const plume::Size pixels = _canvas->updateSize(share);
    if (pixels.width <= 0.f || pixels.height <= 0.f || _canvas->isLost()) {
        return;
    }
    plume::Director* director = plume::Director::getInstance();
    const plume::Size picture = plume::Letterbox::fit(kDesignSize, pixels).picture().size;
    if (!(picture == _lastFrameSize)) {
        director->setFrameSize(picture.width, picture.height);
        // Text made from now on is as sharp as the new size allows.
        _fonts->setPixelScale(textScaleFor(picture));
        _lastFrameSize = picture;
    }
    const plume::Size design = director->getWinSize();
    plume::WebRenderer& renderer = _canvas->renderer();
    renderer.drawFrame(director->getDrawList(), design, pixels);
    // Drawn second, so the platform's own pictures lie over the game.
    renderer.drawList(_platform->draw(), design, pixels);
    _input->setCursor(_options.autoplay ? plume::HostCursor::Hidden : _controls->cursor());
    // Told once, after the drawing calls, so not for a frame that left early without pixels or
    // with a lost context.
    if (!_firstFrameTold) {
        _firstFrameTold = true;
        plume::WebPage::tell("first-frame");
    }
}

void WebProgram::deliverTouch(plume::TouchPhase phase, int id, plume::Vec2 point) {
    // When route returns true the touch stops here and is not dispatched to the game.
    if (!_launched || _platform->route(phase, id, point)) {
        return;
    }
    const plume::TouchPoint touch{id, point};
    plume::Director::getInstance()->getEventDispatcher()->dispatchTouches(phase, {&touch, 1});
}

void WebProgram::touch(plume::TouchPhase phase, int id, plume::Vec2 designPoint) {
    deliverTouch(phase, id, designPoint);
}

void WebProgram::touchBegan(int id, plume::Vec2 designPoint) {
    deliverTouch(plume::TouchPhase::Began, id, designPoint);
}
void WebProgram::touchMoved(int id, plume::Vec2 designPoint) {
    deliverTouch(plume::TouchPhase::Moved, id, designPoint);
}
void WebProgram::touchEnded(int id, plume::Vec2 designPoint) {
    deliverTouch(plume::TouchPhase::Ended, id, designPoint);
}

void WebProgram::backKey() {
    if (!_launched || _platform->backKey()) {
        return;
    }
    plume::EventDispatcher* dispatcher = plume::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKey(plume::EventKeyboard::KEY_BACK, true);
    dispatcher->dispatchKey(plume::EventKeyboard::KEY_BACK, false);
}

// Hidden or shown: applied at once, since a page being closed gets no further frame to save in.
void WebProgram::enterBackground() {
    _hidden = true;
    applyAway();
}

void WebProgram::enterForeground() {
    _hidden = false;
    applyAway();
}

void WebProgram::setTurnedAway(bool away) {
    _turnedAway = away;
    applyAway();
}

void WebProgram::applyAway() {
    // Either reason is enough: a page both hidden and turned away stays in the background when
    // shown again, until it is turned back.
    const bool away = _hidden || _turnedAway;
    // Repeats are dropped, so the app gets its background and foreground calls strictly in turn.
    if (!_launched || away == _inBackground) {
        return;
    }
    _inBackground = away;
    if (away) {
        _app->applicationDidEnterBackground();
        return;
    }
    // Time spent away must not count as backlog or as a slow frame, so pacing and the render
    // scale's timing begin anew.
    _pacingStart.reset();
    _lastDrawnMillis.reset();
    _renderScale.restart(emscripten_get_now() / 1000.0);
    _app->applicationWillEnterForeground();
}

void WebProgram::quitRequested() {
    // Acts like hiding the page: the app gets its background call and frames stop, and a later
    // enterForeground can undo it.
    enterBackground();
}

} // namespace plumewing
