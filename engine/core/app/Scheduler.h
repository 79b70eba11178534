// Scheduler.h -- per-target timers and per-frame update call-backs, run once per frame.
//
// Rules the game relies on:
// - A repeating timer fires at most once per frame, on the first frame at which its interval has
//   elapsed, and then counts from zero again (a 0.05 s timer at 60 frames per second fires on every
//   third frame). An interval of 0 fires every frame.
// - With a delay, the first firing waits for the delay, the next ones for the interval. A timer with
//   a repeat count fires repeat + 1 times and is then removed; REPEAT_FOREVER never ends.
// - A paused target's timers and updates do not run and do not count time.
// - Scheduling and unscheduling from inside any call-back is safe. What is scheduled during a frame's
//   update first runs on the next frame.
// - Update call-backs run before timers, each in the order it was scheduled.
//
// Targets are opaque keys (usually a Node, through Node::schedule); the scheduler never touches them.
// Node timers keep their node alive while the call-back runs.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plume {

using SchedulerCallback = std::function<void(float dt)>;

class Scheduler {
  public:
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The call-back gets the time since it last fired (or since the timer started). Scheduling a key
    // that the target already has replaces that timer; the new one starts counting from zero.
    void schedule(SchedulerCallback callback, const void* target, float interval, unsigned repeat,
                  float delay, bool paused, std::string_view key);
    void schedule(SchedulerCallback callback, const void* target, float interval, bool paused,
                  std::string_view key) {
        schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.f, paused, key);
    }
    void scheduleOnce(SchedulerCallback callback, const void* target, float delay, bool paused,
                      std::string_view key) {
        schedule(std::move(callback), target, 0.f, 0, delay, paused, key);
    }
    void unschedule(std::string_view key, const void* target);
    bool isScheduled(std::string_view key, const void* target) const;

    // One update call-back per target, called every frame with the frame's delta.
    void scheduleUpdate(SchedulerCallback callback, const void* target, bool paused);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    // Timers and the update of one target.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Multiplies every delta (1 = real time); for slow motion while debugging.
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // Runs one frame: updates, then timers.
    void update(float dt);

    std::size_t timerCount() const;

  private:
    struct TargetState;
    struct Timer;
    struct UpdateEntry;

    TargetState& stateFor(const void* target, bool paused);
    void releaseStateIfUnused(const void* target);
    void killTimer(Timer& timer);
    void killUpdate(UpdateEntry& entry);
    void sweep();

    std::unordered_map<const void*, TargetState> _targets;
    std::vector<std::unique_ptr<Timer>> _timers;
    std::vector<std::unique_ptr<UpdateEntry>> _updates;
    float _timeScale = 1.f;
    std::uint64_t _frameSerial = 0;
    bool _updating = false;
    bool _needsSweep = false;
};

} // namespace plume
