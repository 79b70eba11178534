// ProgressReport.h -- the one-page chart of a long autoplay (`--autoplay --report FILE.svg`): gold
// and level over game time with the moments each map opened and the player went broke, the return
// of each cannon and bet (gold won against gold spent), and the run's counts of props, tasks, eggs
// and purchases. Plain SVG, so any browser opens it.
#pragma once

#include "host/AutoplayLedger.h"

#include <array>
#include <cstdint>
#include <string>

namespace plumewing {

class ProgressReport {
  public:
    struct Run {
        std::uint32_t seed = 0;
        double seconds = 0.0;
        std::array<double, 3> mapOpenedAt{-1.0, -1.0, -1.0}; // game seconds; negative: never
        int propsUsed = 0;
        int tasksDone = 0;
        int tasksFailed = 0;
        std::uint64_t eggsOpened = 0;
        int purchases = 0;
    };

    static std::string svg(const AutoplayLedger& ledger, const Run& run);
    // Writes the chart; false (and nothing half-written left under `path`) when it cannot.
    static bool write(const std::string& path, const AutoplayLedger& ledger, const Run& run);
};

} // namespace plumewing
