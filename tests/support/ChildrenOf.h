// ChildrenOf.h -- the direct children of a node that are of one kind, in the order they were added,
// for tests that look at what a screen or the field has put up (coins, prompts, effects, layers).
#pragma once

#include "engine/core/scene/Node.h"

#include <vector>

namespace plume::test {

// None for a null parent.
template <typename T> std::vector<T*> childrenOf(const Node* parent) {
    std::vector<T*> found;
    if (parent) {
        for (const auto& child : parent->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child.get())) {
                found.push_back(typed);
            }
        }
    }
    return found;
}

// The first such child, or null.
template <typename T> T* firstChildOf(const Node* parent) {
    const std::vector<T*> found = childrenOf<T>(parent);
    return found.empty() ? nullptr : found.front();
}

} // namespace plume::test
