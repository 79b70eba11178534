// EventListener.h -- the base of touch and keyboard listeners.
//
// A listener is registered with the EventDispatcher either for a node (scene-graph priority: it is
// asked only while the node is on the stage and not paused, and the node drawn on top is asked
// first) or with a fixed priority (negative numbers before every scene-graph listener, positive
// after; lower first). The dispatcher holds one reference; a node's listeners are removed when the
// node is destroyed. A disabled listener is skipped.
#pragma once

#include "engine/core/base/Ref.h"

namespace plume {

class Node;

class EventListener : public Ref {
  public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD };

    Type getType() const { return _type; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isRegistered() const { return _registered; }
    // The node of a scene-graph listener; null for fixed-priority ones.
    Node* getSceneGraphNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }

  protected:
    explicit EventListener(Type type) : _type(type) {}

  private:
    friend class EventDispatcher;
    Type _type;
    bool _enabled = true;
    bool _registered = false;
    bool _paused = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
};

} // namespace plume
