// PlatformHandler.h -- the operations of the app's platform side (toasts, sharing, the exit view,
// advertising), reached by class, method name and signature through plume::PlatformChannel.
//
// Where the platform side lacks a method (or there is no platform side at all), the call does
// nothing and the operation returns its default. Operations with no platform call answer fixed
// values that tell callers which buttons to show; the store and restoring purchases are shown where
// the platform side offers them, and only such a side is asked to buy. The platform's call-backs come back
// through the C entry points at the end of this header, on any thread; their work is queued onto the main
// thread.
#pragma once

#include <string>

class PlatformHandler {
  public:
    static constexpr const char* kPlatformClass = "com/qvzt/kwlibs/KWPlatformHandler";

    static void showToast(const std::string& text);
    // Empty text is not sent.
    static void simpleShareGame(const std::string& text);
    static void showExitView();
    static void loadInterstitial();
    static void showInterstitial();
    static void loadRewardAd();
    static void showRewardAd();
    static void setAdBannerVisible(bool visible);

    static void purchaseItemByIndex(int index);
    static void checkUnfinishedPurchase();
    static void restoreItem();
    static void showMoreGame();
    static void showLeaderboard();
    static bool isShowMoreGameBtn();
    static bool isShowShareBtn();
    static bool isShowStore();
    static bool isShowRestore();
    static bool isShowLeaderboardBtn();
    static bool isShowFreeGoldBtn();
};

// Called by the platform side. The first two arguments are its environment and class handles, which
// the game does not use.
extern "C" {
void Java_com_qvzt_kwlibs_KWPlatformHandler_rewardAdHandle(void* env, void* clazz, unsigned char ok);
void Java_com_qvzt_kwlibs_KWPlatformHandler_interstitialAdReady(void* env, void* clazz);
void Java_com_qvzt_kwlibs_KWPlatformHandler_rewardAdReady(void* env, void* clazz);
// The platform side rests between reward videos: the next is ready in `seconds` (0: ready now).
// Told whenever the whole seconds change, for the free-gold buttons (RewardAdRest).
void Java_com_qvzt_kwlibs_KWPlatformHandler_rewardAdRest(void* env, void* clazz, int seconds);
// The outcome of purchaseItemByIndex(index); a platform side that sells reports every purchase here.
void Java_com_qvzt_kwlibs_KWPlatformHandler_purchaseEndHandle(void* env, void* clazz, unsigned char ok,
                                                              int index);
}
