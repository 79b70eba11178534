/*
 * Keeps the registered input listeners and the touches now down, and turns raw backend input into
 * call-backs. The listener list holds the references in order of arrival, while the per-node map
 * holds plain pointers to the same objects, so adding and removing must keep the two in step. A
 * touch call first updates the active-touch map, then gathers the listeners into a snapshot and
 * offers them the event until it is stopped or no touch remains; a key takes a similar path
 * without claims. Call-backs may change this state, so it is checked again between calls.
 */
#include "engine/core/input/EventDispatcher.h"

#include "engine/core/app/Director.h"
#include "engine/core/base/Log.h"
#include "engine/core/input/EventListenerKeyboard.h"
#include "engine/core/input/EventListenerTouch.h"
#include "engine/core/scene/Node.h"
#include "engine/core/scene/Scene.h"

#include <algorithm>

namespace plume {

namespace {
bool isKeyboard(const EventListener& l) {
    return l.getType() == EventListener::Type::KEYBOARD;
}

const char* phaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return "began";
    case TouchPhase::Moved:
        return "moved";
    case TouchPhase::Ended:
        return "ended";
    case TouchPhase::Cancelled:
        return "cancelled";
    }
    return "?";
}
} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() = default;

// The flag sits on the listener itself, so adding it a second time is refused until it has been
// removed. On false nothing has changed, and the callers must leave the listener's fields alone.
bool EventDispatcher::registerListener(EventListener* listener) {
    if (!listener) {
        log("EventDispatcher: null listener ignored");
        return false;
    }
    if (listener->_registered) {
        log("EventDispatcher: listener is already registered (ignored)");
        return false;
    }
    listener->_registered = true;
    _listeners.emplace_back(listener);
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("EventDispatcher: scene-graph listener without a node ignored");
        return;
    }
    // Registration comes before the fields are written: a listener in use for node A and added
    // again for node B would otherwise point at B while its map entry stayed under A.
    if (!registerListener(listener)) {
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    // Pausing a node flips just the listeners it has at that moment, so one added to an already
    // paused node takes over the state here.
    listener->_paused = node->isPaused();
    _byNode[node].push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    // collectInOrder splits the fixed listeners at the first priority above zero, so a 0 would be
    // asked ahead of the scene graph, as if it were negative.
    if (priority == 0) {
        log("EventDispatcher: fixed priority 0 belongs to the scene graph; listener ignored");
        return;
    }
    if (!registerListener(listener)) {
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = priority;
    listener->_paused = false;
}

void EventDispatcher::unregister(EventListener* listener) {
    // A dispatch under way may still hold this listener in its snapshot; isAvailable sees the
    // cleared flag and passes it over.
    listener->_registered = false;
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
        // Claims do not outlive the registration: a listener added again while the finger is still
        // down hears no more of that touch.
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimed.clear();
    }
    if (const Node* node = listener->_node) {
        auto it = _byNode.find(node);
        if (it != _byNode.end()) {
            std::erase(it->second, listener);
            // An empty list must not stay behind, because collectNodesInDrawOrder takes a map
            // entry as the sign that a node has listeners.
            if (it->second.empty()) {
                _byNode.erase(it);
            }
        }
        listener->_node = nullptr;
    }
    // Last: this may drop the final reference (a dispatch in progress holds its own).
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it != _listeners.end()) {
        _listeners.erase(it);
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener && listener->_registered) {
        unregister(listener);
    }
}

void EventDispatcher::removeEventListenersForTarget(const Node* node, bool recursive) {
    if (!node) {
        return;
    }
    auto it = _byNode.find(node);
    if (it != _byNode.end()) {
        // Works on a copy, since unregister shortens the original vector and erases the whole map
        // entry along with its last listener.
        const std::vector<EventListener*> listeners = it->second;
        for (EventListener* listener : listeners) {
            if (listener->_registered) {
                unregister(listener);
            }
        }
    }
    // The walk goes down even when this node has no listeners of its own, because a descendant may
    // have some.
    if (recursive) {
        for (const auto& child : node->getChildren()) {
            removeEventListenersForTarget(child.get(), true);
        }
    }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    // The copied references keep each listener alive after unregister drops the dispatcher's own,
    // and the loop does not walk a vector that is being shortened.
    std::vector<RefPtr<EventListener>> listeners = _listeners;
    for (auto& listener : listeners) {
        if (listener->getType() == type && listener->_registered) {
            unregister(listener.get());
        }
    }
}

