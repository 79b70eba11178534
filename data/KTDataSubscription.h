// KTDataSubscription.h -- a screen's place on the list of listeners to the player's data.
//
// GameData keeps a counted reference to each listener, so a node that listens only while it is on
// the stage joins on enter and must leave on exit, or the list would keep it alive. Joining twice
// registers once; leaving when not joined does nothing.
#pragma once

class KTDataChangeListener;

class KTDataSubscription {
  public:
    void join(KTDataChangeListener* listener);
    void leave();

  private:
    KTDataChangeListener* _listener = nullptr;
};
