// TutorialsScene.h -- the tutorial's scene: the tutorial, HUD, two bird, two cannon and the
// lightning sheets, the field music, TutorialsLayer.
#pragma once

#include "toolkit/KTBaseScene.h"

class TutorialsScene : public KTBaseScene {
  public:
    static TutorialsScene* create();
    bool init() override;
    void onEnter() override;

  protected:
    TutorialsScene();
};
