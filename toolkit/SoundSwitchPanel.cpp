/*
 * Builds a panel with two toggles and keeps them in step with the sound engine in both directions.
 * A press runs the toggle's handler, which sets the engine and saves; a change in the engine comes
 * back through soundSwitchesChanged, which sets the toggles. The panel is a watcher only between
 * onEnter and onExit. A subclass calls initWithRows first, since the panel, the menu and the
 * toggles are null until then.
 */
#include "toolkit/SoundSwitchPanel.h"

#include "engine/core/app/Director.h"
#include "engine/core/base/Log.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/MenuItemToggle.h"
#include "engine/core/scene/Sprite.h"
#include "toolkit/KTButtonUtils.h"
#include "toolkit/KTLabelUtils.h"
#include "toolkit/KTTextManager.h"

namespace {

constexpr const char* kSoundIn = "sound/effect_button_in.mp3";
constexpr plume::Color4B kRowTextColor{223, 248, 255, 255};
constexpr plume::Color4B kRowTextOutline{0, 3, 55, 255};
// Fractions of the panel's width, so a row keeps its proportions on a picture of another size: on
// a panel 500 wide the label stands at 100 and the switch at 300.
constexpr float kLabelX = 0.2f;
constexpr float kSwitchX = 0.6f;
// The panel opens a little larger than it is built.
constexpr float kOpenScale = 1.1f;

// These indexes follow the order in which addRow hands the two looks to the toggle; change one and
// the other must change too.
constexpr unsigned kOnLook = 0;
constexpr unsigned kOffLook = 1;

// One look of a switch: its plate with the word at `x` (a fraction of the plate's width).
plume::MenuItem* switchLook(const char* wordImage, float x) {
    plume::Sprite* plate = plume::Sprite::createWithSpriteFrameName("switch_bg.png");
    if (plate == nullptr) {
        return nullptr;
    }
    const std::string word = KTTextManager::getInstance()->getLocalImg(wordImage);
    // A missing word picture leaves the plate blank but usable, while a missing plate gives no
    // look at all.
    if (plume::Sprite* shown = plume::Sprite::createWithSpriteFrameName(word)) {
        const plume::Size size = plate->getContentSize();
        shown->setPosition(size.width * x, size.height * 0.5f);
        plate->addChild(shown);
    }
    return plume::MenuItemSprite::create(plate, nullptr, {});
}

// A switch answers with the look it now shows; anything else counts as "on".
bool isOn(plume::Ref* toggle) {
    auto* shown = dynamic_cast<plume::MenuItemToggle*>(toggle);
    return shown == nullptr || shown->getSelectedIndex() != kOffLook;
}

} // namespace

bool SoundSwitchPanel::initWithRows(float musicY, float soundY) {
    if (!KTExitableLayer::init()) {
        return false;
    }
    // The one picture the panel cannot do without: the rows and the close button are placed by its
    // size and added under it.
    _panel = plume::Sprite::createWithSpriteFrameName("pause_panel.png");
    if (_panel == nullptr) {
        plume::log("the sound panel has no picture; it does not open");
        return false;
    }
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    _panel->setPosition(win.width * 0.5f, win.height * 0.5f);
    addChild(_panel);

    // Placed at the panel's origin, so items can be positioned by fractions of the panel's size.
    _menu = plume::Menu::create();
    _menu->setPosition(0.f, 0.f);
    _panel->addChild(_menu);

    const KTSoundEngine* sound = KTSoundEngine::getInstance();
    // The rows come after the panel and the menu, because addRow uses both without a null check.
    addRow("str_music", musicY, sound->isBGMEnable(), _musicSwitch, &SoundSwitchPanel::onBgMusic);
    addRow("str_sound", soundY, sound->isEffectEnable(), _soundSwitch, &SoundSwitchPanel::onSoundEffect);

    const plume::Size box = _panel->getContentSize();
    if (plume::MenuItemSprite* close =
            KTButtonUtils::createIconBtn("btn_close_nor.png", "btn_close_dow.png", "",
                                         [this](plume::Ref* sender) { onCloseCallback(sender); })) {
        close->setPosition(box.width * 0.97f, box.height * 0.95f);
        _menu->addChild(close);
    }

    popIn(kOpenScale);
    return true;
}

// Fills the caller's field through the `toggle` reference, which is null afterwards if the toggle
// could not be made. A missing label does not stop the switch. With y 0.5 on a panel 400 high,
// both stand at 200.
void SoundSwitchPanel::addRow(const char* textKey, float y, bool on, plume::MenuItemToggle*& toggle,
                              void (SoundSwitchPanel::*handler)(plume::Ref*)) {
    const plume::Size box = _panel->getContentSize();
    if (plume::Label* label = KTLabelUtils::createLabelWithSizeColorAndOutline(
            KTTextManager::getInstance()->getStringByName(textKey), 30.f, kRowTextColor, 2,
            kRowTextOutline)) {
        label->setPosition(box.width * kLabelX, box.height * y);
        _panel->addChild(label);
    }
    // The handler is called through a member pointer to a virtual method, so a subclass's override
    // of onBgMusic or onSoundEffect is what runs.
    toggle = plume::MenuItemToggle::createWithCallback(
        [this, handler](plume::Ref* sender) { (this->*handler)(sender); }, switchLook("switch_on.png", 0.26f),
        switchLook("switch_off.png", 0.74f));
    if (toggle == nullptr) {
        return;
    }
    toggle->setSelectedIndex(on ? kOnLook : kOffLook);
    toggle->setPosition(box.width * kSwitchX, box.height * y);
    _menu->addChild(toggle);
}

void SoundSwitchPanel::onEnter() {
    KTExitableLayer::onEnter();
    KTSoundEngine::addSwitchWatcher(this);
    // A switch may have changed between building and showing.
    soundSwitchesChanged();
}

void SoundSwitchPanel::onExit() {
    // Undoes onEnter in reverse order, so the panel stops watching before the base class takes it
    // off the stage.
    KTSoundEngine::removeSwitchWatcher(this);
    KTExitableLayer::onExit();
}

void SoundSwitchPanel::soundSwitchesChanged() {
    const KTSoundEngine* sound = KTSoundEngine::getInstance();
    // A switch is null when its row could not be built. Both are set on every call, as the notice
    // does not say which one changed.
    if (_musicSwitch) {
        _musicSwitch->setSelectedIndex(sound->isBGMEnable() ? kOnLook : kOffLook);
    }
    if (_soundSwitch) {
        _soundSwitch->setSelectedIndex(sound->isEffectEnable() ? kOnLook : kOffLook);
    }
}

void SoundSwitchPanel::onBgMusic(plume::Ref* toggle) {
    KTSoundEngine* sound = KTSoundEngine::getInstance();
    sound->playEffect(kSoundIn);
    sound->setBGMEnable(isOn(toggle));
    // Both switches are kept as soon as they change, whatever the sound engine stores by itself.
    sound->saveData();
}

void SoundSwitchPanel::onSoundEffect(plume::Ref* toggle) {
    KTSoundEngine* sound = KTSoundEngine::getInstance();
    // Played before the new setting is applied, so the engine handles this sound under the old
    // one.
    sound->playEffect(kSoundIn);
    sound->setEffectEnable(isOn(toggle));
    sound->saveData();
}

void SoundSwitchPanel::onCloseCallback(plume::Ref*) {
    closeWithSound();
}
