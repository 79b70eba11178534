// KTPanelListener.h -- the touch listener of every panel laid over another screen (overlays, prompts,
// the waiting curtain).
//
// The panel claims the touches its began handler accepts and swallows them, so the screen below
// never sees them. It listens with its own scene-graph priority: a child of the panel with its own
// listener (a menu of buttons) is drawn on top and so is offered the touch first, and a panel laid
// over another panel is asked before the one below. Like every node listener it is called only
// while the panel is on the stage and dies with the panel.
#pragma once

#include <functional>

namespace plume {
class Event;
class Node;
class Touch;
} // namespace plume

class KTPanelListener {
  public:
    using BeganHandler = std::function<bool(plume::Touch*, plume::Event*)>;

    // Registers the listener for the panel; an empty handler claims every touch.
    static void attach(plume::Node* panel, BeganHandler onBegan = {});
};
