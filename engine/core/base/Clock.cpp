/*
 * Holds the replaceable time source: get() returns the installed clock or else the system one,
 * whose time can jump when the machine's clock is set.
 */
#include "engine/core/base/Clock.h"

#include <chrono>

namespace plume {

namespace {
class SystemClock final : public Clock {
  public:
    std::int64_t millis() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

SystemClock gSystemClock;
Clock* gInstalled = nullptr;
} // namespace

Clock& Clock::get() {
    return gInstalled ? *gInstalled : gSystemClock;
}

void Clock::install(Clock* clock) {
    gInstalled = clock;
}

} // namespace plume
