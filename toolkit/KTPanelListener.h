// KTPanelListener.h -- the touch and back-key listeners of every panel laid over another screen
// (overlays, prompts, the waiting curtain, the egg screen).
//
// The panel claims the touches its began handler accepts and swallows them, so the screen below
// never sees them. It listens with its own scene-graph priority: a child of the panel with its own
// listener (a menu of buttons) is drawn on top and so is offered the touch first, and a panel laid
// over another panel is asked before the one below. Like every node listener it is called only
// while the panel is on the stage and dies with the panel.
//
// The back key goes the same way: the topmost panel takes it and it reaches nothing below, so a
// message box over the store closes the message and leaves the store (and the pause panel under
// it) alone. The panel's back handler does what its close button would; a panel without one keeps
// the key (the purchase curtain, the egg screen while it pays).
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
    using BackHandler = std::function<void()>;

    // Registers the listeners for the panel; an empty began handler claims every touch, an empty
    // back handler keeps the back key without acting on it.
    static void attach(plume::Node* panel, BeganHandler onBegan = {}, BackHandler onBack = {});
};
