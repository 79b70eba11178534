// AutoplayLedger.h -- what the autoplayer saw of the economy over a run: the gold counter and the
// level over game time, gold spent and won with each cannon and bet the bar showed, and the moments
// a shot could not be paid (the player was broke and was offered gold).
//
// Gold that moves while a panel covers the field (store purchases, the egg bonus, a prompt's gold)
// is kept apart from the stakes, so each stake's return is what its shots brought in.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace plumewing {

class AutoplayLedger {
  public:
    struct Sample {
        double at;
        long long gold;
        int level;
    };
    struct Stake {
        std::uint64_t spent = 0;
        std::uint64_t won = 0;
    };
    using StakeKey = std::pair<int, int>; // cannon id, bet

    static constexpr double kSampleSeconds = 60.0;

    // The counter and the level as shown at `at`; one sample is kept per minute.
    void look(double at, long long gold, int level);
    // A change of the counter while the hunt was in plain view with this cannon and bet.
    void stake(StakeKey key, long long change);
    // A change of the counter while a panel covered the field.
    void aside(long long change);
    void broke(double at);

    const std::vector<Sample>& samples() const { return _samples; }
    const std::map<StakeKey, Stake>& stakes() const { return _stakes; }
    const std::vector<double>& brokeAt() const { return _brokeAt; }
    long long asideGold() const { return _aside; }
    long long lowestGold() const { return _lowest; }

  private:
    std::vector<Sample> _samples;
    std::map<StakeKey, Stake> _stakes;
    std::vector<double> _brokeAt;
    long long _aside = 0;
    long long _lowest = -1;
    double _nextSample = 0.0;
};

} // namespace plumewing
