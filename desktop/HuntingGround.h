// HuntingGround.h -- what the desktop's input layer can see of the hunting field, read from the
// scene graph as a player reads the screen.
//
// The field is open when the running scene is the game scene with its bars in place and nothing laid
// over it (a prompt, a panel, the waiting curtain, the golden eggs) and the weapon fan closed. Open
// sky is a point of an open field above the cannon's top and off every lit button, where a tap is a
// shot. The bar's buttons and the cannon are found where the bar shows them, so a key can press them
// exactly where a click would, and so is the open pause panel's continue button.
//
// Does not: change anything, or read the player's data.
#pragma once

#include "engine/core/base/Types.h"

#include <optional>

class GameScene;

namespace plumewing {

class HuntingGround {
  public:
    enum class BarButton { BetUp, BetDown, Pause };

    // The running game scene when the player can hunt on it now, else null.
    static GameScene* openField();
    static bool isOpenSky(plume::Vec2 point);
    // Where to press the bar's button, or nothing when the field is not open or the button is not lit.
    static std::optional<plume::Vec2> barButton(BarButton which);
    // Where to press the cannon (it opens and closes the weapon fan), or nothing when the bar is not
    // in place or something lies over it.
    static std::optional<plume::Vec2> cannon();
    // Where to press the continue button of the pause panel open over the game scene, or nothing
    // when no pause panel is open or it is already closing.
    static std::optional<plume::Vec2> pauseContinue();
};

} // namespace plumewing