// Goes through unregister instead of clearing the containers, so that flags, claims and node
// pointers are reset and each listener can be added again.
void EventDispatcher::removeAllEventListeners() {
    std::vector<RefPtr<EventListener>> listeners = _listeners;
    for (auto& listener : listeners) {
        if (listener->_registered) {
            unregister(listener.get());
        }
    }
}

// Affects this node's own listeners, not those of its children. Claims stay in place, so a touch
// still down after the resume is heard again by the listener that claimed it.
void EventDispatcher::pauseEventListenersForTarget(const Node* node) {
    auto it = _byNode.find(node);
    if (it != _byNode.end()) {
        for (EventListener* listener : it->second) {
            listener->_paused = true;
        }
    }
}

void EventDispatcher::resumeEventListenersForTarget(const Node* node) {
    auto it = _byNode.find(node);
    if (it != _byNode.end()) {
        for (EventListener* listener : it->second) {
            listener->_paused = false;
        }
    }
}

// Asked right before each call-back, not while the order is gathered, so that a listener disabled,
// paused or removed by an earlier one is skipped within the same event.
bool EventDispatcher::isAvailable(const EventListener& listener) const {
    if (!listener._registered || !listener._enabled) {
        return false;
    }
    if (listener._node) {
        return !listener._paused && listener._node->isRunning();
    }
    return true;
}

// Children below zero are drawn before their parent and the rest after it. With children at -2, 0
// and 3 the result is -2, the node, 0, 3, which the caller reads backwards. The first loop stops
// at the first child that is not negative, so the children must already be sorted by local
// z-order.
void EventDispatcher::collectNodesInDrawOrder(const Node* node, std::vector<const Node*>& out) const {
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collectNodesInDrawOrder(children[i].get(), out);
    }
    // Nodes without listeners are left out, which also means the caller's _byNode.at() finds an
    // entry for each node in the list.
    if (_byNode.count(node)) {
        out.push_back(node);
    }
    for (; i < children.size(); ++i) {
        collectNodesInDrawOrder(children[i].get(), out);
    }
}

// Fills `out` with references, so the snapshot keeps its listeners alive even if a call-back
// removes them. Listeners on nodes outside the running scene are not gathered at all.
void EventDispatcher::collectInOrder(std::vector<RefPtr<EventListener>>& out, bool keyboard) const {
    std::vector<EventListener*> fixed;
    for (const auto& listener : _listeners) {
        if (!listener->_node && isKeyboard(*listener) == keyboard) {
            fixed.push_back(listener.get());
        }
    }
    // The sort is stable so that equal priorities keep their order of arrival. Priorities 5, -1,
    // -3 become -3, -1, 5, and firstPositive then points at the 5; with no positive priority it is
    // the end and the last loop adds nothing.
    std::stable_sort(fixed.begin(), fixed.end(), [](const EventListener* a, const EventListener* b) {
        return a->_fixedPriority < b->_fixedPriority;
    });
    auto firstPositive = std::find_if(fixed.begin(), fixed.end(),
                                      [](const EventListener* l) { return l->_fixedPriority > 0; });
    for (auto it = fixed.begin(); it != firstPositive; ++it) {
        out.emplace_back(*it);
    }

    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene && !_byNode.empty()) {
        std::vector<const Node*> nodes;
        collectNodesInDrawOrder(scene, nodes);
        // The node drawn last is on top and is asked first.
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            for (EventListener* listener : _byNode.at(*node)) {
                if (isKeyboard(*listener) == keyboard) {
                    out.emplace_back(listener);
                }
            }
        }
    }

    for (auto it = firstPositive; it != fixed.end(); ++it) {
        out.emplace_back(*it);
    }
}

