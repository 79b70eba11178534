// ScreenView.h -- the screen as a player reads it, for everything that plays the game through its
// touches: the controls of both programs (host/HostControls, host/HoldToFire), the autoplayer and
// the random-input test player. What is shown, where it stands on the window, which buttons are lit
// and what they say; and on the hunting field, whether it is open, where open sky is and where the
// bar shows its buttons.
//
// The field is open when the running scene is the game scene with its bars in place and nothing laid
// over it (a prompt, a panel, the waiting curtain, the golden eggs) and the weapon fan closed. Open
// sky is a point of an open field above the cannon's top and off every lit button, where a tap is a
// shot. The bar's buttons and the cannon are found where the bar shows them (hud/BarPlaces.h), so a
// key can press them exactly where a click would, and so is the open pause panel's continue button.
// The topmost panel is the panel drawn last (a prompt, an overlay panel, a detail panel inside one,
// the waiting curtain, the golden eggs): what a tap anywhere on the screen reaches first.
//
// Does not: change anything, or read the player's data.
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/scene/Scene.h"

#include <optional>
#include <string>
#include <vector>

namespace plume {
class MenuItem;
class ScrollView;
} // namespace plume

class GameScene;

namespace plumewing::screen {

// The running scene, or null between scenes.
plume::Scene* running();
// Visible together with every parent, and not shrunk away.
bool isShown(const plume::Node& node);
// Where the node's anchor stands on the window.
plume::Vec2 placeOf(const plume::Node& node);
// The enabled, shown buttons under `root`, in the order of the scene graph.
std::vector<plume::MenuItem*> litButtons(plume::Node& root);
// The lit button under `root` whose caption reads `caption`, or null.
plume::MenuItem* buttonReading(plume::Node& root, const std::string& caption);
// The lit button under `root` nearest the top right corner (where a panel keeps its close button).
plume::MenuItem* closeButton(plume::Node& root, const plume::MenuItem* besides = nullptr);
// Whether a shown label under `root` contains `words`.
bool showsText(plume::Node& root, const std::string& words);
// The text a key shows in the current language, as the player reads it.
std::string textOf(const char* key);
// The first child of the running scene of type T, shown, or null.
template <typename T> T* overlay() {
    plume::Scene* scene = running();
    if (!scene) {
        return nullptr;
    }
    for (const auto& child : scene->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child.get()); found && isShown(*found)) {
            return found;
        }
    }
    return nullptr;
}

// The scrolling list of the topmost panel (the store's cards, the achievements), or null when that
// panel has none, is closing, or nothing is laid over the screen.
plume::ScrollView* topmostList();

enum class BarButton { BetUp, BetDown, Pause };

// The running game scene when the player can hunt on it now, else null.
GameScene* openField();
bool isOpenSky(plume::Vec2 point);
// Where to press the bar's button, or nothing when the field is not open or the button is not lit.
std::optional<plume::Vec2> barButton(BarButton which);
// Where to press the cannon (it opens and closes the weapon fan), or nothing when the bar is not
// in place or something lies over it.
std::optional<plume::Vec2> cannon();
// Where to press the continue button of the pause panel open over the game scene, or nothing
// when no pause panel is open or it is already closing.
std::optional<plume::Vec2> pauseContinue();

} // namespace plumewing::screen
