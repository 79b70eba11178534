/*
 * Boils readings of the gold counter down to spaced samples, a running low and totals per key, all
 * held in memory.
 */
#include "host/AutoplayLedger.h"

namespace plumewing {

void AutoplayLedger::look(double at, long long gold, int level) {
    if (_lowest < 0 || gold < _lowest) {
        _lowest = gold;
    }
    if (at >= _nextSample) {
        // Counted from this reading, so one taken at 65 s puts the next at 125 s or later.
        _nextSample = at + kSampleSeconds;
        _samples.push_back({at, gold, level});
    }
}

void AutoplayLedger::stake(StakeKey key, long long change) {
    Stake& stake = _stakes[key];
    if (change < 0) {
        stake.spent += static_cast<std::uint64_t>(-change);
    } else {
        stake.won += static_cast<std::uint64_t>(change);
    }
}

void AutoplayLedger::aside(long long change) {
    _aside += change;
}

void AutoplayLedger::broke(double at) {
    _brokeAt.push_back(at);
}

} // namespace plumewing
