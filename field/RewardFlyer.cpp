#include "field/RewardFlyer.h"

#include "engine/core/base/Ref.h"

void RewardFlyer::onEnter() {
    Node::onEnter();
    if (_flight == Flight::NotStarted) {
        _flight = Flight::Flying;
        takeOff();
    }
}

void RewardFlyer::onExit() {
    // Off the stage before arriving: the flight will never end, so the cargo lands now.
    if (takeLanding()) {
        land(false);
    }
    Node::onExit();
}

void RewardFlyer::carryNothing() {
    _flight = Flight::Landed;
}

void RewardFlyer::arrive() {
    // Taken before the removal, whose onExit would otherwise land it first.
    const bool lands = takeLanding();
    // Kept alive across the removal: landing may run a long notification pass.
    plume::RefPtr<RewardFlyer> keep(this);
    removeFromParentAndCleanup(true);
    if (lands) {
        land(true);
    }
}

bool RewardFlyer::takeLanding() {
    if (_flight != Flight::Flying) {
        return false;
    }
    _flight = Flight::Landed;
    return true;
}
