// GameFlow.h -- what the screens ask of the application above them: to switch scenes, to remember
// where the way back leads, and to lay the purchase curtain over the running scene.
//
// The screens know no scene class: GameLogic (app/) builds them all and is the flow the game runs
// on, installed when it is first asked for. Until then, and in programs without scenes, the
// installed flow only writes a log line.
#pragma once

#include "toolkit/SceneId.h"

class GameFlow {
  public:
    virtual ~GameFlow() = default;

    virtual void gotoSceneById(SCENE_ID id) = 0;
    virtual void setOriginSceneId(SCENE_ID id) = 0;
    virtual void backToOriginScene() = 0;
    // The scene last switched to; a switch that failed leaves it as it was, so a screen can tell
    // that it is still the one on show.
    virtual SCENE_ID getCurrentSceneId() const = 0;
    // The curtain while a gold pack is being bought.
    virtual void showPurchaseWaiting() = 0;

    // The installed flow; the logging one unless the application installed its own.
    static GameFlow& get();
    // Installs a flow (not owned); nullptr restores the logging one.
    static void install(GameFlow* flow);
};
