// The render scale: the target size with its pixel cap, the player's setting, and the automatic rule,
// driven by made-up frame costs on a clock the test moves.
#include "engine/core/render/RenderScale.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace plume {
namespace {

const Size kDesign{1136.f, 640.f};
constexpr double kFrame = 1.0 / 60.0;

TEST(RenderScaleTest, TargetSizeFollowsTheScaleUnderTheCapOfTwiceTheDesign) {
    struct Case {
        Size picture;
        float scale;
        Size expected;
    };
    const Case cases[] = {
        {{1136.f, 640.f}, 1.f, {1136.f, 640.f}},
        {{1136.f, 640.f}, 0.5f, {568.f, 320.f}},
        {{1136.f, 640.f}, 0.75f, {852.f, 480.f}},
        // A phone's picture at three device pixels a point (2532 x 1170 less the bars) is under the
        // cap; a large tablet's is not.
        {{2077.f, 1170.f}, 1.f, {2077.f, 1170.f}},
        {{2732.f, 1539.f}, 1.f, {2272.f, 1280.f}},
        {{3840.f, 2160.f}, 1.f, {2272.f, 1278.f}},
        {{3840.f, 2160.f}, 0.5f, {1136.f, 639.f}},
        // Below the cap nothing is added, and a scale outside 0.5..1 is held inside it.
        {{800.f, 450.f}, 1.f, {800.f, 450.f}},
        {{800.f, 450.f}, 0.1f, {400.f, 225.f}},
        {{800.f, 450.f}, 3.f, {800.f, 450.f}},
        {{1.f, 1.f}, 0.5f, {1.f, 1.f}},
        {{0.f, 640.f}, 1.f, {0.f, 0.f}},
    };
    for (const Case& c : cases) {
        const Size size = renderTargetSize(c.picture, kDesign, c.scale);
        EXPECT_NEAR(size.width, std::round(c.expected.width), 1.f)
            << c.picture.width << "x" << c.picture.height;
        EXPECT_NEAR(size.height, std::round(c.expected.height), 1.f)
            << c.picture.width << "x" << c.picture.height;
        EXPECT_EQ(size.width, std::round(size.width));
        EXPECT_LE(size.width, 2.f * kDesign.width);
        EXPECT_LE(size.height, 2.f * kDesign.height);
    }
}

TEST(RenderScaleTest, SettingWordsRoundTripAndOthersAreRefused) {
    for (const char* word : {"auto", "1", "0.75", "0.5"}) {
        const auto setting = RenderScaleSetting::parse(word);
        ASSERT_TRUE(setting) << word;
        EXPECT_EQ(setting->text(), word);
    }
    EXPECT_TRUE(RenderScaleSetting::parse("auto")->automatic);
    EXPECT_EQ(RenderScaleSetting::parse("0.75")->fixed, 0.75f);
    for (const char* word : {"", "AUTO", "0.25", "2", "0.6", "1.0 ", "-1", "nan"}) {
        EXPECT_FALSE(RenderScaleSetting::parse(word)) << word;
    }
    EXPECT_EQ(RenderScaleSetting::choices(), "auto|1|0.75|0.5");
}

// A host drawing frames: each costs what `costAt(scale)` says, and the next frame starts when the
// display's next 1/60 s comes (or when the late frame is done).
struct FrameRun {
    FrameRun(RenderScaleGovernor g, std::function<double(float)> c)
        : governor(std::move(g)), costAt(std::move(c)) {}

    RenderScaleGovernor governor;
    std::function<double(float)> costAt;
    double now = 0.0;
    std::vector<std::pair<double, float>> changes; // when, to what

