// GameLogic's notices: they are added to the running scene, above whatever screen it shows.

#include "app/GameLogic.h"
#include "data/GameData.h"
#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/base/Log.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "hud/StoreTables.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/KTWaitingLayer.h"
#include "toolkit/PlatformHandler.h"
#include "toolkit/PromptLayer.h"

namespace {

constexpr int kToastZ = 20;
constexpr int kWaitingZ = 999;
constexpr plume::Color4B kToastTextColor{124, 66, 18, 255};
constexpr float kToastRiseSeconds = 1.5f;
constexpr float kToastRestSeconds = 2.f;
constexpr float kToastFadeSeconds = 0.5f;
constexpr int kRewardMinimum = 100;

plume::Scene* runningScene(const char* what) {
    plume::Scene* scene = plume::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        plume::log("no running scene to show %s on", what);
    }
    return scene;
}

std::string text(const char* key) {
    return KTTextManager::getInstance()->getStringByName(key);
}

void showTapPrompt(const std::string& content) {
    if (PromptLayer* prompt = PromptLayer::create(PROMPT_TYPE_TAP_CLOSE, content, "", "")) {
        prompt->showPrompt();
    }
}

} // namespace

void GameLogic::showAchievement(int index) {
    KTSoundEngine::getInstance()->playEffect("sound/effect_achievement.wav");
    // Earned as a scene leaves (gold landing as the hunt is left): shown on the scene that follows,
    // since a toast on the leaving one would go with it unseen.
    plume::Scene* next = plume::Director::getInstance()->getNextScene();
    plume::Scene* scene = next ? next : runningScene("an achievement");
    if (scene == nullptr) {
        return;
    }
    plume::Sprite* toast = plume::Sprite::createWithSpriteFrameName("achieve_item_bg_act.png");
    if (toast == nullptr) {
        return;
    }
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    const float height = toast->getContentSize().height;
    toast->setAnchorPoint({0.5f, 1.f});
    toast->setPosition(win.width * 0.5f, -0.5f * height);
    // The texts fade out with their plate.
    toast->setCascadeOpacityEnabled(true);
    scene->addChild(toast, kToastZ);

    if (plume::Label* name = KTLabelUtils::createLabelWithFontSizeAndColor(
            text(KTTools::ktFormatName(32, "achieve_%d", index).c_str()), 26.f, kToastTextColor)) {
        name->setAnchorPoint({0.f, 0.5f});
        name->setPosition(90.f, 55.f);
        toast->addChild(name);
    }
    if (plume::Label* info = KTLabelUtils::createLabelWithFontSizeAndColor(
            text(KTTools::ktFormatName(32, "achieve_info_%d", index).c_str()), 20.f, kToastTextColor)) {
        info->setAnchorPoint({1.f, 0.5f});
        info->setPosition(420.f, 22.f);
        toast->addChild(info);
    }
    toast->runAction(
        plume::Sequence::create(plume::MoveBy::create(kToastRiseSeconds, {0.f, 0.5f * win.height + height}),
                                plume::DelayTime::create(kToastRestSeconds),
                                plume::FadeOut::create(kToastFadeSeconds), plume::RemoveSelf::create()));
}

void GameLogic::showLackGoldView() {
    if (PlatformHandler::isShowStore()) {
        showTapPrompt(text("prompt_1"));
        return;
    }
    PromptLayer* prompt =
        PromptLayer::create(PROMPT_TYPE_BUTTON_CLOSE, text("prompt_3"), "", text("view_ad_str"));
    if (prompt == nullptr) {
        return;
    }
    prompt->setBtnCallback([] { PlatformHandler::showRewardAd(); });
    prompt->showPrompt();
}

void GameLogic::showPurchaseWaitingLayer() {
    plume::Scene* scene = runningScene("the purchase curtain");
    if (scene == nullptr) {
        return;
    }
    if (KTWaitingLayer* waiting = KTWaitingLayer::create()) {
        waiting->setMsg(text("purchase_waiting"));
        scene->addChild(waiting, kWaitingZ, KTWaitingLayer::kPurchaseWaitingTag);
    }
}

void GameLogic::purchaseEndHandler(bool success, int index) {
    if (plume::Scene* scene = runningScene("a purchase result")) {
        scene->removeChildByTag(KTWaitingLayer::kPurchaseWaitingTag, true);
    }
    if (index < 0 || index >= static_cast<int>(kGoldPacks.size())) {
        plume::log("purchase result for unknown gold pack %d ignored", index);
        return;
    }
    if (success) {
        const int gold = kGoldPacks[static_cast<std::size_t>(index)].gold;
        GameData* data = GameData::shareData();
        data->addMoney(gold);
        // Gold bought with money is kept at once: a crash before the next save must not lose it.
        data->saveNecessaryData();
        showTapPrompt(KTTools::getFormattedString(text("purchase_gold_success").c_str(), gold));
    } else {
        showTapPrompt(text("purchase_failed"));
    }
}

void GameLogic::viewRewardAdHandler(bool success, int amount) {
    if (!success) {
        PlatformHandler::showToast(text("reward_ad_failed"));
        return;
    }
    const int gold = amount > kRewardMinimum ? amount : kRewardMinimum;
    GameData* data = GameData::shareData();
    data->addMoney(gold);
    data->saveNecessaryData();
    showTapPrompt(KTTools::getFormattedString(text("info_ad_award").c_str(), gold));
}
