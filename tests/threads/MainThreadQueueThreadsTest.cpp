// Call-backs posted from other threads while the main thread runs its frames: none is lost, each
// thread's call-backs run in the order posted, and all of them run on the main thread.
#include "engine/core/base/MainThreadQueue.h"
#include "support/EngineHarness.h"

#include <array>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace plume {
namespace {

TEST(MainThreadQueueThreads, PostsRacingTheFramesAllRunOnTheMainThreadInEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 500;
    test::EngineHarness harness;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Touched only by the call-backs: plain values, so that a call-back run anywhere but on the
    // main thread is a data race.
    std::array<std::vector<int>, kThreads> ran;
    int offMainThread = 0;
    std::atomic<int> finished{0};

    std::vector<std::thread> workers;
    workers.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i) {
                MainThreadQueue::getInstance().post([&, t, i] {
                    ran[static_cast<std::size_t>(t)].push_back(i);
                    offMainThread += std::this_thread::get_id() == mainThread ? 0 : 1;
                });
            }
            finished.fetch_add(1);
        });
    }
    // The frames go on while the workers post, as the game's do.
    while (finished.load() < kThreads) {
        harness.stepFrames(1);
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    harness.stepFrames(1);

    EXPECT_TRUE(MainThreadQueue::getInstance().empty());
    EXPECT_EQ(offMainThread, 0);
    for (int t = 0; t < kThreads; ++t) {
        const std::vector<int>& got = ran[static_cast<std::size_t>(t)];
        ASSERT_EQ(got.size(), static_cast<std::size_t>(kPosts)) << "thread " << t;
        for (int i = 0; i < kPosts; ++i) {
            ASSERT_EQ(got[static_cast<std::size_t>(i)], i) << "thread " << t << " out of order";
        }
    }
}

} // namespace
} // namespace plume
