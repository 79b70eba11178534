/*
 * Sends each request to plume::PlatformChannel as a method name, a signature and at most one
 * argument, all under one platform class. Calls go out through callPlatform(); isShowStore() and
 * isShowRestore() instead ask the channel whether a method is offered, and purchasing and
 * restoring depend on their answers.
 */
#include "toolkit/PlatformHandler.h"

#include "engine/core/app/PlatformChannel.h"

namespace {

constexpr const char* kNoArgs = "()V";
// The store is offered where the platform side can take a purchase, restoring where it can restore.
constexpr const char* kPurchaseMethod = "purchaseItemByIndex";
constexpr const char* kPurchaseSignature = "(I)V";
constexpr const char* kRestoreMethod = "restoreItem";

// The signature is in JNI form and must agree with the argument: "(I)V" goes with an int, "(Z)V"
// with a boolean, "(Ljava/lang/String;)V" with a string, and "()V" with the empty default. Each of
// them names a method that returns nothing.
void callPlatform(const char* method, const char* signature, const plume::PlatformArgument& argument = {}) {
    plume::PlatformChannel::get().call(PlatformHandler::kPlatformClass, method, signature, argument);
}

} // namespace

void PlatformHandler::showToast(const std::string& text) {
    callPlatform("showToast", "(Ljava/lang/String;)V", text);
}

void PlatformHandler::simpleShareGame(const std::string& text) {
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

// Purchases go only to a platform side that sells: one without a store is never asked to buy.
void PlatformHandler::purchaseItemByIndex(int index) {
    if (isShowStore()) {
        callPlatform(kPurchaseMethod, kPurchaseSignature, index);
    }
}
// Tied to the purchase method and not to a test of its own: a side that does not offer
// purchaseItemByIndex is not asked about unfinished purchases.
void PlatformHandler::checkUnfinishedPurchase() {
    if (isShowStore()) {
        callPlatform("checkUnfinishedPurchase", kNoArgs);
    }
}
void PlatformHandler::restoreItem() {
    if (isShowRestore()) {
        callPlatform(kRestoreMethod, kNoArgs);
    }
}
void PlatformHandler::showMoreGame() {}
void PlatformHandler::showLeaderboard() {}
bool PlatformHandler::isShowMoreGameBtn() {
    return false;
}
bool PlatformHandler::isShowShareBtn() {
    return false;
}
// Asked afresh on each call. The test and the purchase share the same name and signature
// constants, so they cannot come to mean different methods.
bool PlatformHandler::isShowStore() {
    return plume::PlatformChannel::get().offers(kPlatformClass, kPurchaseMethod, kPurchaseSignature);
}
bool PlatformHandler::isShowRestore() {
    return plume::PlatformChannel::get().offers(kPlatformClass, kRestoreMethod, kNoArgs);
}
bool PlatformHandler::isShowLeaderboardBtn() {
    return false;
}
bool PlatformHandler::isShowFreeGoldBtn() {
    return true;
}
