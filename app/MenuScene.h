// MenuScene.h -- the main menu's scene: the common and menu sheets, the menu music, MenuLayer.
//
// The common sheet is kept: once the first menu has been built it stays loaded for the life of the
// process (every screen draws from it).
#pragma once

#include "toolkit/KTBaseScene.h"

class MenuScene : public KTBaseScene {
  public:
    static MenuScene* create();
    bool init() override;
    void onEnter() override;

  protected:
    MenuScene();
};
