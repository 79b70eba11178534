// The platform side calls the game's entry points from its own thread while the game runs its
// frames: each result is paid on the main thread, once.
#include "data/GameData.h"
#include "support/GameHarness.h"
#include "toolkit/PlatformHandler.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

using plumewing::test::GameHarness;

TEST(PlatformEntryPointsThreads, ResultsFromAPlatformThreadRacingTheFramesArePaidOnceEach) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    const unsigned start = GameData::shareData()->gold.getValue();
    constexpr int kVideos = 20;
    std::atomic<bool> done{false};
    std::thread platformThread([&] {
        for (int i = 0; i < kVideos; ++i) {
            Java_com_qvzt_kwlibs_KWPlatformHandler_rewardAdHandle(nullptr, nullptr, 1);
            Java_com_qvzt_kwlibs_KWPlatformHandler_rewardAdReady(nullptr, nullptr);
            // A failed purchase pays nothing, but is still handled on the main thread.
            Java_com_qvzt_kwlibs_KWPlatformHandler_purchaseEndHandle(nullptr, nullptr, 0, 1);
        }
        done.store(true);
    });
    while (!done.load()) {
        game.stepFrames(1);
    }
    platformThread.join();
    game.stepFrames(1);
    EXPECT_EQ(GameData::shareData()->gold.getValue(), start + kVideos * 100u);
}

} // namespace
