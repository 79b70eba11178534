/*
 * Files running actions under their target in an Entry, which _byTarget owns and _order lists by
 * raw pointer for stepping. addAction fills the entries and update walks them by index. Outside an
 * update, removals tidy the lists at once; during one they leave nulled slots and parked entries,
 * so that indexes and Entry pointers stay usable until sweep clears up after the walk.
 */
#include "engine/core/app/ActionManager.h"

#include "engine/core/base/Log.h"
#include "engine/core/scene/Node.h"

#include <algorithm>

namespace plume {

struct ActionManager::Entry {
    Node* target = nullptr;
    // Slots of actions removed during an update are nulled and compacted afterwards.
    std::vector<RefPtr<Action>> actions;
    bool paused = false;
    // Set once the entry has left _byTarget; _order may still point at it until the next sweep.
    bool dropped = false;
    bool hasHoles = false;
};

ActionManager::ActionManager() {
    _order.reserve(256);
}

ActionManager::~ActionManager() = default;

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second.get();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: action without target ignored");
        return;
    }
    if (action->_inManager) {
        log("ActionManager: this action is already running (run a clone() instead); ignored");
        return;
    }
    Entry* entry = find(target);
    if (!entry) {
        auto fresh = std::make_unique<Entry>();
        fresh->target = target;
        // The paused argument counts only for a new entry; a target that already has one keeps its
        // present state.
        fresh->paused = paused;
        entry = fresh.get();
        _byTarget.emplace(target, std::move(fresh));
        _order.push_back(entry);
    }
    entry->actions.emplace_back(action);
    action->_inManager = true;
    // The serial is at least 1 during an update, so 0 marks an action that may step in the next
    // update without being skipped.
    action->_addedDuringUpdate = _updating ? _frameSerial : 0;
    // Comes last, when the action is already filed and marked, so a lookup or removal made from
    // inside it finds the action.
    action->startWithTarget(target);
}

void ActionManager::removeAt(Entry& entry, std::size_t index) {
    Action* action = entry.actions[index].get();
    // Cleared first, so the action can be added again and update will not call stop() on it.
    action->_inManager = false;
    // Erasing here would shift later actions under the index update is using, and one of them
    // would miss its step.
    if (_updating) {
        entry.actions[index] = nullptr;
        entry.hasHoles = true;
        _needsSweep = true;
        return;
    }
    entry.actions.erase(entry.actions.begin() + static_cast<std::ptrdiff_t>(index));
    if (entry.actions.empty()) {
        dropEntry(entry.target);
    }
}

