/*
 * Carries out the effects on the node: each is a single call that keeps no state between runs, and
 * a flip reads the node's visibility when it is applied.
 */
#include "engine/core/actions/InstantActions.h"

#include "engine/core/scene/Node.h"

namespace plume {

void changeVisibility(Node& node, VisibilityChange change) {
    switch (change) {
    case VisibilityChange::SHOW:
        node.setVisible(true);
        break;
    case VisibilityChange::HIDE:
        node.setVisible(false);
        break;
    case VisibilityChange::TOGGLE:
        node.setVisible(!node.isVisible());
        break;
    }
}

void PlaceEffect::apply(Node& node) const {
    node.setPosition(position);
}

void RemoveSelfEffect::apply(Node& node) const {
    node.removeFromParentAndCleanup(cleanup);
}

} // namespace plume
