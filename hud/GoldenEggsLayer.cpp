#include "hud/GoldenEggsLayer.h"

#include "data/GameData.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/base/Log.h"
#include "engine/core/scene/LayerColor.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "field/FieldServices.h"
#include "hud/GoldenEgg.h"
#include "toolkit/KTPanelListener.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/KTTextureManager.h"

namespace {

constexpr const char* kEggSheet = "res/egg.plist";
constexpr const char* kEggImage = "res/egg.png";
constexpr const char* kHammerFrame = "hammer.png";
constexpr const char* kStrikeSound = "sound/effect_button_out.wav";
constexpr const char* kCloseSound = "sound/effect_button_out.wav";
constexpr plume::Color4B kPanelColor{20, 20, 20, 160};
// The panel's size from the window's width, and its centre as fractions of the window.
constexpr float kPanelWidth = 0.78125f;
constexpr float kPanelHeightPerWidth = 190.f / 768.f;
constexpr plume::Vec2 kPanelCentre{0.5f, 0.35f};
constexpr float kEggsRise = 0.13f; // of the panel's height
constexpr int kChosenEggZ = 1000;
constexpr float kHammerScale = 0.7f;
constexpr plume::Vec2 kHammerPlace{0.4f, 0.5f}; // of the egg's picture
constexpr float kHammerRaised = 45.f;
constexpr float kHammerDown = -45.f;
constexpr float kHammerSwingSeconds = 0.3f;
constexpr float kHammerFadeSeconds = 0.5f;

GoldenEggsLayer* openLayerIn(plume::Scene& scene) {
    for (const auto& child : scene.getChildren()) {
        if (auto* layer = dynamic_cast<GoldenEggsLayer*>(child.get())) {
            return layer;
        }
    }
    return nullptr;
}

} // namespace

GoldenEggsLayer* GoldenEggsLayer::showEggLayer() {
    plume::Scene* running = plume::Director::getInstance()->getRunningScene();
    if (!running) {
        return nullptr;
    }
    if (openLayerIn(*running)) {
        plume::log("golden eggs: the bonus is open already");
        return nullptr;
    }
    GoldenEggsLayer* layer = plume::createWith<GoldenEggsLayer>(&GoldenEggsLayer::init);
    if (!layer) {
        plume::log("golden eggs: the bonus could not be set up; the egg is kept");
        return nullptr;
    }
    running->addChild(layer, kSceneZ);
    return layer;
}

GoldenEggsLayer::GoldenEggsLayer() {
    KTTextureManager::getInstance()->addTextureByPlistFile(kEggSheet, kEggImage);
}

GoldenEggsLayer::~GoldenEggsLayer() {
    KTTextureManager::getInstance()->removeTextureByPlistFile(kEggSheet, kEggImage);
}

bool GoldenEggsLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    const plume::Size panelSize{kPanelWidth * win.width, kPanelHeightPerWidth * win.width};
    _panel = plume::LayerColor::create(kPanelColor, panelSize.width, panelSize.height);
    if (!_panel) {
        return false;
    }
    _panel->setPosition(kPanelCentre.x * win.width - panelSize.width / 2.f,
                        kPanelCentre.y * win.height - panelSize.height / 2.f);
    addChild(_panel);
    for (int i = 0; i < kEggCount; ++i) {
        GoldenEgg* egg = GoldenEgg::create();
        if (!egg) {
            return false;
        }
        egg->setPosition(static_cast<float>(i + 1) * panelSize.width / (kEggCount + 1),
                         kEggsRise * panelSize.height);
        _panel->addChild(egg);
        _eggs[static_cast<std::size_t>(i)] = egg;
    }
    KTPanelListener::attach(
        this, [this](plume::Touch* touch, plume::Event* event) { return onTouchBeganHandle(touch, event); },
        [this] { backHandle(); });
    return true;
}

bool GoldenEggsLayer::onTouchBeganHandle(plume::Touch* touch, plume::Event*) {
    switch (_stage) {
    case Stage::Picking:
        for (const auto& egg : _eggs) {
            if (egg->onTouchBegan(touch)) {
                _chosenEgg = egg.get();
                _bonusGold = egg->getReward();
                _stage = Stage::Opening;
                waveHammer();
                break;
            }
        }
        break;
    case Stage::RewardShown:
        pay();
        break;
    case Stage::Opening:
    case Stage::Paid:
        break;
    }
    return true; // every touch is the screen's while it is open
}

void GoldenEggsLayer::backHandle() {
    // Before an egg is picked the screen may close: the egg is spent only when its gold is paid, so
    // the player keeps it for later. Once the hammer falls the key is kept until the gold is paid.
    if (_stage != Stage::Picking) {
        return;
    }
    _stage = Stage::Paid;
    KTSoundEngine::getInstance()->playEffect(kCloseSound);
    removeFromParentAndCleanup(true);
}

void GoldenEggsLayer::waveHammer() {
    KTSoundEngine::getInstance()->playEffect(kStrikeSound);
    _panel->reorderChild(_chosenEgg, kChosenEggZ);
    _chosenEgg->stopAct();
    plume::Sprite* hammer = plume::Sprite::createWithSpriteFrameName(kHammerFrame);
    if (!hammer) {
        waveEndCallback(); // the egg opens without the swing
        return;
    }
    const plume::Size egg = _chosenEgg->getEggSize();
    hammer->setAnchorPoint({0.5f, 0.f});
    hammer->setScale(kHammerScale);
    hammer->setPosition(kHammerPlace.x * egg.width, kHammerPlace.y * egg.height);
    hammer->setRotation(kHammerRaised);
    _chosenEgg->addChild(hammer);
    hammer->runAction(
        plume::Sequence::create(plume::RotateTo::create(kHammerSwingSeconds, kHammerDown),
                                plume::CallFunc::create(this, &GoldenEggsLayer::waveEndCallback),
                                plume::FadeOut::create(kHammerFadeSeconds)));
}

void GoldenEggsLayer::waveEndCallback() {
    if (_chosenEgg) {
        _chosenEgg->doEggFlashAction(this, &GoldenEggsLayer::selectEggCallback);
    }
}

void GoldenEggsLayer::selectEggCallback(plume::Node*) {
    if (_stage != Stage::Opening) {
        return;
    }
    _stage = Stage::RewardShown;
    // The amount the player has seen is theirs: the egg is spent and its gold is in flight, so a
    // save from here on keeps both, and no later opening can draw this egg again.
    GameData* data = GameData::shareData();
    data->eggCount = data->eggCount > 0 ? data->eggCount - 1 : 0;
    data->goldTakesFlight(_bonusGold);
    data->dataChanged();
}

void GoldenEggsLayer::onExit() {
    // Gone before the closing tap (the hunt was left): the amount shown lands as it stands.
    if (_stage == Stage::RewardShown) {
        _stage = Stage::Paid;
        GameData::shareData()->goldLands(_bonusGold);
    }
    Layer::onExit();
}

GoldenEgg* GoldenEggsLayer::getEgg(int index) const {
    return index >= 0 && index < kEggCount ? _eggs[static_cast<std::size_t>(index)].get() : nullptr;
}

void GoldenEggsLayer::pay() {
    _stage = Stage::Paid;
    GameData* data = GameData::shareData();
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    if (FieldServices* scene = FieldServices::of(*this)) {
        // The coins carry the gold from here (doubled while the double-gold prop runs).
        scene->addFlyCoin(_bonusGold, {win.width / 2.f, win.height / 2.f});
        data->goldHandedOn(_bonusGold);
    } else {
        data->goldLands(_bonusGold);
    }
    removeFromParentAndCleanup(true);
}
