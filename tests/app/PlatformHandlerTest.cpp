/*
 * Tests both directions of the bridge between the game and its platform side. Outgoing, each
 * PlatformHandler operation runs against a RecordingPlatformChannel, which notes the class,
 * method, signature and argument that would be called. Incoming, the Java_ entry points are called
 * directly, some from a second thread, and their effect is expected only after the next frame has
 * been stepped. The first two tests install and remove the channel themselves, while the entry
 * point tests use the one that belongs to the game harness.
 */
#include "toolkit/PlatformHandler.h"

#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/app/PlatformChannel.h"
#include "engine/core/scene/Scene.h"
#include "support/ChildrenOf.h"
#include "support/GameHarness.h"
#include "toolkit/PromptLayer.h"

#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

using plumewing::test::GameHarness;
using plumewing::test::RecordingPlatformChannel;

TEST(PlatformHandler, EveryLiveOperationCallsItsMethodByNameAndSignature) {
    RecordingPlatformChannel channel;
    // The channel is a local object installed by address, so it has to be uninstalled before the
    // test returns, or the global pointer would outlive it.
    plume::PlatformChannel::install(&channel);
    struct Case {
        std::function<void()> operation;
        const char* method;
        const char* signature;
        plume::PlatformArgument argument;
    };
    const Case cases[] = {
        {[] { PlatformHandler::showToast("hello"); }, "showToast", "(Ljava/lang/String;)V",
         std::string("hello")},
        {[] { PlatformHandler::simpleShareGame("https://example.org/plumewing"); }, "simpleShareGame",
         "(Ljava/lang/String;)V", std::string("https://example.org/plumewing")},
        {[] { PlatformHandler::showExitView(); }, "showExitView", "()V", {}},
        {[] { PlatformHandler::loadInterstitial(); }, "loadInterstitial", "()V", {}},
        {[] { PlatformHandler::showInterstitial(); }, "showInterstitial", "()V", {}},
        {[] { PlatformHandler::loadRewardAd(); }, "loadRewardAd", "()V", {}},
        {[] { PlatformHandler::showRewardAd(); }, "showRewardAd", "()V", {}},
        {[] { PlatformHandler::setAdBannerVisible(true); }, "setBannerAdVisible", "(Z)V", true},
        {[] { PlatformHandler::setAdBannerVisible(false); }, "setBannerAdVisible", "(Z)V", false},
    };
    for (const Case& c : cases) {
        // Emptied before each case, so that calls()[0] belongs to this operation and the count of
        // one also catches double sends.
        channel.clear();
        c.operation();
        ASSERT_EQ(1u, channel.calls().size()) << c.method;
        const auto& call = channel.calls()[0];
        EXPECT_EQ("com/qvzt/kwlibs/KWPlatformHandler", call.className) << c.method;
        // The expected name is the Java one, which can differ from the C++ one: setAdBannerVisible
        // calls setBannerAdVisible.
        EXPECT_EQ(c.method, call.method);
        EXPECT_EQ(c.signature, call.signature) << c.method;
        EXPECT_EQ(c.argument, call.argument) << c.method;
    }

    channel.clear();
    PlatformHandler::simpleShareGame("");
    // This channel has not been told to offer any purchase method, so the store operations stay
    // silent. The next test offers purchaseItemByIndex, and the same operation then goes through.
    PlatformHandler::purchaseItemByIndex(1);
    PlatformHandler::checkUnfinishedPurchase();
    PlatformHandler::restoreItem();
    PlatformHandler::showMoreGame();
    PlatformHandler::showLeaderboard();
    EXPECT_TRUE(channel.calls().empty())
        << "empty shares and the operations without a platform call send nothing";

    EXPECT_FALSE(PlatformHandler::isShowMoreGameBtn());
    EXPECT_FALSE(PlatformHandler::isShowShareBtn());
    EXPECT_FALSE(PlatformHandler::isShowStore());
    EXPECT_FALSE(PlatformHandler::isShowRestore());
    EXPECT_FALSE(PlatformHandler::isShowLeaderboardBtn());
    EXPECT_TRUE(PlatformHandler::isShowFreeGoldBtn());

    // Without a platform side every call is simply not found.
    plume::PlatformChannel::install(nullptr);
    EXPECT_FALSE(plume::PlatformChannel::get().call(PlatformHandler::kPlatformClass, "showToast",
                                                    "(Ljava/lang/String;)V", std::string("x")));
    // There is no result to check here; the calls only have to return normally with no channel
    // installed.
    PlatformHandler::showToast("nobody listens");
    PlatformHandler::setAdBannerVisible(true);
}

