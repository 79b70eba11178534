// AutoplayColumn.h -- the autoplayer's hand on the task column at the left edge of the field.
//
// Like a player it looks at what the column shows and acts by taps: when the task tip pulses it
// opens the task panel to read the new task, and when the egg button is lit it opens the golden-egg
// bonus, taps an egg (each time the next one along), waits until the amount shows and taps again to
// collect it. It reads
// the column's hint to count the tasks done and failed. While the bonus is open the autoplayer does nothing
// else, as the screen takes every touch.
#pragma once

#include "engine/core/base/Types.h"

#include <cstdint>
#include <functional>

class GameScene;
class TaskLayer;

namespace plumewing {

class AutoplayColumn {
  public:
    using Tap = std::function<void(plume::Vec2)>;

    // One frame at game time `now`; true when it tapped or is busy with the bonus, so the autoplayer
    // leaves this frame to it.
    bool play(GameScene& scene, double now, const Tap& tap);
    std::uint64_t eggsCollected() const { return _eggsCollected; }
    // Tasks the column's hint said were done or failed.
    int tasksDone() const { return _tasksDone; }
    int tasksFailed() const { return _tasksFailed; }

  private:
    bool playBonus(GameScene& scene, double now, const Tap& tap);
    void readHint(TaskLayer& column);

    double _nextBonusTap = 0.0;
    double _nextEggButton = 5.0;
    double _nextTaskLook = 0.0;
    bool _hintShown = false;
    int _tasksDone = 0;
    int _tasksFailed = 0;
    std::uint64_t _eggsCollected = 0;
    int _nextEgg = 0;
};

} // namespace plumewing
