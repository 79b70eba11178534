/*
 * Turns the game's platform requests into calls by method name on the platform channel, and
 * answers which optional buttons and screens the game shows. Those answers are constants, so a
 * screen that asks gets the same result throughout a run.
 */
#include "app/PlatformHandler.h"

#include "engine/core/app/PlatformChannel.h"

namespace {

constexpr const char* kNoArgs = "()V";

// The signature is in JNI form and must match the argument passed: "(Ljava/lang/String;)V" takes a
// string, "(Z)V" a boolean and "()V" nothing, and all of them return nothing.
void callPlatform(const char* method, const char* signature, const plume::PlatformArgument& argument = {}) {
    plume::PlatformChannel::get().call(PlatformHandler::kPlatformClass, method, signature, argument);
}

} // namespace

void PlatformHandler::showToast(const std::string& text) {
    callPlatform("showToast", "(Ljava/lang/String;)V", text);
}

void PlatformHandler::simpleShareGame(const std::string& text) {
    // An empty text is dropped here without reaching the platform, unlike in showToast().
    if (!text.empty()) {
        callPlatform("simpleShareGame", "(Ljava/lang/String;)V", text);
    }
}

void PlatformHandler::showExitView() {
    callPlatform("showExitView", kNoArgs);
}
void PlatformHandler::loadInterstitial() {
    callPlatform("loadInterstitial", kNoArgs);
}
void PlatformHandler::showInterstitial() {
    callPlatform("showInterstitial", kNoArgs);
}
void PlatformHandler::loadRewardAd() {
    callPlatform("loadRewardAd", kNoArgs);
}
void PlatformHandler::showRewardAd() {
    callPlatform("showRewardAd", kNoArgs);
}
void PlatformHandler::setAdBannerVisible(bool visible) {
    callPlatform("setBannerAdVisible", "(Z)V", visible);
}

void PlatformHandler::purchaseItemByIndex(int) {}
void PlatformHandler::checkUnfinishedPurchase() {}
void PlatformHandler::restoreItem() {}
void PlatformHandler::showMoreGame() {}
void PlatformHandler::showLeaderboard() {}
bool PlatformHandler::isShowMoreGameBtn() {
    return false;
}
bool PlatformHandler::isShowShareBtn() {
    return false;
}
// With false here, GameLogic::showLackGoldView() offers the reward video instead of its plain
// tap-to-close prompt.
bool PlatformHandler::isShowStore() {
    return false;
}
bool PlatformHandler::isShowRestore() {
    return false;
}
bool PlatformHandler::isShowLeaderboardBtn() {
    return false;
}
bool PlatformHandler::isShowFreeGoldBtn() {
    return true;
}
