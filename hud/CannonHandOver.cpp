/*
 * Counts owed lightning grants and releases them one at a time: grant, shotFinished and the
 * nextGrant asked for after giveBack share one gate, which opens only with no shot running and the
 * player's cannon up.
 */
#include "hud/CannonHandOver.h"

bool CannonHandOver::grant() {
    ++_waitingGrants;
    return nextGrant();
}

bool CannonHandOver::shotFinished() {
    _shotInProgress = false;
    return nextGrant();
}

void CannonHandOver::lightningMounted(PlayerCannon player) {
    _player = player;
    _mount = Mount::FREE_LIGHTNING;
}

void CannonHandOver::lightningSpent() {
    if (_mount == Mount::FREE_LIGHTNING) {
        _mount = Mount::SPENT_LIGHTNING;
    }
}

CannonHandOver::PlayerCannon CannonHandOver::giveBack() {
    _mount = Mount::PLAYER_CANNON;
    return _player;
}

bool CannonHandOver::nextGrant() {
    if (_waitingGrants == 0 || _shotInProgress || isLightningMounted()) {
        return false;
    }
    --_waitingGrants;
    return true;
}
