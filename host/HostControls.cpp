#include "desktop/DesktopControls.h"

#include "desktop/HuntingGround.h"
#include "toolkit/KTSoundEngine.h"

namespace plumewing {
namespace {

constexpr const char* kSoundIn = "sound/effect_button_in.mp3";
constexpr int kMouseTouchId = 0;

} // namespace

DesktopControls::DesktopControls(plume::SdlEventSink& game) : _game(game), _hold(game) {}

void DesktopControls::touch(plume::TouchPhase phase, int id, plume::Vec2 designPoint) {
    _game.touch(phase, id, designPoint);
    _hold.touchDelivered(phase, id, designPoint);
    if (id == kMouseTouchId) {
        _pointer = phase == plume::TouchPhase::Cancelled ? std::nullopt : std::optional(designPoint);
    }
}

void DesktopControls::backKey() {
    _game.backKey();
}

void DesktopControls::enterBackground() {
    _hold.stop();
    _queued.clear();
    liftPress();
    _game.enterBackground();
}

void DesktopControls::enterForeground() {
    _game.enterForeground();
}

void DesktopControls::quitRequested() {
    _game.quitRequested();
}

void DesktopControls::keyPressed(plume::SdlKey key) {
    switch (key) {
    case plume::SdlKey::Plus:
        queue(Press::BetUp);
        break;
    case plume::SdlKey::Minus:
        queue(Press::BetDown);
        break;
    case plume::SdlKey::P:
    case plume::SdlKey::Space:
        queue(Press::Pause);
        break;
    case plume::SdlKey::Tab:
        queue(Press::Cannon);
        break;
    case plume::SdlKey::M:
        toggleSound();
        break;
    }
}

void DesktopControls::wheel(int notches) {
    for (int i = 0; i < (notches < 0 ? -notches : notches); ++i) {
        queue(notches > 0 ? Press::BetUp : Press::BetDown);
    }
}

void DesktopControls::pointerMoved(std::optional<plume::Vec2> designPoint) {
    _pointer = designPoint;
}

void DesktopControls::pointerLeft() {
    _pointer.reset();
    _hold.stop();
}

void DesktopControls::queue(Press press) {
    if (_queued.size() < kMaxQueuedPresses) {
        _queued.push_back(press);
    }
    if (!_pressedAt) {
        pressNext();
    }
}

void DesktopControls::pressNext() {
    while (!_queued.empty() && !_pressedAt) {
        const Press press = _queued.front();
        _queued.pop_front();
        const std::optional<plume::Vec2> at = placeOf(press);
        if (at) {
            _pressedAt = at;
            _pressDrawn = false;
            _game.touch(plume::TouchPhase::Began, kKeyTouchId, *at);
        }
    }
}

std::optional<plume::Vec2> DesktopControls::placeOf(Press press) {
    switch (press) {
    case Press::BetUp:
        return HuntingGround::barButton(HuntingGround::BarButton::BetUp);
    case Press::BetDown:
        return HuntingGround::barButton(HuntingGround::BarButton::BetDown);
    case Press::Pause:
        // The key that paused resumes: over the open pause panel it is the continue button.
        if (std::optional<plume::Vec2> resume = HuntingGround::pauseContinue()) {
            return resume;
        }
        return HuntingGround::barButton(HuntingGround::BarButton::Pause);
    case Press::Cannon:
        break;
    }
    return HuntingGround::cannon();
}

void DesktopControls::liftPress() {
    if (_pressedAt) {
        const plume::Vec2 at = *_pressedAt;
        _pressedAt.reset();
        _game.touch(plume::TouchPhase::Ended, kKeyTouchId, at);
    }
}

void DesktopControls::frame() {
    // A press is lifted on the frame after one has drawn it pressed, as a quick click would be.
    if (_pressedAt && _pressDrawn) {
        liftPress();
    } else if (_pressedAt) {
        _pressDrawn = true;
    }
    pressNext();
    _hold.frame();
}

plume::SdlCursor DesktopControls::cursor() const {
    return _pointer && HuntingGround::isOpenSky(*_pointer) ? plume::SdlCursor::Crosshair
                                                           : plume::SdlCursor::Arrow;
}

void DesktopControls::toggleSound() {
    KTSoundEngine* sound = KTSoundEngine::getInstance();
    const bool on = !sound->isBGMEnable() && !sound->isEffectEnable();
    // As a switch of the settings does: its click first, then the switch.
    sound->playEffect(kSoundIn);
    sound->setEffectEnable(on);
    sound->setBGMEnable(on);
    sound->saveData();
}

} // namespace plumewing
