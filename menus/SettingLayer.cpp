#include "menus/SettingLayer.h"

#include "data/GameData.h"
#include "toolkit/KTSoundEngine.h"

namespace {
constexpr float kMusicRow = 0.6f;
constexpr float kSoundRow = 0.4f;
} // namespace

SettingLayer* SettingLayer::create() {
    return plume::createWith<SettingLayer>(&SettingLayer::init);
}

bool SettingLayer::init() {
    return initWithRows(kMusicRow, kSoundRow);
}

void SettingLayer::onQuit() {
    // A second back key while the panel shrinks would sound the close twice.
    if (quitting) {
        return;
    }
    KTSoundEngine::getInstance()->playEffect("sound/effect_button_out.wav");
    KTExitableLayer::onQuit();
}

void SettingLayer::onExit() {
    SoundSwitchPanel::onExit();
    // Told when the panel has gone by its own closing, while the menu is still the running screen;
    // a panel torn down with its scene tells no one, as the next screen reads the data afresh.
    if (quitting) {
        GameData::shareData()->dataChanged();
    }
}
