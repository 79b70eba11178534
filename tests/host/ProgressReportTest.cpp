// The autoplay's ledger and its chart: stakes keep only the gold of shots, and the chart says what a
// reader needs (each stake's return, when maps opened, the counts) and is never left half-written.
#include "host/ProgressReport.h"

#include "host/AutoplayLedger.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using plumewing::AutoplayLedger;
using plumewing::ProgressReport;

// Feeds 150 looks one second apart, with gold falling from 1000 to 851, then books gold under two
// stakes and once outside them. A negative amount counts as spent and a positive one as won, so
// {1, 3} ends with 40 spent and 30 won, while {0, 0} has a loss and no win.
TEST(AutoplayLedger, StakesKeepTheGoldOfShotsAndSamplesComeOnceAMinute) {
    AutoplayLedger ledger;
    for (int second = 0; second < 150; ++second) {
        ledger.look(second, 1000 - second, 2);
    }
    ledger.stake({1, 3}, -40);
    ledger.stake({1, 3}, 30);
    ledger.stake({0, 0}, -10);
    ledger.aside(-500); // a purchase under the store
    ASSERT_EQ(ledger.samples().size(), 3u) << "at 0, 60 and 120 s";
    EXPECT_EQ(ledger.samples()[1].at, 60.0);
    EXPECT_EQ(ledger.stakes().at({1, 3}).spent, 40u);
    EXPECT_EQ(ledger.stakes().at({1, 3}).won, 30u);
    EXPECT_EQ(ledger.stakes().at({0, 0}).won, 0u);
    EXPECT_EQ(ledger.asideGold(), -500);
    // The last look, at 149 s, falls between samples, so 851 is found only if the lowest gold is
    // tracked on looks that leave no sample.
    EXPECT_EQ(ledger.lowestGold(), 851);
}

TEST(ProgressReport, TheChartShowsEachStakesReturnTheMapsAndTheCounts) {
    AutoplayLedger ledger;
    ledger.look(0.0, 2000, 1);
    ledger.look(3600.0, 500, 4);
    ledger.stake({2, 1}, -200);
    ledger.stake({2, 1}, 150);
    // 600 won on 2 spent is a return of 30000 %, which the chart must print as a number while
    // marking the bar as cut. The stake above gives the plain case: 150 on 200 is 75 %.
    ledger.stake({4, 1}, -2); // a free lightning shot's catch: too tall a bar for the scale
    ledger.stake({4, 1}, 600);
    ledger.broke(1800.0);
    ProgressReport::Run run;
    run.seed = 42;
    run.seconds = 7200.0;
    // The index is the map number and the value is seconds into the run: 1800 s reads as 0.50 h
    // for map 1, and -1 means map 2 never opened.
    run.mapOpenedAt = {0.0, 1800.0, -1.0};
    run.tasksDone = 5;
    run.tasksFailed = 2;
    run.eggsOpened = 3;
    run.purchases = 1;
    const std::string chart = ProgressReport::svg(ledger, run);
    for (const char* shown :
         {"<svg", "seed 42, 2.00 h", "75 %", "c2 b1", "map 1 open at 0.50 h", "tasks done: 5, failed: 2",
          "golden eggs opened: 3", "store purchases: 1", "times broke: 1", "30000 % (cut)", "</svg>"}) {
        EXPECT_NE(chart.find(shown), std::string::npos) << shown;
    }
    EXPECT_EQ(chart.find("map 2 open"), std::string::npos) << "a map that never opened has no marker";
}

TEST(ProgressReport, WritingSucceedsOrLeavesNothingBehind) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "plumewing-report-test";
    // Clears what an aborted earlier run may have left, since the folder name is fixed and stale
    // files would blur the checks.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    AutoplayLedger ledger;
    const ProgressReport::Run run;
    const std::string good = (folder / "run.svg").string();
    ASSERT_TRUE(ProgressReport::write(good, ledger, run));
    std::ifstream file(good);
    std::stringstream written;
    written << file.rdbuf();
    // The file must match the chart text exactly, so a cut-off write fails here. The ledger is
    // empty, which also covers the chart without a single stake.
    EXPECT_EQ(written.str(), ProgressReport::svg(ledger, run));
    EXPECT_NE(written.str().find("no shots were seen"), std::string::npos);

    const std::string nowhere = (folder / "no-such-folder" / "run.svg").string();
    EXPECT_FALSE(ProgressReport::write(nowhere, ledger, run));
    // A failed write must not create the missing parent folder either.
    EXPECT_FALSE(std::filesystem::exists(folder / "no-such-folder"));
    std::filesystem::remove_all(folder);
}

} // namespace
