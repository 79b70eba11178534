#include "hud/GoldenEggsLayer.h"

#include "data/GameData.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/base/Log.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/LayerColor.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "field/FieldServices.h"
#include "hud/GoldenEgg.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTPanelListener.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/KTTextManager.h"
#include "toolkit/KTTextureManager.h"
#include "toolkit/LabelFit.h"

namespace {

constexpr const char* kEggSheet = "res/egg.plist";
constexpr const char* kEggImage = "res/egg.png";
constexpr const char* kHammerFrame = "hammer.png";
constexpr const char* kStrikeSound = "sound/effect_button_out.wav";
constexpr const char* kCloseSound = "sound/effect_button_out.wav";
constexpr plume::Color4B kPanelColor{20, 20, 20, 160};
// The hunt below is dimmed: the eggs are all there is to look at while the screen is open.
constexpr plume::Color4B kDimColor{0, 0, 0, 110};
// The panel's size from the window's width, and its centre as fractions of the window: high enough
// that the cannon stands below it, not among the eggs.
constexpr float kPanelWidth = 0.78125f;
constexpr float kPanelHeightPerWidth = 190.f / 768.f;
constexpr plume::Vec2 kPanelCentre{0.5f, 0.56f};
// The words: the title over the eggs, and under the panel what the back key does.
// The title stands over the panel, clear of the amount that rises from the opened egg.
constexpr float kTitleAbove = 32.f; // points over the panel
constexpr float kKeepBelow = 24.f;  // points under the panel
constexpr float kTitleSize = 34.f;
constexpr float kKeepSize = 20.f;
constexpr float kWordsRoom = 0.9f; // of the panel's width
constexpr plume::Color4B kTitleColor{249, 198, 65, 255};
constexpr plume::Color4B kTitleOutline{120, 50, 8, 255};
constexpr plume::Color4B kKeepColor{255, 255, 255, 255};
constexpr plume::Color4B kKeepOutline{24, 36, 74, 255};
constexpr const char* kPickText = "egg_title";
constexpr const char* kCollectText = "egg_collect";
constexpr const char* kKeepText = "egg_keep";
constexpr float kEggsRise = 0.13f; // of the panel's height
constexpr int kChosenEggZ = 1000;
constexpr float kHammerScale = 0.7f;
constexpr plume::Vec2 kHammerPlace{0.4f, 0.5f}; // of the egg's picture
constexpr float kHammerRaised = 45.f;
constexpr float kHammerDown = -45.f;
constexpr float kHammerSwingSeconds = 0.3f;
constexpr float kHammerFadeSeconds = 0.5f;

std::string textOf(const char* key) {
    return KTTextManager::getInstance()->getStringByName(key);
}

// Searches only the scene's direct children, which is enough because showEggLayer() adds the layer
// there. The match is by type, so no tag or name has to be kept in step.
GoldenEggsLayer* openLayerIn(plume::Scene& scene) {
    for (const auto& child : scene.getChildren()) {
        if (auto* layer = dynamic_cast<GoldenEggsLayer*>(child.get())) {
            return layer;
        }
    }
    return nullptr;
}

} // namespace

// The checks come before the layer is built, so a refused call loads no sheet. No egg is spent on
// any path here; that is left to pay(). With no running scene the answer is null as well.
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

// Loading here, ahead of init(), has the sheet in place before an egg or the hammer is made. The
// destructor's removal pairs with it even when init() returns false.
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
    if (plume::LayerColor* dim = plume::LayerColor::create(kDimColor)) {
        addChild(dim, -1);
    }
    _panel->setPosition(kPanelCentre.x * win.width - panelSize.width / 2.f,
                        kPanelCentre.y * win.height - panelSize.height / 2.f);
    addChild(_panel);
    _title = KTLabelUtils::createLabelWithSizeColorAndOutline(textOf(kPickText), kTitleSize, kTitleColor, 2,
                                                              kTitleOutline);
    if (_title) {
        _title->setPosition(panelSize.width / 2.f, panelSize.height + kTitleAbove);
        fitLabelToWidth(*_title, kWordsRoom * panelSize.width);
        _panel->addChild(_title, kChosenEggZ + 1);
    }
    _keepWords = KTLabelUtils::createLabelWithSizeColorAndOutline(textOf(kKeepText), kKeepSize, kKeepColor, 2,
                                                                  kKeepOutline);
    if (_keepWords) {
        _keepWords->setPosition(panelSize.width / 2.f, -kKeepBelow);
        fitLabelToWidth(*_keepWords, kWordsRoom * panelSize.width);
        _panel->addChild(_keepWords);
    }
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
                // From the strike on the back key no longer closes the screen.
                if (_keepWords) {
                    _keepWords->setVisible(false);
                }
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
    // The hammer is a child of the egg, so the egg is lifted above its neighbours to keep the
    // hammer from being drawn under them.
    _panel->reorderChild(_chosenEgg, kChosenEggZ);
    _chosenEgg->stopAct();
    plume::Sprite* hammer = plume::Sprite::createWithSpriteFrameName(kHammerFrame);
    if (!hammer) {
        waveEndCallback(); // the egg opens without the swing
        return;
    }
    const plume::Size egg = _chosenEgg->getEggSize();
    // The anchor at the middle of the lower edge makes the hammer turn about that point, through
    // 90 degrees from 45 to -45.
    hammer->setAnchorPoint({0.5f, 0.f});
    hammer->setScale(kHammerScale);
    hammer->setPosition(kHammerPlace.x * egg.width, kHammerPlace.y * egg.height);
    hammer->setRotation(kHammerRaised);
    _chosenEgg->addChild(hammer);
    // The call-back sits between swing and fade, so the egg starts to open as the hammer lands,
    // not half a second later.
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
    showTitle(kCollectText);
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

void GoldenEggsLayer::showTitle(const char* textKey) {
    if (_title) {
        _title->setScale(1.f);
        _title->setString(textOf(textKey));
        fitLabelToWidth(*_title, kWordsRoom * _panel->getContentSize().width);
    }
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
