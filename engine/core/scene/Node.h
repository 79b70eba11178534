// Node.h -- the scene-graph node: transform, colour, children, timers, actions.
//
// A node owns its children through counted references; children are kept sorted by local z-order
// and, within one z, by order of arrival. Rotation is in degrees, clockwise. Position is the anchor
// point's place in the parent's space; the anchor is a fraction of the content size.
//
// Timers and actions belong to the node but are run by the Scheduler and ActionManager; they are
// paused while the node is not on the stage (not under the running scene) and resume when it
// returns. cleanup() (run by removal with cleanup) stops them for good.
//
// Adding, removing and reordering nodes from inside any call-back (a timer, an action, a touch) is
// safe: visiting and event dispatch work on snapshots or tolerate changes. A node's destructor
// drops its timers, actions and event listeners.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/base/Types.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace plume {

class Action;
class DrawList;
class Scene;

using TimerCallback = std::function<void(float dt)>;

class Node : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    ~Node() override;
    virtual bool init();

    // Transform.
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2{x, _position.y}); }
    void setPositionY(float y) { setPosition(Vec2{_position.x, y}); }
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(Size size);
    Size getContentSize() const { return _contentSize; }
    // Layers and scenes keep their content origin at the node origin whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setScale(float scale);
    void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    virtual void setRotation(float degreesClockwise);
    float getRotation() const { return _rotation; }

    // Look.
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return _opacity; }
    std::uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setColor(Color3B color);
    Color3B getColor() const { return _color; }
    Color3B getDisplayedColor() const { return _displayedColor; }
    // With cascading on, children multiply their own opacity / colour by this node's displayed one.
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }

    // Identity.
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& getName() const { return _name; }
    // Untyped slot for the game's own bookkeeping; not owned.
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

    // Children.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    // In drawing order.
    const std::vector<RefPtr<Node>>& getChildren() const {
        sortChildrenIfNeeded();
        return _children;
    }
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    void reorderChild(Node* child, int localZOrder);

    // Stage. onEnter/onExit run top-down when a subtree joins or leaves the running scene;
    // overrides must call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void onExitTransitionDidStart();
    bool isRunning() const { return _running; }
    // On the stage with it and every ancestor visible: what a finger can touch.
    bool isShownOnStage() const;
    // Stops every timer and action of this node and its subtree.
    virtual void cleanup();

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Timers: a repeating timer fires at most once per frame, on the first frame at which its interval
    // has elapsed, then counts from zero. Keys are unique per node; scheduling a key again replaces
    // that timer (it starts counting from zero). With a repeat count the timer fires repeat + 1 times
    // (the first after `delay` when it is above zero). The node is kept alive while its call-back runs.
    void schedule(TimerCallback callback, std::string_view key); // every frame
    void schedule(TimerCallback callback, float interval, std::string_view key);
    void schedule(TimerCallback callback, float interval, unsigned repeat, float delay, std::string_view key);
    void scheduleOnce(TimerCallback callback, float delay, std::string_view key);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    // The same with a member function of the node's own class as call-back and key:
    //     schedule(&GameMainLayer::gameLoop, 0.05f);   unschedule(&GameMainLayer::gameLoop);
    template <typename T> void schedule(void (T::*method)(float), float interval) {
        schedule(boundMethod(method), interval, methodKey(method));
    }
    template <typename T>
    void schedule(void (T::*method)(float), float interval, unsigned repeat, float delay) {
        schedule(boundMethod(method), interval, repeat, delay, methodKey(method));
    }
    template <typename T> void scheduleOnce(void (T::*method)(float), float delay) {
        scheduleOnce(boundMethod(method), delay, methodKey(method));
    }
    template <typename T> void unschedule(void (T::*method)(float)) { unschedule(methodKey(method)); }
    template <typename T> bool isScheduled(void (T::*method)(float)) const {
        return isScheduled(methodKey(method));
    }
    // update(dt) every frame, before timers.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    void unscheduleAllCallbacks();
    // Pause or resume this node's timers, actions and listeners (not its children's). Leaving the
    // stage pauses, entering resumes.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }

    // Geometry.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    // The content rectangle in the parent's space (axis-aligned bounds of the transformed box).
    Rect getBoundingBox() const;

    // Drawing: visit draws this node and its children in z order into the frame's draw list:
    // children with a negative z first, then the node itself, then the others. An invisible node
    // skips its whole subtree. parentTransformDirty says that parentToWorld differs from the one of
    // the previous visit; the node recomputes its world transform only then or when it moved itself.
    virtual void visit(DrawList& drawList, const AffineTransform& parentToWorld, bool parentTransformDirty);
    // Draws only this node's own content with its node-to-world transform.
    virtual void draw(DrawList& drawList, const AffineTransform& nodeToWorld);

    // The running scene this node is under, or null.
    Scene* getScene() const;

  protected:
    Node();
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(Color3B parentColor);
    // Called when position, anchor, size, scale or rotation changed.
    void markTransformDirty() {
        _transformDirty = true;
        _visitDirty = true;
    }
    // Children are sorted lazily (by z, then order of arrival) before they are drawn or listed.
    void sortChildrenIfNeeded() const;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
    float _rotation = 0.f;
    bool _visible = true;
    bool _ignoreAnchorPointForPosition = false;
    std::uint8_t _opacity = 255;
    std::uint8_t _displayedOpacity = 255;
    Color3B _color;
    Color3B _displayedColor;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;

  private:
    void setParent(Node* parent) { _parent = parent; }
    void insertChild(Node* child, int z);
    void detachChild(std::size_t index, bool cleanup);
    TimerCallback keepingAlive(TimerCallback callback);
    bool timersStartPaused() const { return !_running || _paused; }
    template <typename T> TimerCallback boundMethod(void (T::*method)(float)) {
        T* self = static_cast<T*>(this);
        return [self, method](float dt) { (self->*method)(dt); };
    }
    template <typename M> static std::string methodKey(M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        unsigned char bytes[sizeof(M)];
        std::memcpy(bytes, &method, sizeof(M));
        return methodKeyFromBytes(bytes, sizeof(M));
    }
    static std::string methodKeyFromBytes(const unsigned char* bytes, std::size_t size);

    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    int _localZOrder = 0;
    std::uint64_t _orderOfArrival = 0;
    Node* _parent = nullptr;
    mutable std::vector<RefPtr<Node>> _children;
    mutable bool _childrenNeedSort = false;
    bool _running = false;
    bool _paused = false;
    mutable bool _transformDirty = true;
    mutable AffineTransform _transform;
    // World transform as of the last visit, and whether it must be recomputed at the next one.
    AffineTransform _worldTransform;
    bool _visitDirty = true;
};

} // namespace plume
