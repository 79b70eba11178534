// AutoplayScreen.h -- how the autoplayer reads a screen: what is shown, where it stands on the
// window, which buttons are lit and what they say. Only looks; never changes the scene graph.
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/scene/Scene.h"

#include <string>
#include <vector>

namespace plume {
class MenuItem;
} // namespace plume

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

} // namespace plumewing::screen