void ActionManager::dropEntry(const Node* target) {
    auto it = _byTarget.find(target);
    if (it == _byTarget.end()) {
        return;
    }
    std::unique_ptr<Entry> entry = std::move(it->second);
    _byTarget.erase(it);
    // Tells an update that holds this entry to leave it; a new action for the same target gets a
    // fresh entry at the end of _order.
    entry->dropped = true;
    // Releasing may destroy actions; move them out first so that the entry is consistent meanwhile.
    std::vector<RefPtr<Action>> actions;
    actions.swap(entry->actions);
    for (auto& action : actions) {
        if (action) {
            action->_inManager = false;
        }
    }
    // Parking the entry keeps the raw pointers in _order, and the one update may be holding, valid
    // until sweep.
    _dropped.push_back(std::move(entry));
    _needsSweep = true;
    if (!_updating) {
        sweep();
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->_inManager) {
        return;
    }
    Entry* entry = find(action->getOriginalTarget());
    if (!entry) {
        return;
    }
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i].get() == action) {
            removeAt(*entry, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Entry* entry = find(target);
    if (!entry) {
        return;
    }
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            removeAt(*entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    Entry* entry = find(target);
    if (!entry) {
        return;
    }
    // Runs backwards because outside an update removeAt erases the slot and shifts those after it.
    for (std::size_t i = entry->actions.size(); i-- > 0;) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            removeAt(*entry, i);
            // Removing the last action outside an update also frees the entry, so it is looked up
            // again before its list is touched.
            if (find(target) != entry) {
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    dropEntry(target);
}

void ActionManager::removeAllActions() {
    // The keys are copied first because dropEntry erases from _byTarget, which would upset a walk
    // over it.
    std::vector<const Node*> targets;
    targets.reserve(_byTarget.size());
    for (auto& [target, entry] : _byTarget) {
        targets.push_back(target);
    }
    for (const Node* target : targets) {
        dropEntry(target);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Entry* entry = find(target)) {
        for (auto& action : entry->actions) {
            if (action && action->getTag() == tag) {
                return action.get();
            }
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    if (!entry) {
        return 0;
    }
    // Counts the filled slots, since the list's size includes holes while an update runs.
    return static_cast<std::size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(),
                      [](const RefPtr<Action>& a) { return static_cast<bool>(a); }));
}

std::size_t ActionManager::getNumberOfRunningActionsByTag(const Node* target, int tag) const {
    Entry* entry = find(target);
    if (!entry) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(),
                      [tag](const RefPtr<Action>& a) { return a && a->getTag() == tag; }));
}

std::size_t ActionManager::getTargetCount() const {
    // Includes targets whose actions were all removed one by one during the current update, until
    // the sweep.
    return _byTarget.size();
}

void ActionManager::pauseTarget(const Node* target) {
    // A target without actions has no entry to hold the flag, so pausing it does nothing.
    if (Entry* entry = find(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(const Node* target) {
    if (Entry* entry = find(target)) {
        entry->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    // A call from inside a step returns at once; a nested walk would step actions twice and sweep
    // entries the outer one still uses.
    if (_updating) {
        return;
    }
    ++_frameSerial;
    _updating = true;
    // Indexes, not iterators: actions and targets may be added while stepping.
    for (std::size_t i = 0; i < _order.size(); ++i) {
        Entry* entry = _order[i];
        if (entry->dropped || entry->paused) {
            continue;
        }
        // Held until this target's steps end; if that release destroys the node, its entry is
        // dropped with _updating still true, so it is only parked.
        RefPtr<Node> keepTarget(entry->target);
        for (std::size_t k = 0; k < entry->actions.size(); ++k) {
            Action* action = entry->actions[k].get();
            if (!action || action->_addedDuringUpdate == _frameSerial) {
                continue;
            }
            // The step may empty this action's own slot, which could otherwise destroy it while
            // its code runs.
            RefPtr<Action> keepAction(action);
            action->step(dt);
            if (entry->dropped) {
                break;
            }
            // An action removed during its own step is no longer in the manager, so it gets no
            // stop().
            if (action->_inManager && action->isDone()) {
                action->stop();
                // stop() may itself remove the action or drop the target, so the slot is checked
                // again before it is emptied.
                if (!entry->dropped && k < entry->actions.size() && entry->actions[k].get() == action) {
                    removeAt(*entry, k);
                }
            }
            // A pause made by one action takes effect before the target's next action steps.
            if (entry->dropped || entry->paused) {
                break;
            }
        }
    }
    _updating = false;
    if (_needsSweep) {
        sweep();
    }
}

void ActionManager::sweep() {
    _needsSweep = false;
    for (Entry* entry : _order) {
        if (entry->dropped || !entry->hasHoles) {
            continue;
        }
        entry->hasHoles = false;
        std::erase_if(entry->actions, [](const RefPtr<Action>& a) { return !a; });
    }
    // Entries left without actions go too, so that idle nodes cost nothing per frame.
    for (Entry* entry : _order) {
        if (!entry->dropped && entry->actions.empty()) {
            auto it = _byTarget.find(entry->target);
            // Ownership moves to _dropped because _order still points at the entry, and both the
            // flag below and the erase after the loop use it.
            _dropped.push_back(std::move(it->second));
            _byTarget.erase(it);
            entry->dropped = true;
        }
    }
    std::erase_if(_order, [](const Entry* e) { return e->dropped; });
    // Frees the entries only after _order has let go of them; the other way round, the filter
    // would read freed memory.
    _dropped.clear();
}

} // namespace plume
