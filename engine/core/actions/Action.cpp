/*
 * Gives the base behaviour: done from the start, updates ignored, and only the original target
 * remembered after stop().
 */
#include "engine/core/actions/Action.h"

namespace plume {

bool Action::isDone() const {
    return true;
}

void Action::startWithTarget(Node* target) {
    _originalTarget = _target = target;
}

void Action::stop() {
    _target = nullptr;
}

void Action::update(float) {}

} // namespace plume
