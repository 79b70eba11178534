/*
 * Finds a node's percentage interface with a run-time cast; the null it gives otherwise makes
 * PropertyEffect skip its get and set.
 */
#include "engine/core/actions/ProgressActions.h"

#include "engine/core/base/Log.h"
#include "engine/core/scene/Node.h"

namespace plume {

ProgressTarget* PercentageProperty::bind(Node* node, const char* action) {
    auto* target = dynamic_cast<ProgressTarget*>(node);
    if (!target) {
        log("%s: the node has no percentage to drive; nothing happens", action);
    }
    return target;
}

} // namespace plume
