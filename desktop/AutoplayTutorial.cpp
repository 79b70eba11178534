#include "desktop/AutoplayTutorial.h"

#include "desktop/AutoplayScreen.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Label.h"
#include "field/AnimalItem.h"
#include "tutorial/TutorialTags.h"
#include "tutorial/TutorialsLayer.h"

#include <algorithm>

namespace plumewing {

namespace {

constexpr double kLookSeconds = 1.5;
constexpr double kReadSeconds = 1.2; // between one tap on the hand and the next
constexpr double kShotSeconds = 0.35;
constexpr double kDragSeconds = 2.5;
// Taps on a hand that stays where it is before the player tries firing instead.
constexpr int kTapsBeforeFiring = 4;
constexpr int kPuzzledShots = 8;
constexpr float kFlockRadius = 120.f;

} // namespace

void AutoplayTutorial::arrive(double now) {
    _actAt = now + kLookSeconds;
    _tapsOnSameHand = 0;
    _handAtTap = {-1.f, -1.f};
}

void AutoplayTutorial::letGo(TouchInput& input) {
    if (_down) {
        input.touchEnded(kTouchId, _at);
        _down = false;
    }
}

void AutoplayTutorial::drag(TouchInput& input) {
    ++_dragFrame;
    const float part = static_cast<float>(_dragFrame) / kDragFrames;
    _at = _dragFrom + (_dragTo - _dragFrom) * part;
    if (_dragFrame < kDragFrames) {
        input.touchMoved(kTouchId, _at);
    } else {
        input.touchEnded(kTouchId, _at);
        _down = false;
    }
}

plume::Vec2 AutoplayTutorial::thickestFlock(const TutorialsLayer& layer, plume::Vec2 otherwise) {
    plume::Vec2 best = otherwise;
    int most = 0;
    for (const auto& bird : layer.getAnimals()) {
        if (!screen::isShown(*bird)) {
            continue;
        }
        const plume::Vec2 at = screen::placeOf(*bird);
        int near = 0;
        for (const auto& other : layer.getAnimals()) {
            near += (screen::placeOf(*other) - at).length() < kFlockRadius ? 1 : 0;
        }
        if (near > most) {
            most = near;
            best = at;
        }
    }
    return best;
}

bool AutoplayTutorial::fireAtBird(const TutorialsLayer& layer, const Tap& tap) {
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    for (const auto& bird : layer.getAnimals()) {
        const plume::Vec2 at = screen::placeOf(*bird);
        if (screen::isShown(*bird) && !bird->isAnimalDead() && at.x > 0.f && at.x < win.width &&
            at.y > 0.25f * win.height && at.y < win.height) {
            tap(at);
            return true;
        }
    }
    return false;
}

void AutoplayTutorial::play(double now, TouchInput& input, const Tap& tap) {
    if (_down) {
        drag(input);
        return;
    }
    if (now < _actAt) {
        return;
    }
    TutorialsLayer* layer = screen::overlay<TutorialsLayer>();
    if (!layer) {
        return;
    }
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    const plume::Node* hand = layer->getHand();
    if (!hand || !screen::isShown(*hand)) {
        _actAt = now + kReadSeconds;
        tap({win.width / 2.f, win.height / 2.f});
        return;
    }
    const plume::Vec2 handAt = screen::placeOf(*hand);
    const auto* words = dynamic_cast<const plume::Label*>(hand->getChildByTag(kTagHandLabel));
    const plume::Node* picture = hand->getChildByTag(kTagHandPicture);
    const bool asksToFire = words && words->getString() == screen::textOf("help_tips_fire");
    if (asksToFire || _puzzledShots > 0) {
        _actAt = now + kShotSeconds;
        _puzzledShots = std::max(0, _puzzledShots - 1);
        fireAtBird(*layer, tap);
        return;
    }
    if (picture && picture->getNumberOfRunningActions() > 0) {
        // The hand slides from a prop: drag the prop onto the birds.
        _actAt = now + kDragSeconds;
        _dragFrom = handAt;
        _dragTo = thickestFlock(*layer, handAt + plume::Vec2{-200.f, 0.f});
        _dragFrame = 0;
        _at = _dragFrom;
        _down = true;
        input.touchBegan(kTouchId, _dragFrom);
        return;
    }
    _actAt = now + kReadSeconds;
    _tapsOnSameHand = handAt == _handAtTap ? _tapsOnSameHand + 1 : 0;
    _handAtTap = handAt;
    if (_tapsOnSameHand >= kTapsBeforeFiring) {
        _tapsOnSameHand = 0;
        _puzzledShots = kPuzzledShots;
    }
    tap(handAt);
}

} // namespace plumewing
