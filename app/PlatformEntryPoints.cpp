// The platform side calls these from its own threads; the game's state lives on the main thread, so
// each one only queues its work there.

#include "app/GameLogic.h"
#include "engine/core/base/MainThreadQueue.h"
#include "toolkit/PlatformHandler.h"
#include "toolkit/RewardAdRest.h"

namespace {
constexpr int kRewardAdGold = 100;
}

extern "C" {

void Java_com_qvzt_kwlibs_KWPlatformHandler_rewardAdHandle(void*, void*, unsigned char ok) {
    const bool success = ok != 0;
    plume::MainThreadQueue::getInstance().post(
        [success] { GameLogic::getInstance()->viewRewardAdHandler(success, kRewardAdGold); });
}

void Java_com_qvzt_kwlibs_KWPlatformHandler_interstitialAdReady(void*, void*) {}

void Java_com_qvzt_kwlibs_KWPlatformHandler_rewardAdReady(void*, void*) {}

// Only a number changes hands, and RewardAdRest takes it from any thread: nothing to queue.
void Java_com_qvzt_kwlibs_KWPlatformHandler_rewardAdRest(void*, void*, int seconds) {
    RewardAdRest::tell(seconds);
}

void Java_com_qvzt_kwlibs_KWPlatformHandler_purchaseEndHandle(void*, void*, unsigned char ok, int index) {
    const bool success = ok != 0;
    plume::MainThreadQueue::getInstance().post(
        [success, index] { GameLogic::getInstance()->purchaseEndHandler(success, index); });
}
}
