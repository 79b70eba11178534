// SoundSwitchPanel.h -- the panel of music and sound switches that the pause panel and the settings
// share: the panel picture centred in the window, a label and a switch per row, the close button,
// and the pop-in to 110 %.
//
// A switch shows "on" as its first look (index 0) and "off" as its second (index 1), the words drawn
// in the player's language. Flipping one changes the sound engine at once and stores both switches,
// so a restart shows them as they were left. While on the stage the switches follow the sound
// engine, however it was changed (the desktop's mute key changes it under an open panel). The
// subclass adds its own buttons to menu().
#pragma once

#include "toolkit/KTExitableLayer.h"
#include "toolkit/KTSoundEngine.h"

namespace plume {
class Menu;
class MenuItemToggle;
class Sprite;
} // namespace plume

class SoundSwitchPanel : public KTExitableLayer, private KTSoundEngine::SwitchWatcher {
  public:
    virtual void onBgMusic(plume::Ref* toggle);
    virtual void onSoundEffect(plume::Ref* toggle);
    // Closes without the override's own sound, so the close sound plays once.
    virtual void onCloseCallback(plume::Ref* sender);

    plume::MenuItemToggle* getMusicSwitch() const { return _musicSwitch; }
    plume::MenuItemToggle* getSoundSwitch() const { return _soundSwitch; }
    plume::Sprite* getPanel() const { return _panel; }

    void onEnter() override;
    void onExit() override;

  protected:
    SoundSwitchPanel() = default;
    // Builds the panel with the music row at musicY and the sound row at soundY (fractions of the
    // panel's height) and starts the pop-in. False without the panel picture.
    bool initWithRows(float musicY, float soundY);
    plume::Menu* menu() const { return _menu; }

  private:
    void soundSwitchesChanged() override;
    void addRow(const char* textKey, float y, bool on, plume::MenuItemToggle*& toggle,
                void (SoundSwitchPanel::*handler)(plume::Ref*));

    plume::Sprite* _panel = nullptr; // children, held by the child list
    plume::Menu* _menu = nullptr;
    plume::MenuItemToggle* _musicSwitch = nullptr;
    plume::MenuItemToggle* _soundSwitch = nullptr;
};