// Brings the active-touch map up to date before any listener hears of the new phase. `touches`
// holds plain pointers for the event, and `keep` holds the references that let an ended touch last
// until this call returns.
void EventDispatcher::dispatchTouches(TouchPhase phase, std::span<const TouchPoint> points) {
    std::vector<Touch*> touches;
    std::vector<RefPtr<Touch>> keep;
    for (const TouchPoint& point : points) {
        auto it = _activeTouches.find(point.id);
        if (phase == TouchPhase::Began) {
            if (it != _activeTouches.end()) {
                log("EventDispatcher: touch %d began again while down; the earlier one is cancelled",
                    point.id);
                // Id and location are copied out first, because the nested call erases the map
                // entry that `it` refers to; `it` must not be used after it.
                const TouchPoint old{point.id, it->second->getLocation()};
                dispatchTouches(TouchPhase::Cancelled, std::span<const TouchPoint>(&old, 1));
            }
            Touch* touch = Touch::create(point.id, point.location);
            _activeTouches[point.id] = touch;
            touches.push_back(touch);
            keep.emplace_back(touch);
            continue;
        }
        if (it == _activeTouches.end()) {
            log("EventDispatcher: touch %d %s without having begun (ignored)", point.id, phaseName(phase));
            continue;
        }
        // The same Touch object is updated, not replaced, since claims are matched by its address.
        it->second->setTouchInfo(point.id, point.location);
        touches.push_back(it->second.get());
        keep.push_back(it->second);
        // Ended touches leave the map before the listeners are called, so a call-back that runs
        // cancelAllTouches cannot cancel them a second time.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
            _activeTouches.erase(it);
        }
    }
    if (touches.empty()) {
        return;
    }
    // Being disabled silences the call-backs but not the bookkeeping, so a finger lifted in the
    // meantime does not stay down in the map.
    if (_enabled) {
        EventTouch event(phase);
        event.setTouches(touches);
        dispatchTouchEvent(event);
    }
    // Removes claims left by listeners that did not hear the end because they were paused or
    // disabled, or the event was stopped. A leftover address could later match a new Touch created
    // in the same place.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        for (Touch* touch : touches) {
            forgetTouch(touch);
        }
    }
}

bool EventDispatcher::isTouchClaimed(int id) const {
    const auto it = _activeTouches.find(id);
    if (it == _activeTouches.end()) {
        return false;
    }
    for (const auto& listener : _listeners) {
        if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE &&
            static_cast<const EventListenerTouchOneByOne*>(listener.get())->hasClaimed(it->second.get())) {
            return true;
        }
    }
    return false;
}

// Compares the object as well as the id: once id 0 has been cancelled and has begun again, the old
// Touch is not down although its id is in use.
bool EventDispatcher::isDown(const Touch* touch) const {
    const auto it = _activeTouches.find(touch->getId());
    return it != _activeTouches.end() && it->second.get() == touch;
}

void EventDispatcher::forgetTouch(const Touch* touch) {
    for (auto& listener : _listeners) {
        if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
            std::erase(static_cast<EventListenerTouchOneByOne*>(listener.get())->_claimed, touch);
        }
    }
}

void EventDispatcher::dispatchTouchEvent(EventTouch& event) {
    std::vector<RefPtr<EventListener>> order;
    collectInOrder(order, false);
    // Touches not yet swallowed by a listener asked earlier.
    std::vector<Touch*> remaining = event.getTouches();

    // A call-back may cancel every touch (a modal opening, a scene switch); a touch that has ended so
    // goes no further, or a listener would claim a touch whose end it never hears.
    const TouchPhase phase = event.getPhase();
    // Ended and cancelled touches have already left the map, so filtering them with isDown would
    // throw every one of them away.
    const bool touchesStayDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    for (auto& listener : order) {
        if (touchesStayDown) {
            std::erase_if(remaining, [this](const Touch* t) { return !isDown(t); });
        }
        if (remaining.empty() || event.isStopped()) {
            break;
        }
        if (!isAvailable(*listener)) {
            continue;
        }
        // A call-back may remove the node from its parent; this reference keeps it alive until the
        // listener is done.
        RefPtr<Node> keepNode(listener->_node);
        event.setCurrentTarget(listener->_node);
        if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
            offerOneByOne(static_cast<EventListenerTouchOneByOne&>(*listener), event, remaining,
                          touchesStayDown);
        } else {
            offerAllAtOnce(static_cast<EventListenerTouchAllAtOnce&>(*listener), event, remaining);
        }
    }
    event.setCurrentTarget(nullptr);
}

