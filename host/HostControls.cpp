/*
 * Passes touches and app events on to the game, and turns keys and wheel notches into taps sent
 * the same way. queue() starts a press at once when none is down; after that frame() has to run
 * every frame to lift it and start the next. One press at most is down at a time, and its place is
 * kept in _pressedAt until it is lifted.
 */
#include "host/HostControls.h"

#include "engine/core/scene/ScrollView.h"
#include "host/ScreenView.h"
#include "toolkit/KTSoundEngine.h"

#include <algorithm>

namespace plumewing {
namespace {

constexpr const char* kSoundIn = "sound/effect_button_in.mp3";
constexpr int kMouseTouchId = 0;
// A notch moves a list by this share of its window.
constexpr float kNotchShare = 0.25f;

} // namespace

HostControls::HostControls(plume::HostEventSink& game) : _game(game), _hold(game) {}

void HostControls::touch(plume::TouchPhase phase, int id, plume::Vec2 designPoint) {
    // The game goes first: _hold asks the dispatcher whether this touch is down and unclaimed,
    // which is settled only once the game has handled it.
    _game.touch(phase, id, designPoint);
    _hold.touchDelivered(phase, id, designPoint);
    if (phase == plume::TouchPhase::Began) {
        _scrolled = nullptr; // a finger may drag or fling the list from here on
    }
    if (id == kMouseTouchId) {
        // After a cancelled mouse touch the place is forgotten, so cursor() gives the arrow until
        // the mouse is heard from again.
        _pointer = phase == plume::TouchPhase::Cancelled ? std::nullopt : std::optional(designPoint);
    }
}

void HostControls::backKey() {
    _game.backKey();
}

void HostControls::enterBackground() {
    _hold.stop();
    _queued.clear();
    liftPress();
    _game.enterBackground();
}

void HostControls::enterForeground() {
    _game.enterForeground();
}

void HostControls::quitRequested() {
    _game.quitRequested();
}

void HostControls::keyPressed(plume::HostKey key) {
    switch (key) {
    case plume::HostKey::Plus:
        queue(Press::BetUp);
        break;
    case plume::HostKey::Minus:
        queue(Press::BetDown);
        break;
    case plume::HostKey::P:
    case plume::HostKey::Space:
        queue(Press::Pause);
        break;
    case plume::HostKey::Tab:
        queue(Press::Cannon);
        break;
    case plume::HostKey::M:
        toggleSound();
        break;
    }
}

void HostControls::wheel(int notches) {
    // A list takes the notch even if scroll() then does nothing with it, so the bet under the
    // panel stays put.
    if (plume::ScrollView* list = screen::topmostList()) {
        scroll(*list, notches);
        return;
    }
    for (int i = 0; i < (notches < 0 ? -notches : notches); ++i) {
        queue(notches > 0 ? Press::BetUp : Press::BetDown);
    }
}

void HostControls::scroll(plume::ScrollView& list, int notches) {
    if (list.isDragging()) {
        return;
    }
    // The container's offset grows as a vertical list shows what lies further down and shrinks as a
    // sideways one shows the cards further right.
    const plume::Size window = list.getViewSize();
    const float step = kNotchShare * static_cast<float>(notches);
    plume::Vec2 move;
    switch (list.getDirection()) {
    case plume::ScrollView::Direction::VERTICAL:
        move = {0.f, -step * window.height};
        break;
    case plume::ScrollView::Direction::HORIZONTAL:
        move = {step * window.width, 0.f};
        break;
    case plume::ScrollView::Direction::BOTH:
    case plume::ScrollView::Direction::NONE:
        return;
    }
    // While a list still glides, a notch adds to where it is heading: with a window 400 high, two
    // notches down from -500 aim at -400 and then -300, however far the glide has got.
    const plume::Vec2 from = &list == _scrolled && list.isMoving() ? _scrolledTo : list.getContentOffset();
    const plume::Vec2 low = list.minContainerOffset();
    const plume::Vec2 high = list.maxContainerOffset();
    const plume::Vec2 to{std::clamp(from.x + move.x, low.x, high.x),
                         std::clamp(from.y + move.y, low.y, high.y)};
    _scrolled = &list;
    _scrolledTo = to;
    list.setContentOffset(to, true);
}

void HostControls::pointerMoved(std::optional<plume::Vec2> designPoint) {
    _pointer = designPoint;
}

void HostControls::pointerLeft() {
    _pointer.reset();
    _hold.stop();
}

void HostControls::queue(Press press) {
    // Only waiting presses count: with the bar in place, seven quick notches from idle put one
    // down at once, keep four and drop two.
    if (_queued.size() < kMaxQueuedPresses) {
        _queued.push_back(press);
    }
    if (!_pressedAt) {
        pressNext();
    }
}

void HostControls::pressNext() {
    while (!_queued.empty() && !_pressedAt) {
        const Press press = _queued.front();
        _queued.pop_front();
        // Looked up when pressed, not when queued, as the press before may have moved or covered
        // the button. With no place the press is dropped and the loop tries the next.
        const std::optional<plume::Vec2> at = placeOf(press);
        if (at) {
            _pressedAt = at;
            _pressDrawn = false;
            _game.touch(plume::TouchPhase::Began, kKeyTouchId, *at);
        }
    }
}

std::optional<plume::Vec2> HostControls::placeOf(Press press) {
    switch (press) {
    case Press::BetUp:
        return screen::barButton(screen::BarButton::BetUp);
    case Press::BetDown:
        return screen::barButton(screen::BarButton::BetDown);
    case Press::Pause:
        // The key that paused resumes: over the open pause panel it is the continue button.
        if (std::optional<plume::Vec2> resume = screen::pauseContinue()) {
            return resume;
        }
        return screen::barButton(screen::BarButton::Pause);
    case Press::Cannon:
        break;
    }
    return screen::cannon();
}

void HostControls::liftPress() {
    if (_pressedAt) {
        const plume::Vec2 at = *_pressedAt;
        // Cleared before the game hears of the lift, so a call that comes back here meanwhile
        // cannot lift the same press twice.
        _pressedAt.reset();
        _game.touch(plume::TouchPhase::Ended, kKeyTouchId, at);
    }
}

void HostControls::frame() {
    // A press is lifted on the frame after one has drawn it pressed, as a quick click would be.
    if (_pressedAt && _pressDrawn) {
        liftPress();
    } else if (_pressedAt) {
        _pressDrawn = true;
    }
    pressNext();
    _hold.frame();
}

plume::HostCursor HostControls::cursor() const {
    return _pointer && screen::isOpenSky(*_pointer) ? plume::HostCursor::Crosshair : plume::HostCursor::Arrow;
}

void HostControls::toggleSound() {
    KTSoundEngine* sound = KTSoundEngine::getInstance();
    // With music off and effects on, the first press silences both and the second brings both
    // back.
    const bool on = !sound->isBGMEnable() && !sound->isEffectEnable();
    // As a switch of the settings does: its click first, then the switch.
    sound->playEffect(kSoundIn);
    sound->setEffectEnable(on);
    sound->setBGMEnable(on);
    sound->saveData();
}

} // namespace plumewing
