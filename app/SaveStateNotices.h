// SaveStateNotices.h -- tells the player when their progress stops being saved, and when it is
// saved again.
//
// The store reports a change of its save state, not every save (UserDefault::setSaveStateListener):
// the first save (or start-up check) that fails shows a toast saying why, in the player's
// language (the disk is full, the folder is read-only, or only that it cannot be saved); the saves
// after it try again in silence, and the first one that works shows that progress is saved again.
// Play goes on throughout with everything in memory.
#pragma once

class SaveStateNotices {
  public:
    // Installs the game's listener on the store; the application does it at launch.
    static void install();
};
