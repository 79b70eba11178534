// ActionManager.h -- steps every running action once per frame, grouped by target node.
//
// Node::runAction and friends are the usual way in. A target's actions step in the order they were
// started; an action that is done is stopped and dropped. While its actions step, the target is kept
// alive, so a call-back that removes or releases its node is safe. Actions added during the frame's
// update first step on the next frame. Removing an action does not call its stop(): only completion
// does.
//
// Paused targets (nodes off the stage, or paused by the game) keep their actions without stepping
// them. The manager never retains targets otherwise: a node's destructor removes its actions.
#pragma once

#include "engine/core/actions/Action.h"
#include "engine/core/base/Ref.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace plume {

class Node;

class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target`. An action already running elsewhere is refused with a log line.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActionsByTag(const Node* target, int tag) const;
    std::size_t getTargetCount() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

  private:
    struct Entry;
    Entry* find(const Node* target) const;
    void removeAt(Entry& entry, std::size_t index);
    void dropEntry(const Node* target);
    void sweep();

    std::unordered_map<const Node*, std::unique_ptr<Entry>> _byTarget;
    // Targets in the order they got their first action; dropped entries wait in _dropped until the
    // update that may be walking them has finished.
    std::vector<Entry*> _order;
    std::vector<std::unique_ptr<Entry>> _dropped;
    std::uint64_t _frameSerial = 0;
    bool _updating = false;
    bool _needsSweep = false;
};

} // namespace plume
