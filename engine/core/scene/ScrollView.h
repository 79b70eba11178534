// ScrollView.h -- a window of viewSize onto a larger container that the finger drags.
//
// Children added to the scroll view go into its container (removeAllChildren empties the
// container). The content offset is the container's position in the view: (0, 0) shows the
// container's lower-left corner at the view's lower-left; offsets run from minContainerOffset()
// (= viewSize - innerSize, per axis, never above 0) to maxContainerOffset() = (0, 0). Setting the
// inner size puts the container's top-left corner at the view's top-left, so a vertical list shows
// its top first.
//
// Touch: a one-by-one listener (scene-graph priority of the view, swallowing) claims touches that
// begin inside the view rectangle while touch is enabled and the view is shown. Dragging moves the
// container along the scrolling direction; with bounce, dragging past an end moves at half speed and
// the container springs back on release; a release while moving keeps gliding and slows down. The
// view clips its children to its rectangle through the draw list. The delegate hears every change
// of the offset.
//
// Does not: zoom, paging, or nested scrolling.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/scene/Layer.h"
#include "engine/core/scene/Node.h"

#include <cstdint>

namespace plume {

class ScrollView;
class Touch;

class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

class ScrollView : public Layer {
  public:
    enum class Direction : std::uint8_t { NONE, HORIZONTAL, VERTICAL, BOTH };

    // `container` null: an empty node is made.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    bool initWithViewSize(Size viewSize, Node* container);

    void setViewSize(Size size);
    Size getViewSize() const { return _viewSize; }
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    void setContainer(Node* container);
    Node* getContainer() const { return _container.get(); }
    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }

    // Animated: glides there over 0.15 s. Outside the limits is clamped unless bouncing (a drag).
    void setContentOffset(Vec2 offset, bool animated = false);
    // Glides there in `duration` seconds.
    void setContentOffsetInDuration(Vec2 offset, float duration);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {0.f, 0.f}; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isBounceable() const { return _bounceable; }
    void setClippingToBounds(bool clipping) { _clipping = clipping; }
    bool isClippingToBounds() const { return _clipping; }
    // A thin indicator along the scrolling edge while the content is larger than the view.
    void setScrollBarEnabled(bool enabled) { _scrollBar = enabled; }
    bool isScrollBarEnabled() const { return _scrollBar; }
    bool isDragging() const { return _dragging; }
    bool isMoving() const;
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }

    // Children go into the container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;

    void update(float dt) override;
    void visit(DrawList& drawList, const AffineTransform& parentToWorld, bool parentTransformDirty) override;
    void onExit() override;

  protected:
    ScrollView() = default;

  private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    Vec2 clampOffset(Vec2 offset) const;
    Vec2 axisMask() const;
    void applyOffset(Vec2 offset);
    void startGlide(Vec2 to, float duration);

    Size _viewSize;
    // A direct child; held here too, so that a caller who strips the children leaves nothing dangling.
    RefPtr<Node> _container;
    Direction _direction = Direction::BOTH;
    bool _touchEnabled = true;
    bool _bounceable = true;
    bool _clipping = true;
    bool _scrollBar = false;
    bool _dragging = false;
    bool _touchInside = false;
    Vec2 _lastTouch;
    Vec2 _velocity; // points per second, while gliding freely
    bool _decelerating = false;
    bool _gliding = false;
    Vec2 _glideFrom;
    Vec2 _glideTo;
    float _glideTime = 0.f;
    float _glideDuration = 0.f;
    Vec2 _dragDelta;
    ScrollViewDelegate* _delegate = nullptr;
    Vec2 _clip[4];
};

} // namespace plume
