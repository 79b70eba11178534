// WebProgram.h -- one run of the game in a browser tab: set-up, the frame loop on the browser's
// animation frames, and the lifecycle the page's visibility drives.
//
// Frames: the game is stepped in fixed 1/60 s steps that follow the browser's clock (a slow frame
// catches up by a few steps, never more; a frame with no step due draws nothing new), then the
// frame's draw list and the platform side's overlay are drawn. With ?fixedstep=1 every browser frame
// is exactly one step on a game clock that moves with the steps, so runs repeat picture for picture.
// A hidden tab gets no animation frames and so draws nothing; the game goes to the background as the
// page is hidden (which saves), and comes back when it is shown.
//
// The page may send the game away while it stays shown (setTurnedAway: a phone held upright, while
// the page asks to turn it): the same background as a hidden page, until both are over.
//
// The render scale (RenderScale.h): the canvas's drawing buffer is a share of the screen's pixels,
// which the browser scales up. On auto the share follows the time between drawn frames (the
// browser paces frames to the display, so a late frame shows as a longer gap); under ?fixedstep=1
// auto stays at 1, so pictures repeat.
//
// Input takes the desktop's road: the page's events (engine/web/input/WebInput) pass through the
// computer's controls (host/HostControls: keys, the wheel, hold to fire) and the platform side's
// overlay before the game hears them.
#pragma once

#include "app/AppDelegate.h"
#include "engine/core/base/Clock.h"
#include "engine/core/input/HostEventSink.h"
#include "engine/core/render/RenderScale.h"
#include "host/InputDriver.h"
#include "web/WebOptions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace plume {
class WebAudioEngine;
class WebCanvas;
class WebFontService;
class WebInput;
class WebStorage;
} // namespace plume

namespace plumewing {

class HostControls;
class HostPlatform;
class WebPlatformChannel;

class WebProgram final : public plume::HostEventSink, public TouchInput {
  public:
    explicit WebProgram(WebOptions options);
    ~WebProgram() override;

    // Sets everything up and launches the game; false (the page told why) when it cannot run here.
    bool start();
    // One animation frame; `nowMillis` is the browser's clock.
    void frame(double nowMillis);
    // The page sends the game away (true) or lets it come back (false), whether shown or not.
    void setTurnedAway(bool away);
    float renderScale() const { return _renderScale.scale(); }
    bool isAway() const { return _inBackground; }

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
    bool fail(const std::string& reason, const std::string& message);
    void setUpStorage();
    void setUpServices();
    void step();
    void render();
    // Into or out of the background, as the page's state asks.
    void applyAway();
    void deliverTouch(plume::TouchPhase phase, int id, plume::Vec2 point);

    WebOptions _options;
    std::unique_ptr<plume::WebStorage> _storage;
    std::unique_ptr<plume::WebCanvas> _canvas;
    std::unique_ptr<plume::WebFontService> _fonts;
    std::unique_ptr<plume::WebAudioEngine> _audio;
    std::unique_ptr<plume::ManualClock> _gameClock;
    std::int64_t _gameClockStart = 0;
    std::unique_ptr<HostPlatform> _platform;
    std::unique_ptr<WebPlatformChannel> _channel;
    std::unique_ptr<AppDelegate> _app;
    std::unique_ptr<HostControls> _controls;
    std::unique_ptr<plume::WebInput> _input;
    std::unique_ptr<InputDriver> _driver;
    std::optional<std::uint32_t> _runSeed;

    plume::RenderScaleGovernor _renderScale;
    std::optional<double> _lastDrawnMillis;

    bool _launched = false;
    bool _hidden = false;
    bool _turnedAway = false;
    bool _inBackground = false;
    bool _firstFrameTold = false;
    bool _ended = false;
    std::optional<double> _pacingStart; // when step 0 was due, on the browser's clock
    std::uint64_t _pacedSteps = 0;
    std::uint64_t _steps = 0;
    plume::Size _lastFrameSize;
};

} // namespace plumewing
