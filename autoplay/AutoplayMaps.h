// AutoplayMaps.h -- the autoplayer on the map selection: it looks which maps show no lock, picks the
// open one it has hunted in least (a newly opened map first), turns the pages to it with the arrows
// and taps it.
//
// It also keeps what it saw: when each map first showed open, in game seconds, and how often it went
// into each.
#pragma once

#include "engine/core/base/Types.h"

#include <array>
#include <functional>

namespace plumewing {

class AutoplayMaps {
  public:
    static constexpr int kMaps = 3;
    using Tap = std::function<void(plume::Vec2)>;

    // The map selection has just come up.
    void arrive(double now);
    void play(double now, const Tap& tap);

    // Game seconds when the map was first seen open; negative: never.
    double openedAt(int map) const { return _openedAt[static_cast<std::size_t>(map)]; }
    int visits(int map) const { return _visits[static_cast<std::size_t>(map)]; }

  private:
    void look(double now);

    double _actAt = 0.0;
    double _arrivedAt = 0.0;
    int _target = -1;
    std::array<double, kMaps> _openedAt{-1.0, -1.0, -1.0};
    std::array<int, kMaps> _visits{};
    std::array<bool, kMaps> _open{};
};

} // namespace plumewing
