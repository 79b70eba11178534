/*
 * Gets through the tutorial by polling: read the layer's current step, make the touch that step
 * needs, advance the manual clock, and see whether the step number has moved. playUntil() repeats
 * completeStep(), which picks the touch, while waitForStepChange() lets time pass and repeats
 * shots or drags that missed. The layer is looked up afresh on each round because it may leave the
 * scene meanwhile; once a step is being waited on, a missing layer counts as that step finished.
 */
#include "support/TutorialPlayer.h"

#include "engine/core/app/Director.h"
#include "engine/core/scene/Scene.h"
#include "field/AnimalItem.h"
#include "support/ChildrenOf.h"
#include "support/GameHarness.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/TutorialsLayer.h"

#include <cmath>

namespace plumewing::test {

namespace {

constexpr plume::Vec2 kCentre{568.f, 320.f};
constexpr plume::Vec2 kCannon{568.f, 64.f};
// Bullets cover about 25 points a tick and the birds 4 points a tick to the left: aim ahead.
constexpr float kBulletPerTick = 25.f;
constexpr float kBirdPerTick = 4.f;

} // namespace

TutorialsLayer* TutorialPlayer::layer() const {
    return plume::test::firstChildOf<TutorialsLayer>(plume::Director::getInstance()->getRunningScene());
}

plume::Vec2 TutorialPlayer::handPoint() const {
    TutorialsLayer* tutorial = layer();
    if (!tutorial || !tutorial->getHand() || !tutorial->getHand()->isVisible()) {
        return kCentre;
    }
    return tutorial->getHand()->getPosition();
}

// Takes the first live bird with x strictly between 250 and 900 and leads it by the bullet's
// flight time. A bird at (568, 564) is 500 points from the cannon, 20 ticks for a bullet, so the
// aim is 80 points to its left, at x = 488.
bool TutorialPlayer::birdToAimAt(plume::Vec2& at) const {
    TutorialsLayer* tutorial = layer();
    if (!tutorial) {
        return false;
    }
    for (const auto& animal : tutorial->getAnimals()) {
        const plume::Vec2 p = animal->getPosition();
        if (!animal->isAnimalDead() && p.x > 250.f && p.x < 900.f) {
            const float ticks = std::hypot(p.x - kCannon.x, p.y - kCannon.y) / kBulletPerTick;
            at = {p.x - kBirdPerTick * ticks, p.y - animal->getAnimalSize().height * 0.5f};
            return true;
        }
    }
    return false;
}

void TutorialPlayer::shootABird() {
    plume::Vec2 at;
    if (birdToAimAt(at)) {
        _game.tap(at);
    }
}

void TutorialPlayer::dragAreaOntoABird() {
    plume::Vec2 at;
    if (!birdToAimAt(at)) {
        return;
    }
    _game.engine().drag(handPoint(), at, 6);
}

bool TutorialPlayer::waitForStepChange(int from, double seconds, double retryEvery,
                                       void (TutorialPlayer::*retry)()) {
    // With 40 seconds and a retry every 2.1 there are 20 rounds, the last starting at 39.9, so the
    // wait can run past the limit by part of an interval. The check after the loop covers that
    // last round.
    for (double waited = 0.0; waited < seconds; waited += retryEvery) {
        TutorialsLayer* tutorial = layer();
        if (!tutorial || tutorial->getStep() != from) {
            return true;
        }
        if (retry) {
            (this->*retry)();
        }
        _game.advanceSeconds(retryEvery);
    }
    TutorialsLayer* tutorial = layer();
    return !tutorial || tutorial->getStep() != from;
}

bool TutorialPlayer::completeStep(double seconds) {
    TutorialsLayer* tutorial = layer();
    if (!tutorial) {
        return false;
    }
    const int step = tutorial->getStep();
    // Let whatever is moving settle first, as a player waits for the screen.
    if (tutorial->isBusy()) {
        return waitForStepChange(step, seconds, 0.1, nullptr);
    }
    switch (step) {
    case 5:
    case 8:
        _game.tap(handPoint());
        return waitForStepChange(step, seconds, step == 8 ? 2.1 : 0.35, &TutorialPlayer::shootABird);
    case 6:
    case 7:
        return waitForStepChange(step, seconds, 1.5, &TutorialPlayer::dragAreaOntoABird);
    default:
        _game.tap(handPoint());
        return waitForStepChange(step, seconds, 0.1, nullptr);
    }
}

bool TutorialPlayer::playUntil(int step) {
    // The bound ends the loop even if the wanted step has already gone by and the layer stays.
    for (int guard = 0; guard < 2 * kTutorialEndStep + 4; ++guard) {
        TutorialsLayer* tutorial = layer();
        if (!tutorial) {
            return false;
        }
        if (tutorial->getStep() == step) {
            return true;
        }
        if (!completeStep()) {
            return false;
        }
    }
    return false;
}

} // namespace plumewing::test
