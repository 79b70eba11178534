// MainThreadQueue.h -- call-backs that arrive from other threads, run on the main thread.
//
// Platform call-backs (a reward video ending, a purchase result) may come from any thread. They are
// posted here and the Director runs them at the start of the next frame, before timers and actions.
// It keeps no time: a call-back cannot ask to wait, and call-backs run in the order posted.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace plume {

class MainThreadQueue {
  public:
    static MainThreadQueue& getInstance();
    // Thread-safe.
    void post(std::function<void()> task);
    // Runs everything posted so far, in order; tasks posted while running wait for the next call.
    void runPending();
    bool empty() const;
    // Drops everything not yet run (tests, shutdown).
    void clear();

  private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    std::vector<std::function<void()>> _running;
};

} // namespace plume
