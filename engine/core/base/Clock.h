// Clock.h -- the one source of wall-clock time for the engine and the game.
//
// Game rules that measure short real-time intervals read Clock::nowMillis(). By default it is the
// time of day; tests install a ManualClock and move it together with the frames they step. It does
// not drive frames: frame time comes from the shell through Director::mainLoop.
#pragma once

#include <cmath>
#include <cstdint>

namespace plume {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since the Unix epoch (or since whatever origin a test clock picks).
    virtual std::int64_t millis() const = 0;

    // The installed clock; a system clock unless a test replaced it.
    static Clock& get();
    // Installs a clock (not owned); nullptr restores the system clock.
    static void install(Clock* clock);
    static std::int64_t nowMillis() { return get().millis(); }
};

class ManualClock final : public Clock {
  public:
    explicit ManualClock(std::int64_t startMillis = 1'700'000'000'000) : _now(startMillis) {}
    std::int64_t millis() const override { return _now; }
    void advanceMillis(std::int64_t ms) { _now += ms; }
    void advanceSeconds(double s) { _now += std::llround(s * 1000.0); }
    void set(std::int64_t ms) { _now = ms; }

  private:
    std::int64_t _now;
};

} // namespace plume
