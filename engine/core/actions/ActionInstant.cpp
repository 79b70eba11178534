/*
 * Makes step() carry out the whole action with update(1); starting it again clears the done state.
 */
#include "engine/core/actions/ActionInstant.h"

namespace plume {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    _done = true;
    update(1.f);
}

} // namespace plume
