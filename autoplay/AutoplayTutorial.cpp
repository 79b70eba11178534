#include "autoplay/AutoplayTutorial.h"

#include "engine/core/base/Log.h"
#include "engine/core/scene/Label.h"
#include "field/AnimalItem.h"
#include "host/ScreenView.h"
#include "hud/TipsLayer.h"
#include "tutorial/TutorialTags.h"
#include "tutorial/TutorialsLayer.h"

#include <cmath>

namespace plumewing {

namespace {

constexpr int kDragFinger = InputDriver::kFirstTouchId + 60;
constexpr int kDragFrames = 24;
constexpr plume::Vec2 kCentre{568.f, 320.f};
constexpr plume::Vec2 kCannon{568.f, 64.f};
// Bullets cover about 25 points a tick, the tutorial's birds 4 points a tick to the left.
constexpr float kBulletPerTick = 25.f;
constexpr float kBirdPerTick = 4.f;
// The hand is seen to slide once its picture has left its rest by more than this.
constexpr float kSlideSeen = 2.f;
// The area is under the finger while the tutorial lets it follow.
constexpr float kUnderFinger = 1.f;

// Between shots at the birds; between two drags when the first caught nothing.
constexpr double kShotPause = 0.4;
constexpr double kDragAgainPause = 1.5;

std::string shownWords(const plume::Node* label) {
    const auto* words = dynamic_cast<const plume::Label*>(label);
    return words && screen::isShown(*words) ? words->getString() : std::string();
}

} // namespace

AutoplayTutorial::Look AutoplayTutorial::lookAt(const TutorialsLayer& tutorial) {
    Look look;
    if (const plume::Node* hand = tutorial.getHand(); hand && screen::isShown(*hand)) {
        look.handShown = true;
        look.handAt = screen::placeOf(*hand);
        look.handWords = shownWords(hand->getChildByTag(kTagHandLabel));
    }
    if (const TipsLayer* tips = tutorial.getTips()) {
        look.tipWords = shownWords(tips->getLabel());
    }
    return look;
}

bool AutoplayTutorial::handSlides(const TutorialsLayer& tutorial) {
    const plume::Node* hand = tutorial.getHand();
    const plume::Node* picture = hand ? hand->getChildByTag(kTagHandPicture) : nullptr;
    return picture && screen::isShown(*picture) && picture->getPosition().length() > kSlideSeen;
}

bool AutoplayTutorial::birdToAimAt(const TutorialsLayer& tutorial, plume::Vec2& at) {
    for (const auto& child : tutorial.getChildren()) {
        const auto* animal = dynamic_cast<const AnimalItem*>(child.get());
        if (!animal || !screen::isShown(*animal) || animal->isAnimalDead()) {
            continue;
        }
        const plume::Vec2 p = screen::placeOf(*animal);
        if (p.x > 250.f && p.x < 900.f) {
            const float ticks = std::hypot(p.x - kCannon.x, p.y - kCannon.y) / kBulletPerTick;
            at = {p.x - kBirdPerTick * ticks, p.y - animal->getAnimalSize().height * 0.5f};
            return true;
        }
    }
    return false;
}

void AutoplayTutorial::play(TutorialsLayer& tutorial, double now, TouchInput& input, const Tap& tap) {
    if (_dragging) {
        drag(tutorial, input);
        return;
    }
    const Look look = lookAt(tutorial);
    if (!_looked || !(look == _look)) {
        _looked = true;
        _look = look;
        _slid = false;
        _nextAction = now + kReadSeconds;
        plume::log("autoplay: tutorial shows \"%s\" \"%s\" at %.2f s", look.tipWords.c_str(),
                   look.handWords.c_str(), now);
    }
    _slid = _slid || handSlides(tutorial);
    if (now >= _nextAction) {
        act(tutorial, now, input, tap);
    }
}

void AutoplayTutorial::act(const TutorialsLayer& tutorial, double now, TouchInput& input, const Tap& tap) {
    plume::Vec2 bird;
    if (!_look.handShown) {
        // Something animates (a tap now is refused), or the bird chart waits for a tap.
        tap(kCentre);
        _nextAction = now + kReadSeconds;
    } else if (_look.handWords == screen::textOf("help_tips_fire")) {
        if (birdToAimAt(tutorial, bird)) {
            tap(bird);
            _nextAction = now + kShotPause;
        }
    } else if (_look.handWords.empty() && _slid) {
        if (birdToAimAt(tutorial, bird)) {
            _dragging = true;
            _dragFrom = _look.handAt;
            _dragTo = bird;
            _fingerAt = _dragFrom;
            _dragFrame = 0;
            input.touchBegan(kDragFinger, _dragFrom);
            _nextAction = now + kDragAgainPause;
        }
    } else {
        tap(_look.handAt);
        _nextAction = now + kReadSeconds;
    }
}

void AutoplayTutorial::drag(const TutorialsLayer& tutorial, TouchInput& input) {
    // Once a bird is caught in it the tutorial lets the area go: it no longer follows the finger.
    const plume::Node* area = tutorial.getRange();
    const bool following =
        area && screen::isShown(*area) && (screen::placeOf(*area) - _fingerAt).length() <= kUnderFinger;
    if (following) {
        ++_dragFrame;
        // The area follows a bird that keeps flying while the finger moves toward it.
        _dragTo.x -= kBirdPerTick / 3.f;
        const float along = static_cast<float>(_dragFrame) / static_cast<float>(kDragFrames);
        _fingerAt = _dragFrom + (_dragTo - _dragFrom) * along;
        if (_dragFrame < kDragFrames) {
            input.touchMoved(kDragFinger, _fingerAt);
            return;
        }
    }
    input.touchEnded(kDragFinger, _fingerAt);
    _dragging = false;
}

} // namespace plumewing