    void forSeconds(double seconds) {
        const double end = now + seconds;
        while (now < end) {
            const double cost = costAt(governor.scale());
            now += std::max(kFrame, cost);
            if (governor.frameDrawn(cost, now)) {
                changes.emplace_back(now, governor.scale());
            }
        }
    }
    double secondsAt(float scale, double from, double to) {
        // Time spent at `scale` between `from` and `to`, from the list of changes.
        double spent = 0.0;
        float current = 1.f;
        double since = from;
        for (const auto& [when, to_scale] : changes) {
            if (when > to) {
                break;
            }
            if (when > from && current == scale) {
                spent += when - since;
            }
            current = to_scale;
            since = std::max(when, from);
        }
        if (current == scale) {
            spent += to - since;
        }
        return spent;
    }
};

// Frames bound by their pixels: a small part that does not shrink, the rest with the square of the
// scale.
std::function<double(float)> fillBound(double fixedMs, double pixelMsAtOne) {
    return [=](float s) { return (fixedMs + pixelMsAtOne * static_cast<double>(s * s)) / 1000.0; };
}

TEST(RenderScaleTest, AFixedScaleNeverMoves) {
    for (const char* word : {"1", "0.75", "0.5"}) {
        FrameRun run{RenderScaleGovernor(*RenderScaleSetting::parse(word)), fillBound(2.0, 60.0)};
        const float fixed = run.governor.scale();
        EXPECT_EQ(fixed, RenderScaleSetting::parse(word)->fixed);
        run.forSeconds(30.0);
        EXPECT_TRUE(run.changes.empty()) << word;
        EXPECT_FALSE(run.governor.automatic());
    }
}

TEST(RenderScaleTest, AutoSettlesOnTheSharpestScaleThatHoldsTheBudget) {
    struct Case {
        double fixedMs;
        double pixelMsAtOne;
        float settled;
    };
    const Case cases[] = {
        {2.0, 10.0, 1.f},    // a fast machine: never leaves 1
        {2.0, 16.0, 0.875f}, // 18 ms at 1 is late; 14.3 at 0.875
        {1.0, 30.0, 0.625f}, // 31 ms at 1: 12.7 at 0.625, 17.9 at 0.75
        {2.0, 200.0, 0.5f},  // far too slow: the floor, and no lower
        {20.0, 10.0, 0.5f},  // late whatever the scale: the floor
    };
    for (const Case& c : cases) {
        FrameRun run{RenderScaleGovernor(), fillBound(c.fixedMs, c.pixelMsAtOne)};
        run.forSeconds(300.0);
        // Settled: the last minute is spent at one scale, apart from short tries one level up.
        EXPECT_EQ(run.governor.scale(), c.settled) << c.fixedMs << " + " << c.pixelMsAtOne;
        EXPECT_GE(run.secondsAt(c.settled, 240.0, 300.0), 50.0) << c.fixedMs << " + " << c.pixelMsAtOne;
        EXPECT_GE(run.governor.scale(), kRenderScaleLevels[std::size(kRenderScaleLevels) - 1]);
    }
}

TEST(RenderScaleTest, ChangesAreSpacedByTheHoldAndLateFramesActAtOnce) {
    FrameRun run{RenderScaleGovernor(), fillBound(1.0, 40.0)};
    run.forSeconds(120.0);
    ASSERT_FALSE(run.changes.empty());
    // The first move comes with the first judgement, and goes straight to a scale that holds.
    EXPECT_LE(run.changes.front().first, RenderScaleGovernor::kHoldSeconds + 0.2);
    EXPECT_EQ(run.changes.front().second, 0.5f);
    for (std::size_t i = 1; i < run.changes.size(); ++i) {
        EXPECT_GE(run.changes[i].first - run.changes[i - 1].first, RenderScaleGovernor::kHoldSeconds);
    }
}

TEST(RenderScaleTest, WhenPresentWaitsForTheDisplayTheScaleUpIsTriedLessAndLessOften) {
    // A display that paces presents: a frame never costs less than 1/60 s, so room cannot be seen;
    // above the scale that holds, frames run late.
    const auto paced = [](float s) {
        return std::max(kFrame, (2.0 + 24.0 * static_cast<double>(s * s)) / 1000.0);
    };
    FrameRun run{RenderScaleGovernor(), paced};
    run.forSeconds(400.0);
    EXPECT_EQ(run.governor.scale(), 0.75f);
    std::vector<double> tries;
    for (const auto& [when, scale] : run.changes) {
        if (scale == 0.875f) {
            tries.push_back(when);
        }
    }
    ASSERT_GE(tries.size(), 3u);
    for (std::size_t i = 2; i < tries.size(); ++i) {
        EXPECT_GT(tries[i] - tries[i - 1], tries[i - 1] - tries[i - 2]) << "try " << i;
    }
    // A failed try goes back to where it came from, not further.
    for (std::size_t i = 0; i + 1 < run.changes.size(); ++i) {
        if (run.changes[i].second == 0.875f) {
            EXPECT_EQ(run.changes[i + 1].second, 0.75f);
        }
    }
    // Most of the time is spent at the scale that holds.
    EXPECT_GE(run.secondsAt(0.75f, 10.0, 400.0), 350.0);
}

TEST(RenderScaleTest, ComesBackUpWhenTheLoadGoesAndARestartForgetsWhatCameBefore) {
    double pixelMs = 60.0;
    FrameRun run{RenderScaleGovernor(), [&](float s) { return fillBound(1.0, pixelMs)(s); }};
    run.forSeconds(20.0);
    EXPECT_EQ(run.governor.scale(), 0.5f);
    pixelMs = 6.0; // the heavy flock has left
    run.forSeconds(30.0);
    EXPECT_EQ(run.governor.scale(), 1.f);

    // Late frames just before the game went to the background do not count after it comes back.
    pixelMs = 60.0;
    run.governor.restart(run.now);
    run.forSeconds(RenderScaleGovernor::kHoldSeconds - 0.5);
    run.governor.restart(run.now + 60.0);
    run.now += 60.0;
    const std::size_t changesBefore = run.changes.size();
    pixelMs = 6.0;
    run.forSeconds(RenderScaleGovernor::kHoldSeconds * 3);
    EXPECT_EQ(run.changes.size(), changesBefore);
    EXPECT_EQ(run.governor.scale(), 1.f);
}

} // namespace
} // namespace plume
