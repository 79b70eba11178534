// EventDispatcher.h -- hands touches and keys from the backend to the listeners, in priority order.
//
// Order of asking: fixed priorities below zero (lowest first), then scene-graph listeners from the
// node drawn on top to the node drawn first (listeners of one node in the order they were added),
// then fixed priorities above zero. Only listeners that are enabled, and for scene-graph ones whose
// node is on the stage and not paused, are asked.
//
// Adding or removing listeners (or nodes) from inside a listener is safe: each dispatch works on the
// list as it was when it started; a listener removed meanwhile is not called again, one added
// meanwhile hears the next event. The node of a scene-graph listener stays alive while it is called.
//
// Backends feed it with dispatchTouches (design points, by touch id) and dispatchKey. A touch that
// moves or ends without having begun is logged and ignored; a touch id that begins again while
// still down first cancels the old touch.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/base/Types.h"
#include "engine/core/input/Event.h"
#include "engine/core/input/EventListener.h"
#include "engine/core/input/Touch.h"

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace plume {

class EventListenerTouchAllAtOnce;
class EventListenerTouchOneByOne;
class Node;

struct TouchPoint {
    int id = 0;
    Vec2 location; // design points
};

class EventDispatcher {
  public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // priority must not be 0 (that is the scene graph's place).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeAllEventListeners();

    // Node::pause / resume use these; a paused node's listeners are skipped.
    void pauseEventListenersForTarget(const Node* node);
    void resumeEventListenersForTarget(const Node* node);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    std::size_t listenerCount() const { return _listeners.size(); }

    // Backend entry points.
    void dispatchTouches(TouchPhase phase, std::span<const TouchPoint> points);
    void dispatchKey(EventKeyboard::KeyCode code, bool pressed);
    // Ends every touch still down with a cancel (the window lost focus, a scene switch).
    void cancelAllTouches();
    std::size_t activeTouchCount() const { return _activeTouches.size(); }
    // Whether the touch with this id is down (between its began and its end or cancel), and whether
    // a one-by-one listener (a button, a panel) claimed it at its start.
    bool isTouchDown(int id) const { return _activeTouches.count(id) != 0; }
    bool isTouchClaimed(int id) const;

  private:
    bool registerListener(EventListener* listener);
    void unregister(EventListener* listener);
    bool isAvailable(const EventListener& listener) const;
    // Listeners of one family (touch or keyboard) in the order they are asked.
    void collectInOrder(std::vector<RefPtr<EventListener>>& out, bool keyboard) const;
    void collectNodesInDrawOrder(const Node* node, std::vector<const Node*>& out) const;
    void dispatchTouchEvent(EventTouch& event);
    // The two ways a touch listener hears an event (their rules are stated at their definitions).
    void offerOneByOne(EventListenerTouchOneByOne& one, EventTouch& event, std::vector<Touch*>& remaining,
                       bool touchesStayDown);
    bool deliverOne(EventListenerTouchOneByOne& one, Touch* touch, EventTouch& event);
    void offerAllAtOnce(EventListenerTouchAllAtOnce& all, EventTouch& event,
                        const std::vector<Touch*>& remaining);
    // Still between its began and its end or cancel.
    bool isDown(const Touch* touch) const;
    void forgetTouch(const Touch* touch);

    std::vector<RefPtr<EventListener>> _listeners; // every registered listener, in order of arrival
    std::unordered_map<const Node*, std::vector<EventListener*>> _byNode;
    std::unordered_map<int, RefPtr<Touch>> _activeTouches;
    bool _enabled = true;
};

} // namespace plume
