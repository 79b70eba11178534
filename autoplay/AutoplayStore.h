// AutoplayStore.h -- the autoplayer in the store: it opens the cannons' or the props' tab (in turn),
// picks a card whose price it can pay from the gold it last saw, opens it, presses buy, checks that
// the card now shows the purchase (a greater count, or the purchased mark), and closes the card and
// the store. With nothing affordable it just closes the store.
#pragma once

#include "engine/core/base/Types.h"

#include <functional>
#include <random>
#include <string>

class StoreLayer;

namespace plumewing {

class AutoplayStore {
  public:
    using Tap = std::function<void(plume::Vec2)>;

    explicit AutoplayStore(std::mt19937& random) : _random(random) {}

    // One frame with `gold` the last gold the player saw; true while the store is up.
    bool play(double now, long long gold, const Tap& tap);
    int purchases() const { return _purchases; }
    int visits() const { return _visits; }

  private:
    enum class Step { Look, Tab, Card, Buy, Check, CloseCard, Close };

    void pickCard(StoreLayer& store, long long gold, const Tap& tap);
    std::string cardState(StoreLayer& store) const;

    std::mt19937& _random;
    Step _step = Step::Look;
    double _actAt = 0.0;
    bool _open = false;
    bool _propsNext = true;
    std::string _before;
    int _purchases = 0;
    int _visits = 0;
};

} // namespace plumewing
