// PauseLayer.h -- the panel that the field's pause button opens: the music and sound switches, the
// way back to the main menu, and continue.
//
// The hunt goes on under it; it only keeps touches from reaching the field. Each opening offers an
// interstitial advertisement.
#pragma once

#include "toolkit/SoundSwitchPanel.h"

namespace plume {
class MenuItem;
}

class PauseLayer : public SoundSwitchPanel {
  public:
    static PauseLayer* create();

    void onMainMenu(plume::Ref* sender);
    void onContinue(plume::Ref* sender);
    plume::MenuItem* getContinueButton() const { return _continue; }

  protected:
    PauseLayer() = default;

  private:
    bool init() override;
    plume::MenuItem* addButton(const char* textKey, float x, void (PauseLayer::*handler)(plume::Ref*));

    plume::MenuItem* _continue = nullptr; // a child, held by the child list
};
