// RoomSelectScene.h -- the map selection's scene: its sheet, the menu music, RoomSelectLayer.
#pragma once

#include "toolkit/KTBaseScene.h"

class RoomSelectScene : public KTBaseScene {
  public:
    static RoomSelectScene* create();
    bool init() override;
    void onEnter() override;

  protected:
    RoomSelectScene();
};
