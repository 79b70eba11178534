/*
 * Climbs the parent chain, starting at the node itself, and returns the first one that
 * dynamic_cast accepts as a field.
 */
#include "field/FieldServices.h"

#include "engine/core/scene/Node.h"

FieldServices* FieldServices::of(plume::Node& node) {
    for (plume::Node* at = &node; at != nullptr; at = at->getParent()) {
        if (auto* field = dynamic_cast<FieldServices*>(at)) {
            return field;
        }
    }
    return nullptr;
}