// One by one: the touches still remaining are offered in turn, each on its own. A touch begins with a
// listener that answers onTouchBegan with true while the touch is still down, and from then on only
// that listener hears its moves and its end; a swallowing listener takes the touches it hears away
// from the listeners after it. A listener that its own call-back removed or paused hears no more of
// this event.
void EventDispatcher::offerOneByOne(EventListenerTouchOneByOne& one, EventTouch& event,
                                    std::vector<Touch*>& remaining, bool touchesStayDown) {
    // The index moves on just when the touch stays. With A, B, C and B swallowed, C slides into
    // index 1 and is offered next.
    for (std::size_t i = 0; i < remaining.size() && !event.isStopped();) {
        Touch* touch = remaining[i];
        // Checked for each touch, because the answer to an earlier one may have cancelled those
        // behind it.
        if (touchesStayDown && !isDown(touch)) {
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const bool swallowed = deliverOne(one, touch, event);
        if (swallowed) {
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
        if (!one._registered || !isAvailable(one)) {
            break;
        }
    }
}

// What one-by-one listener `one` does with one touch of the event; true when it swallows it.
bool EventDispatcher::deliverOne(EventListenerTouchOneByOne& one, Touch* touch, EventTouch& event) {
    const TouchPhase phase = event.getPhase();
    if (phase == TouchPhase::Began) {
        // The last two checks come after the call-back, which may itself remove the listener or
        // cancel the touch; a claim recorded then would miss its end. The swallow setting is also
        // read afterwards, so onTouchBegan can still change it for this touch.
        if (one.onTouchBegan && one.onTouchBegan(touch, &event) && one._registered && isDown(touch)) {
            one._claimed.push_back(touch);
            return one._swallow;
        }
        return false;
    }
    if (!one.hasClaimed(touch)) {
        return false;
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        std::erase(one._claimed, touch);
    }
    // Read before the handler runs, so a handler that changes the setting does not alter the
    // outcome for the touch it is hearing.
    const bool swallowed = one._swallow;
    const auto& handler = phase == TouchPhase::Moved   ? one.onTouchMoved
                          : phase == TouchPhase::Ended ? one.onTouchEnded
                                                       : one.onTouchCancelled;
    if (handler) {
        handler(touch, &event);
    }
    return swallowed;
}

// All at once: the listener hears every touch still remaining in one call, whoever began them, and
// swallows none.
void EventDispatcher::offerAllAtOnce(EventListenerTouchAllAtOnce& all, EventTouch& event,
                                     const std::vector<Touch*>& remaining) {
    const TouchPhase phase = event.getPhase();
    const auto& handler = phase == TouchPhase::Began   ? all.onTouchesBegan
                          : phase == TouchPhase::Moved ? all.onTouchesMoved
                          : phase == TouchPhase::Ended ? all.onTouchesEnded
                                                       : all.onTouchesCancelled;
    if (handler) {
        handler(remaining, &event);
    }
}

// Keys arriving while the dispatcher is disabled are dropped, not queued. There is no claiming, so
// a listener may hear a release without having heard the press.
void EventDispatcher::dispatchKey(EventKeyboard::KeyCode code, bool pressed) {
    if (!_enabled) {
        return;
    }
    EventKeyboard event(code, pressed);
    std::vector<RefPtr<EventListener>> order;
    collectInOrder(order, true);
    for (auto& listener : order) {
        if (event.isStopped()) {
            break;
        }
        if (!isAvailable(*listener)) {
            continue;
        }
        RefPtr<Node> keepNode(listener->_node);
        event.setCurrentTarget(listener->_node);
        // The cast relies on collectInOrder having been asked for keyboard listeners alone.
        auto* keyboard = static_cast<EventListenerKeyboard*>(listener.get());
        const auto& handler = pressed ? keyboard->onKeyPressed : keyboard->onKeyReleased;
        if (handler) {
            handler(code, &event);
        }
    }
}

void EventDispatcher::cancelAllTouches() {
    // The points are copied out because dispatchTouches erases from the map. Sorting by id gives a
    // fixed order, since an unordered map promises none: ids 3, 0, 1 are cancelled as 0, 1, 3,
    // each at its last known location.
    std::vector<TouchPoint> points;
    for (const auto& [id, touch] : _activeTouches) {
        points.push_back({id, touch->getLocation()});
    }
    std::sort(points.begin(), points.end(),
              [](const TouchPoint& a, const TouchPoint& b) { return a.id < b.id; });
    if (!points.empty()) {
        dispatchTouches(TouchPhase::Cancelled, points);
    }
}

} // namespace plume
