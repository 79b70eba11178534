// The whole game played from a first launch by a seeded random player (taps anywhere and on buttons,
// stray and reused touches, several fingers, cancels, back key bursts, the desktop's keys, trips to
// the background, restarts and kills), with the game's invariants checked after every step and, at
// the end, the way back to the menu and its Start button.
//
// A handful of seeds for two game minutes each runs with the suite; more seeds for longer run from
// the environment (the soak runs them so). A failure names its seed and prints the last steps as a
// script to replay.
#include "GameInvariants.h"
#include "MonkeyPlayer.h"
#include "data/GameData.h"
#include "support/GameHarness.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

namespace {

using plumewing::test::GameHarness;
using plumewing::test::GameInvariants;
using plumewing::test::MonkeyPlayer;

constexpr double kGameSeconds = 120.0;

// One seed's game from a first launch: false (with the failure reported) when an invariant broke.
// A veteran's progress: a balance that buys what the store sells, and the level that opens three maps.
constexpr std::uint32_t kVeteranGold = 5000000;
constexpr int kVeteranLevel = 35;

bool playSeed(std::uint32_t seed, double seconds, bool veteran = false) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GameHarness game;
    // Every third seed plays in Chinese, where the menu's title has bubbles to drag.
    game.setLanguage(seed % 3 == 0 ? plume::LanguageType::CHINESE : plume::LanguageType::ENGLISH);
    EXPECT_TRUE(game.launch());
    if (veteran) {
        GameData* data = GameData::shareData();
        data->gold = KTEncryptData(kVeteranGold);
        data->level = kVeteranLevel;
        data->mapState = {1, 1, 1, 0};
        data->firstPlay = false;
        data->saveNecessaryData();
    }
    GameInvariants invariants(game);
    MonkeyPlayer player(game, seed, &invariants);
    player.play(seconds);
    if (!invariants.failed()) {
        invariants.checkNotStuck(player);
    }
    if (invariants.failed()) {
        ADD_FAILURE() << "seed " << seed << ", " << invariants.figures() << "; the last steps:\n"
                      << player.journal();
        return false;
    }
    std::cout << "monkey: seed " << seed << ", " << player.gameSeconds() << " game seconds, "
              << player.restarts() << " restarts, " << invariants.figures() << "\n";
    return true;
}

class MonkeySeed : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(MonkeySeed, RandomPlayFromAFirstLaunchKeepsEveryInvariantAndEndsWhereStartStillWorks) {
    playSeed(GetParam(), kGameSeconds);
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeySeed, ::testing::Values(1u, 2u, 3u, 4u));

// The long run, for the soak and for hunting: PLUMEWING_MONKEY_SEEDS=FIRST:COUNT, and optionally
// PLUMEWING_MONKEY_SECONDS per seed and PLUMEWING_MONKEY_VETERAN=1 (a veteran's progress rather than
// a first launch's); it stops at the first seed that fails.
TEST(Monkey, ManySeedsFromTheEnvironment) {
    const char* seeds = std::getenv("PLUMEWING_MONKEY_SEEDS");
    if (seeds == nullptr) {
        GTEST_SKIP() << "PLUMEWING_MONKEY_SEEDS is not set";
    }
    const std::string text = seeds;
    const std::size_t colon = text.find(':');
    const auto first = static_cast<std::uint32_t>(std::stoul(text.substr(0, colon)));
    const auto count =
        colon == std::string::npos ? 1u : static_cast<std::uint32_t>(std::stoul(text.substr(colon + 1)));
    const char* seconds = std::getenv("PLUMEWING_MONKEY_SECONDS");
    const double each = seconds != nullptr ? std::stod(seconds) : kGameSeconds;
    const bool veteran = std::getenv("PLUMEWING_MONKEY_VETERAN") != nullptr;
    for (std::uint32_t seed = first; seed < first + count && playSeed(seed, each, veteran); ++seed) {
    }
}

} // namespace
