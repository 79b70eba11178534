// StoreBalance.h -- the player's gold, shown inside the store (the bar with the counter slides away
// while the store is open): a coin and the amount, in the cards' price style.
//
// It listens to the player's data while it is on the stage; a change of the amount makes it hop, so
// a purchase is seen taking its gold.
#pragma once

#include "data/KTDataChangeListener.h"
#include "data/KTDataSubscription.h"
#include "engine/core/scene/Node.h"

namespace plume {
class Label;
}

class StoreBalance : public plume::Node, public KTDataChangeListener {
  public:
    static StoreBalance* create();

    void onEnter() override;
    void onExit() override;
    void datachangeHandler() override;

    // The amount shown.
    const std::string& getShownText() const;

  protected:
    StoreBalance() = default;

  private:
    bool init() override;

    plume::Label* _amount = nullptr; // a child, held by the child list
    unsigned _shown = 0;
    KTDataSubscription _dataListening;
};
