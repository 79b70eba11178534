/*
 * Implements the scene tree: transforms, cascaded colour and opacity, child ownership, stage entry
 * and exit, and drawing. A parent holds counted references to its children, and each child points
 * back with a plain _parent. Entering the stage sets _running and resumes timers, actions and
 * listeners, and exiting reverses that; both pass down the tree. Once per pass visit() refreshes
 * world transforms, sorts children whose order has changed and draws. User call-backs may alter
 * the tree at many points, so loops that run them work on copies and recheck _parent.
 */
#include "engine/core/scene/Node.h"

#include "engine/core/actions/Action.h"
#include "engine/core/app/ActionManager.h"
#include "engine/core/app/Director.h"
#include "engine/core/app/Scheduler.h"
#include "engine/core/base/Log.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/scene/Scene.h"

#include <algorithm>
#include <numbers>

namespace plume {

namespace {
// Order of arrival among siblings of equal z; global so that re-parenting keeps it meaningful.
std::uint64_t gArrivalCounter = 0;

Scheduler& scheduler() {
    return *Director::getInstance()->getScheduler();
}
ActionManager& actionManager() {
    return *Director::getInstance()->getActionManager();
}
EventDispatcher& eventDispatcher() {
    return *Director::getInstance()->getEventDispatcher();
}

// Multiplies two channels as fractions of 255, adding 127 to round to the nearest value. 255
// leaves the other operand unchanged, and 129 by 128 gives (16512 + 127) / 255 = 65.
std::uint8_t multiplyChannel(std::uint8_t value, std::uint8_t by) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(value) * by + 127u) / 255u);
}

// Children may change while a call-back of one of them runs; walk a counted copy.
std::vector<RefPtr<Node>> snapshot(const std::vector<RefPtr<Node>>& children) {
    return children;
}
} // namespace

Node* Node::create() {
    return createWith<Node>(&Node::init);
}

Node::Node() = default;