TEST(PlatformHandler, TheStoreAndRestoreAreOfferedOnlyWhereThePlatformSideHasThemAndOnlyThenAsked) {
    RecordingPlatformChannel channel;
    plume::PlatformChannel::install(&channel);
    channel.offer("purchaseItemByIndex");
    EXPECT_TRUE(PlatformHandler::isShowStore());
    EXPECT_FALSE(PlatformHandler::isShowRestore()) << "a store need not restore";
    PlatformHandler::purchaseItemByIndex(3);
    PlatformHandler::checkUnfinishedPurchase();
    PlatformHandler::restoreItem();
    // Three operations but two calls: offering purchaseItemByIndex also lets
    // checkUnfinishedPurchase through, while restoreItem waits for an offer of its own.
    ASSERT_EQ(2u, channel.calls().size());
    EXPECT_EQ("purchaseItemByIndex", channel.calls()[0].method);
    EXPECT_EQ("(I)V", channel.calls()[0].signature);
    EXPECT_EQ(plume::PlatformArgument(3), channel.calls()[0].argument);
    EXPECT_EQ("checkUnfinishedPurchase", channel.calls()[1].method);

    channel.offer("restoreItem");
    PlatformHandler::restoreItem();
    EXPECT_EQ(1u, channel.count("restoreItem"));
    plume::PlatformChannel::install(nullptr);
    EXPECT_FALSE(PlatformHandler::isShowStore()) << "without a platform side there is no store";
}

// Launches a full game for the entry points, because their effects show up in GameData, in the
// running scene and on the harness's platform channel.
class EntryPointTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.launch());
        game.addDialogFixtureFrames();
        game.writeTextFile("ktgameinfo_en.plist",
                           {{"info_ad_award", "You got %d gold"}, {"reward_ad_failed", "No video, no gold"}});
    }
    std::vector<PromptLayer*> prompts() const {
        // The running scene is looked up on each call, so the result stays right after a scene
        // change or a restart.
        return plume::test::childrenOf<PromptLayer>(plume::Director::getInstance()->getRunningScene());
    }
    GameHarness game;
};

TEST_F(EntryPointTest, ARewardVideoFromAnotherThreadPaysOnTheMainThreadAtTheNextFrame) {
    std::thread platformThread(
        [] { Java_com_qvzt_kwlibs_KWPlatformHandler_rewardAdHandle(nullptr, nullptr, 1); });
    // Joining first means the entry point has returned before gold is read. The check therefore
    // proves that the work was deferred, and there is no race on the value.
    platformThread.join();
    EXPECT_EQ(2000u, GameData::shareData()->gold.getValue()) << "nothing happens off the main thread";
    game.stepFrames(1);
    // The entry point gets only a success flag and no amount; the payment is 100, so 2000 becomes
    // 2100.
    EXPECT_EQ(2100u, GameData::shareData()->gold.getValue());
    EXPECT_EQ(1u, prompts().size());

    ASSERT_TRUE(game.restart(/*background=*/false));
    EXPECT_EQ(2100u, GameData::shareData()->gold.getValue()) << "the reward is saved at once";
}

TEST_F(EntryPointTest, AFailedVideoOnlyToastsAndReadyNoticesAreIgnored) {
    // Drops the calls made during launch, so the single toast below can be counted exactly.
    game.platform().clear();
    Java_com_qvzt_kwlibs_KWPlatformHandler_rewardAdHandle(nullptr, nullptr, 0);
    Java_com_qvzt_kwlibs_KWPlatformHandler_interstitialAdReady(nullptr, nullptr);
    Java_com_qvzt_kwlibs_KWPlatformHandler_rewardAdReady(nullptr, nullptr);
    // All three notices are handled by this one frame; only the failed video leaves a trace.
    game.stepFrames(1);
    EXPECT_EQ(2000u, GameData::shareData()->gold.getValue());
    EXPECT_TRUE(prompts().empty());
    ASSERT_EQ(1u, game.platform().calls().size());
    EXPECT_EQ("showToast", game.platform().calls()[0].method);
    EXPECT_EQ(plume::PlatformArgument(std::string("No video, no gold")), game.platform().calls()[0].argument);
}

TEST_F(EntryPointTest, APaidGoldPackIsCreditedOnTheMainThreadAndKeptAtOnce) {
    std::thread platformThread(
        [] { Java_com_qvzt_kwlibs_KWPlatformHandler_purchaseEndHandle(nullptr, nullptr, 1, 1); });
    platformThread.join();
    EXPECT_EQ(2000u, GameData::shareData()->gold.getValue());
    game.stepFrames(1);
    EXPECT_EQ(17000u, GameData::shareData()->gold.getValue());
    // These two come from the main thread and are queued together: a paid but unknown pack, then a
    // failed purchase of pack 2. One frame handles both.
    Java_com_qvzt_kwlibs_KWPlatformHandler_purchaseEndHandle(nullptr, nullptr, 1, 4);
    Java_com_qvzt_kwlibs_KWPlatformHandler_purchaseEndHandle(nullptr, nullptr, 0, 2);
    game.stepFrames(1);
    EXPECT_EQ(17000u, GameData::shareData()->gold.getValue())
        << "no pack 4, and a failed purchase pays nothing";
    EXPECT_TRUE(game.logContains("unknown gold pack 4"));

    // A crash right after the purchase: the money's gold was already on disk.
    ASSERT_TRUE(game.restart(/*background=*/false));
    EXPECT_EQ(17000u, GameData::shareData()->gold.getValue());
}

} // namespace
