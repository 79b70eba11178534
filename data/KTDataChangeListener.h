// KTDataChangeListener.h -- what a screen implements to be told that the player's data changed.
//
// Implementers are engine nodes (bars, panels, buttons); GameData holds a counted reference to each
// one while it is registered. The handler may change GameData fields but must not add or remove
// listeners while a notification pass runs.
#pragma once

class KTDataChangeListener {
  public:
    virtual ~KTDataChangeListener() = default;
    virtual void datachangeHandler() = 0;
};