Node::~Node() {
    // A child may outlive its parent through another reference, so its back pointer must be
    // cleared.
    for (auto& child : _children) {
        child->_parent = nullptr;
    }
    Director* director = Director::getInstance();
    // Timers, actions and listeners are registered under this address, and the timer lambdas
    // capture it uncounted. Removing them here keeps them from running on a destroyed node.
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

bool Node::init() {
    return true;
}

// ---- transform ------------------------------------------------------------------------------

void Node::setPosition(Vec2 position) {
    _position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    _anchorPoint = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

// The anchor is a fraction of the size, so a resize moves the pivot too: at anchor 0.5, going from
// width 100 to 200 shifts it from 50 to 100.
void Node::setContentSize(Size size) {
    _contentSize = size;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setScale(float scale) {
    _scaleX = _scaleY = scale;
    markTransformDirty();
}

void Node::setScale(float sx, float sy) {
    _scaleX = sx;
    _scaleY = sy;
    markTransformDirty();
}

void Node::setScaleX(float sx) {
    _scaleX = sx;
    markTransformDirty();
}

void Node::setScaleY(float sy) {
    _scaleY = sy;
    markTransformDirty();
}

void Node::setRotation(float degreesClockwise) {
    _rotation = degreesClockwise;
    markTransformDirty();
}

AffineTransform Node::getNodeToParentTransform() const {
    // The matrix is rebuilt only after a change and cached, which is why a const method writes
    // _transform.
    if (_transformDirty) {
        float cosR = 1.f;
        float sinR = 0.f;
        if (_rotation != 0.f) {
            const float radians = _rotation * (std::numbers::pi_v<float> / 180.f);
            cosR = std::cos(radians);
            sinR = std::sin(radians);
        }
        // Position, then clockwise rotation and scale about the anchor.
        const Vec2 anchor = getAnchorPointInPoints();
        // When the anchor is ignored, the position names the unscaled bottom-left corner, so the
        // pivot lies one anchor offset further on.
        const Vec2 origin = _ignoreAnchorPointForPosition ? _position + anchor : _position;
        AffineTransform t;
        t.a = cosR * _scaleX;
        // The negative sine makes positive angles clockwise with y pointing up: at 90 degrees the
        // local x axis maps to (0, -1).
        t.b = -sinR * _scaleX;
        t.c = sinR * _scaleY;
        t.d = cosR * _scaleY;
        // Chosen so that the anchor maps exactly to origin. A 100 by 50 node with a centred
        // anchor, scale 2 and position (200, 100) gets tx = 200 - 2 * 50 = 100 and ty = 100 - 2 *
        // 25 = 50.
        t.tx = origin.x - t.a * anchor.x - t.c * anchor.y;
        t.ty = origin.y - t.b * anchor.x - t.d * anchor.y;
        _transform = t;
        _transformDirty = false;
    }
    return _transform;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverse();
}

// Multiplies the local transforms up to the root instead of reading _worldTransform, which is
// refreshed only by visit(). The result therefore reflects moves made since the last drawing pass.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent) {
        t = p->getNodeToParentTransform() * t;
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

// The AR variants measure from the anchor point rather than the bottom-left corner.
Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// Takes the extremes of the four transformed corners, giving an upright box in the parent's space.
// A 100 by 50 node rotated by 90 degrees yields a box 50 wide and 100 high.
Rect Node::getBoundingBox() const {
    const AffineTransform t = getNodeToParentTransform();
    const Vec2 corners[4] = {t.apply({0.f, 0.f}), t.apply({_contentSize.width, 0.f}),
                             t.apply({_contentSize.width, _contentSize.height}),
                             t.apply({0.f, _contentSize.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// ---- look -----------------------------------------------------------------------------------

void Node::setVisible(bool visible) {
    if (visible && !_visible) {
        // Ancestors may have moved while this subtree was skipped.
        _visitDirty = true;
    }
    _visible = visible;
}

void Node::setOpacity(std::uint8_t opacity) {
    _opacity = opacity;
    // A parent that does not cascade counts as fully opaque, so 255 is passed and the node's own
    // value stands.
    updateDisplayedOpacity(_parent && _parent->_cascadeOpacity ? _parent->_displayedOpacity : 255);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    _displayedOpacity = multiplyChannel(_opacity, parentOpacity);
    // The walk stops at a node that does not cascade; its children do not depend on its value.
    if (_cascadeOpacity) {
        for (auto& child : _children) {
            child->updateDisplayedOpacity(_displayedOpacity);
        }
    }
}

void Node::setColor(Color3B color) {
    _color = color;
    updateDisplayedColor(_parent && _parent->_cascadeColor ? _parent->_displayedColor : Color3B::WHITE);
}

void Node::updateDisplayedColor(Color3B parentColor) {
    _displayedColor = {multiplyChannel(_color.r, parentColor.r), multiplyChannel(_color.g, parentColor.g),
                       multiplyChannel(_color.b, parentColor.b)};
    if (_cascadeColor) {
        for (auto& child : _children) {
            child->updateDisplayedColor(_displayedColor);
        }
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacity == enabled) {
        return;
    }
    _cascadeOpacity = enabled;
    // Switching the cascade off passes 255, which undoes the earlier dimming of the children.
    const std::uint8_t passed = enabled ? _displayedOpacity : 255;
    for (auto& child : _children) {
        child->updateDisplayedOpacity(passed);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColor == enabled) {
        return;
    }
    _cascadeColor = enabled;
    const Color3B passed = enabled ? _displayedColor : Color3B::WHITE;
    for (auto& child : _children) {
        child->updateDisplayedColor(passed);
    }
}

// ---- children -------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    if (child) {
        addChild(child, child->_localZOrder);
    } else {
        log("Node::addChild: null child ignored");
    }
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    // Set before insertion, because insertChild may run onEnter, which can look the child up by
    // tag.
    child->_tag = tag;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
    if (child->_parent) {
        log("Node::addChild: the child already has a parent (ignored)");
        return;
    }
    // Walking up from this node catches both adding a node to itself and adding one of its
    // ancestors, either of which would make a loop that the parent walks never leave.
    for (const Node* p = this; p; p = p->_parent) {
        if (p == child) {
            log("Node::addChild: a node cannot be added under itself (ignored)");
            return;
        }
    }
    // Appending keeps a sorted list sorted unless the last child has a higher z; an equal z is
    // fine because the newcomer has the latest arrival number. Adding z 3 after 0 and 5 needs a
    // sort, adding 5 does not.
    if (!_childrenNeedSort && !_children.empty() && _children.back()->_localZOrder > z) {
        _childrenNeedSort = true;
    }
    child->_localZOrder = z;
    child->_orderOfArrival = ++gArrivalCounter;
    _children.emplace_back(child);
    child->setParent(this);
    // Any world transform the child has cached was computed under another parent or none.
    child->_visitDirty = true;
    child->updateDisplayedOpacity(_cascadeOpacity ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColor ? _displayedColor : Color3B::WHITE);
    if (_running) {
        // onEnter may remove the child again, so it is kept alive and its parent is checked before
        // the second call-back.
        RefPtr<Node> keep(child);
        child->onEnter();
        if (child->_parent == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : _children) {
        if (child->_tag == tag) {
            return child.get();
        }
    }
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) {
            return child.get();
        }
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) {
        return;
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::detachChild(std::size_t index, bool cleanup) {
    // The counted copy keeps the child alive through the exit call-backs and past its removal from
    // the list. Those call-backs run while the child is still attached, so they can still reach
    // the parent.
    RefPtr<Node> child = _children[index];
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The exit call-backs may have changed the children; find the child again.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end() && child->_parent == this) {
        _children.erase(it);
        child->setParent(nullptr);
        // Drops the former parent's tint and opacity, leaving the node's own values.
        child->updateDisplayedOpacity(255);
        child->updateDisplayedColor(Color3B::WHITE);
    }
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<RefPtr<Node>> children;
    // Emptying the list first means that call-backs see no children, and a child they add goes
    // into the fresh list rather than the one being walked.
    children.swap(_children);
    _childrenNeedSort = false;
    for (auto& child : children) {
        if (child->_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) {
            child->cleanup();
        }
        child->setParent(nullptr);
        child->updateDisplayedOpacity(255);
        child->updateDisplayedColor(Color3B::WHITE);
    }
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) {
        // Going through removeChild lets a parent that overrides it, such as Menu, release its own
        // hold on the child.
        _parent->removeChild(this, cleanup);
    }
}

void Node::setLocalZOrder(int z) {
    if (z == _localZOrder) {
        return;
    }
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) {
        log("Node::reorderChild: not a child of this node (ignored)");
        return;
    }
    child->_localZOrder = localZOrder;
    // A fresh arrival number places the child after siblings of equal z, so it is drawn over them.
    // The list itself is rearranged only at the next visit.
    child->_orderOfArrival = ++gArrivalCounter;
    _childrenNeedSort = true;
}

void Node::sortChildrenIfNeeded() const {
    if (!_childrenNeedSort) {
        return;
    }
    _childrenNeedSort = false;
    // Insertion sort: stable, allocation-free and fast on the nearly sorted lists seen here.
    auto before = [](const Node* a, const Node* b) {
        return a->_localZOrder < b->_localZOrder ||
               (a->_localZOrder == b->_localZOrder && a->_orderOfArrival < b->_orderOfArrival);
    };
    for (std::size_t i = 1; i < _children.size(); ++i) {
        if (!before(_children[i].get(), _children[i - 1].get())) {
            continue;
        }
        RefPtr<Node> moving = std::move(_children[i]);
        std::size_t j = i;
        // Larger entries shift up into the gap left by the moved-out pointer until the right place
        // is reached. For z values 0, 5, 3 the 3 is lifted out, 5 moves up and 0 stops the search.
        // The comparison reads only below the gap, so it never meets the emptied slot.
        while (j > 0 && before(moving.get(), _children[j - 1].get())) {
            _children[j] = std::move(_children[j - 1]);
            --j;
        }
        _children[j] = std::move(moving);
    }
}

// ---- stage ----------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are entered, so a child added from a call-back is entered at once by
    // insertChild. The check on _running below then keeps it from entering twice.
    _running = true;
    resume();
    for (auto& child : snapshot(_children)) {
        if (child->_parent == this && !child->_running) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish() {
    for (auto& child : snapshot(_children)) {
        if (child->_parent == this && child->_running) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    for (auto& child : snapshot(_children)) {
        if (child->_parent == this && child->_running) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit() {
    // Cleared first, so a child added during the exit is not entered. Children that have already
    // left the stage or moved to another parent are skipped.
    _running = false;
    pause();
    for (auto& child : snapshot(_children)) {
        if (child->_parent == this && child->_running) {
            child->onExit();
        }
    }
}

// Drops the actions and timers of the whole subtree for good, whereas onExit only pauses them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (auto& child : snapshot(_children)) {
        child->cleanup();
    }
}

bool Node::isShownOnStage() const {
    if (!_running) {
        return false;
    }
    for (const Node* n = this; n; n = n->_parent) {
        if (!n->_visible) {
            return false;
        }
    }
    return true;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->_parent) {
        root = root->_parent;
    }
    Scene* running = Director::getInstance()->getRunningScene();
    // A node in a detached tree, or in a scene that is not the running one, gets null.
    return root == running ? running : nullptr;
}

// ---- actions --------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: null action ignored");
        return nullptr;
    }
    actionManager().addAction(action, this, timersStartPaused());
    return action;
}

void Node::stopAllActions() {
    actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // An action that belongs to another node is left alone.
    if (action && action->getOriginalTarget() == this) {
        actionManager().removeAction(action);
    }
}

void Node::stopActionByTag(int tag) {
    actionManager().removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    actionManager().removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actionManager().getNumberOfRunningActionsInTarget(this);
}

// ---- timers ---------------------------------------------------------------------------------

TimerCallback Node::keepingAlive(TimerCallback callback) {
    return [this, callback = std::move(callback)](float dt) {
        // The reference is held only while the call-back runs. Capturing one in the lambda would
        // let the scheduled timer keep the node alive, and the destructor that unschedules it
        // would not be reached.
        RefPtr<Node> keep(this);
        callback(dt);
    };
}

void Node::schedule(TimerCallback callback, std::string_view key) {
    schedule(std::move(callback), 0.f, key);
}

void Node::schedule(TimerCallback callback, float interval, std::string_view key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0.f, key);
}

void Node::schedule(TimerCallback callback, float interval, unsigned repeat, float delay,
                    std::string_view key) {
    if (!callback) {
        // A string_view need not end in a zero byte, so its length is passed explicitly.
        log("Node::schedule: empty call-back for \"%.*s\" ignored", static_cast<int>(key.size()), key.data());
        return;
    }
    scheduler().schedule(keepingAlive(std::move(callback)), this, interval, repeat, delay,
                         timersStartPaused(), key);
}

void Node::scheduleOnce(TimerCallback callback, float delay, std::string_view key) {
    // A repeat count of 0 asks for no further calls after the first.
    schedule(std::move(callback), 0.f, 0, delay, key);
}

void Node::unschedule(std::string_view key) {
    scheduler().unschedule(key, this);
}

bool Node::isScheduled(std::string_view key) const {
    return scheduler().isScheduled(key, this);
}

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate(
        [this](float dt) {
            RefPtr<Node> keep(this);
            update(dt);
        },
        this, timersStartPaused());
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}

