#include "menus/SettingLayer.h"

#include "data/GameData.h"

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
    // The back key closes the settings with the close button's sound.
    closeWithSound();
}

void SettingLayer::onExit() {
    SoundSwitchPanel::onExit();
    // Told when the panel has gone by its own closing, while the menu is still the running screen;
    // a panel torn down with its scene tells no one, as the next screen reads the data afresh.
    if (quitting) {
        GameData::shareData()->dataChanged();
    }
}
