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
#include "toolkit/FreeGoldRestMark.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/KTWaitingLayer.h"
#include "toolkit/PlatformHandler.h"
#include "toolkit/PromptLayer.h"
#include "toolkit/ShownTexts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kToastZ = 20;
constexpr int kWaitingZ = 999;
constexpr plume::Color4B kToastTextColor{124, 66, 18, 255};
constexpr float kToastRiseSeconds = 1.5f;
constexpr float kToastRestSeconds = 2.f;
constexpr float kToastFadeSeconds = 0.5f;
constexpr int kRewardMinimum = 100;
constexpr int kToastTag = GameLogic::kAchievementToastTag;
constexpr int kToastMoveTag = 0x70A58;
// How often a toast looks again for texts under its resting place (a panel opened under it), and
// the shortest glide to a new one.
constexpr float kKeepClearSeconds = 0.1f;
constexpr float kShiftSeconds = 0.3f;
// The rest's time on the lack-of-gold box: in the free space above the video button.
constexpr plume::Vec2 kLackGoldRestPlace{0.5f, 1.75f};

// Null when nothing is running, after a log line that names the notice. Callers must check for it;
// a purchase result still pays out in that case.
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

// Where the toast's top comes to rest: centred on the screen, or where that would cover a text (the
// store's card names over the store) the nearest height, up or down, where it covers none; centred
// when no height is free. Toasts do not keep clear of each other: started together, they overlap.
float toastRestingTop(const plume::Node& scene, plume::Size size) {
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    const std::vector<plume::Rect> texts = shownTextBoxes(scene, 0.f, kToastTag);
    const float step = size.height / 4.f;
    const float lowest = size.height / 2.f;
    const float highest = win.height - size.height / 2.f;
    for (int k = 0; k <= static_cast<int>(win.height / step); ++k) {
        // 0, then one step down, one up, two down, ...
        const float offset = static_cast<float>((k + 1) / 2) * step * (k % 2 == 1 ? -1.f : 1.f);
        const float middle = win.height * 0.5f + offset;
        if (middle < lowest || middle > highest) {
            continue;
        }
        const plume::Rect box{(win.width - size.width) / 2.f, middle - size.height / 2.f, size.width,
                              size.height};
        if (isClearOf(box, texts)) {
            return middle + size.height / 2.f;
        }
    }
    return (win.height + size.height) / 2.f;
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
    const float top = toastRestingTop(*scene, toast->getContentSize());
    toast->setTag(kToastTag);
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
    plume::Action* rise = plume::MoveTo::create(kToastRiseSeconds, {win.width * 0.5f, top});
    rise->setTag(kToastMoveTag);
    toast->runAction(rise);
    toast->runAction(plume::Sequence::create(plume::DelayTime::create(kToastRiseSeconds + kToastRestSeconds),
                                             plume::FadeOut::create(kToastFadeSeconds),
                                             plume::RemoveSelf::create()));
    // A panel that opens under the toast (the store, a moment after the reward that earned it) may put
    // its words where the toast rests: the toast moves on to a free place.
    struct Course {
        float top;
        float age;
    };
    toast->schedule(
        [toast, course = Course{top, 0.f}](float dt) mutable {
            course.age += dt;
            const plume::Node* holder = toast->getParent();
            const float now = holder ? toastRestingTop(*holder, toast->getContentSize()) : course.top;
            if (std::fabs(now - course.top) < 0.5f) {
                return;
            }
            course.top = now;
            toast->stopActionByTag(kToastMoveTag);
            plume::Action* shift = plume::MoveTo::create(
                std::max(kToastRiseSeconds - course.age, kShiftSeconds), {toast->getPositionX(), now});
            shift->setTag(kToastMoveTag);
            toast->runAction(shift);
        },
        kKeepClearSeconds, "keep clear of texts");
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
    // During the reward video's rest the button shows the time left and asks for no video.
    FreeGoldRestMark::attachTo(prompt->getActionButton(), kLackGoldRestPlace);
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
        // The tag is the only link to the curtain: purchaseEndHandler finds it by this value, so
        // both must use the same one.
        scene->addChild(waiting, kWaitingZ, KTWaitingLayer::kPurchaseWaitingTag);
    }
}

void GameLogic::purchaseEndHandler(bool success, int index) {
    // Done before the index and the outcome are looked at, so neither an unknown pack nor a failed
    // purchase leaves the curtain covering the screen.
    if (plume::Scene* scene = runningScene("a purchase result")) {
        scene->removeChildByTag(KTWaitingLayer::kPurchaseWaitingTag, true);
    }
    // The index comes from the platform side and is used as a row of kGoldPacks, so it is checked
    // first. An index out of range ends here whatever the outcome: no gold and no prompt.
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
    // The larger of the two is paid: an amount of 250 pays 250, while 40, zero or a negative
    // amount pays 100.
    const int gold = amount > kRewardMinimum ? amount : kRewardMinimum;
    GameData* data = GameData::shareData();
    data->addMoney(gold);
    // Saved before the prompt is built, so the reward is kept even if the prompt cannot be made.
    data->saveNecessaryData();
    showTapPrompt(KTTools::getFormattedString(text("info_ad_award").c_str(), gold));
}
