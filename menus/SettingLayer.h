// SettingLayer.h -- the settings panel of the main menu: the same music and sound switches as the
// pause panel, on the same panel, and nothing else.
//
// When it has closed, every listener of the player's data is told, so the screens under it redraw
// with the settings as they were left.
#pragma once

#include "toolkit/SoundSwitchPanel.h"

class SettingLayer : public SoundSwitchPanel {
  public:
    static SettingLayer* create();

    // The main menu's back key comes here: the close sound, then the closing. Once only.
    void onQuit() override;
    void onExit() override;

  protected:
    SettingLayer() = default;

  private:
    bool init() override;
};
