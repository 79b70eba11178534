/*
 * Keeps one process-wide count of seconds in an atomic, floored at 0 when stored.
 */
#include "toolkit/RewardAdRest.h"

#include <atomic>

namespace {
std::atomic<int> restLeft{0};
}

int RewardAdRest::secondsLeft() {
    return restLeft.load(std::memory_order_relaxed);
}

void RewardAdRest::tell(int seconds) {
    restLeft.store(seconds < 0 ? 0 : seconds, std::memory_order_relaxed);
}
