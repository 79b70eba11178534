// CannonHandOver.h -- who holds the bottom bar's cannon mount, and the free lightning shots waiting
// for it.
//
// The mount holds the player's own cannon, or a free lightning cannon (granted by a full power bar or
// the lightning prop) before and after its one shot. A grant is mounted at once unless a cannon is in
// the middle of a shot (the shot's own payment can fill the power bar, and the firing cannon must
// finish first) or a free lightning cannon is still up; then it waits, and the waiting grants are
// mounted one after another, each after the player's cannon has come back. The player's cannon is
// remembered when the lightning goes up, so it comes back at the level it had.
#pragma once

class CannonHandOver {
  public:
    enum class Mount {
        PLAYER_CANNON,
        // The free shot is still to come or charging.
        FREE_LIGHTNING,
        // The free shot has left; the player's cannon comes back shortly.
        SPENT_LIGHTNING,
    };

    struct PlayerCannon {
        int weaponId = 0;
        int level = 0;
    };

    bool isLightningMounted() const { return _mount != Mount::PLAYER_CANNON; }

    // Counts a grant; true when it is to be mounted now (it is then no longer waiting).
    bool grant();
    void shotStarted() { _shotInProgress = true; }
    // True when a grant that came during the shot is to be mounted now.
    bool shotFinished();
    // The free lightning cannon goes up over the player's cannon.
    void lightningMounted(PlayerCannon player);
    void lightningSpent();
    // The player's cannon to mount again; the mount is the player's from now on.
    PlayerCannon giveBack();
    // True when a waiting grant is to be mounted now, and takes it.
    bool nextGrant();

  private:
    Mount _mount = Mount::PLAYER_CANNON;
    int _waitingGrants = 0;
    bool _shotInProgress = false;
    PlayerCannon _player;
};