// Affects this node's own timers, actions and listeners; children are paused separately, as onExit
// does through its recursion.
void Node::pause() {
    _paused = true;
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
    eventDispatcher().pauseEventListenersForTarget(this);
}

void Node::resume() {
    _paused = false;
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
    eventDispatcher().resumeEventListenersForTarget(this);
}

// Writes two hex digits per byte, high half first, so different byte strings give different keys.
// The bytes 0x1f and 0xa0 become "method:1fa0".
std::string Node::methodKeyFromBytes(const unsigned char* bytes, std::size_t size) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key = "method:";
    for (std::size_t i = 0; i < size; ++i) {
        key.push_back(kHex[bytes[i] >> 4]);
        key.push_back(kHex[bytes[i] & 15]);
    }
    return key;
}

// ---- drawing --------------------------------------------------------------------------------

void Node::visit(DrawList& drawList, const AffineTransform& parentToWorld, bool parentTransformDirty) {
    if (!_visible) {
        return;
    }
    // A changed ancestor moves everything below it, so the flag is handed down; an unchanged
    // subtree reuses its stored world transforms.
    const bool dirty = parentTransformDirty || _visitDirty;
    if (dirty) {
        _worldTransform = parentToWorld * getNodeToParentTransform();
        _visitDirty = false;
    }
    sortChildrenIfNeeded();
    std::size_t i = 0;
    // Depends on the sort above, since it stops at the first child whose z is not negative. With z
    // values -1, 0 and 2, the first child is drawn behind this node and the other two in front.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) {
        _children[i]->visit(drawList, _worldTransform, dirty);
    }
    draw(drawList, _worldTransform);
    for (; i < _children.size(); ++i) {
        _children[i]->visit(drawList, _worldTransform, dirty);
    }
}

void Node::draw(DrawList&, const AffineTransform&) {}

} // namespace plume
