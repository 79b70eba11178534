/*
 * Slides a container node behind a view rectangle in answer to drags, flings and programmed
 * glides. Touch call-backs move the container at once and add up the distance; update turns that
 * sum into a speed while dragging, and otherwise plays the glide or the slowing fling. The scroll
 * offset is simply the container's position, with 0 as its upper limit on each axis and
 * minContainerOffset as its lower one; a bouncing drag may pass them, and a glide then brings it
 * back. Moves made here go through applyOffset, which informs the delegate. Nearly everything
 * relies on a container, so initWithViewSize installs one.
 */
#include "engine/core/scene/ScrollView.h"

#include "engine/core/app/Director.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerTouch.h"
#include "engine/core/input/Touch.h"

#include <algorithm>
#include <cmath>

namespace plume {

namespace {

constexpr float kGlideSeconds = 0.15f;
// A finger lifted while moving keeps the content moving; it slows by this factor every 1/60 s.
constexpr float kDecelerationPerFrame = 0.95f;
constexpr float kStopSpeed = 10.f;      // points per second
constexpr float kMinFlingSpeed = 30.f;  // points per second
constexpr float kOverDragFactor = 0.5f; // movement past an end while bouncing
constexpr float kScrollBarWidth = 4.f;
constexpr float kScrollBarMinLength = 20.f;
constexpr Color4B kScrollBarColor{40, 40, 40, 110};

} // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    return createWith<ScrollView>(&ScrollView::initWithViewSize, viewSize, container);
}

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
    if (!Layer::init()) {
        return false;
    }
    // The size comes first because setContainer uses it to place the content.
    setViewSize(viewSize);
    setContainer(container ? container : Node::create());
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch); };
    // A cancelled touch ends like a lifted one, so overdragged content still glides back.
    listener->onTouchCancelled = [this](Touch* touch, Event*) { touchEnded(touch); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    scheduleUpdate();
    return true;
}

void ScrollView::setViewSize(Size size) {
    _viewSize = {std::max(size.width, 0.f), std::max(size.height, 0.f)};
    Layer::setContentSize(_viewSize);
    // There is no container yet when initWithViewSize makes the first call.
    if (_container) {
        applyOffset(clampOffset(getContentOffset()));
    }
}

// Null or the present container changes nothing. Otherwise the old container is removed with
// cleanup, which stops its timers and actions, and the new one takes its place.
void ScrollView::setContainer(Node* container) {
    if (!container || container == _container) {
        return;
    }
    if (_container) {
        Layer::removeChild(_container.get(), true);
    }
    _container = container;
    // Puts the container's position at its bottom-left corner, also for a layer that would ignore
    // its anchor. The offset limits are computed for that corner.
    _container->setIgnoreAnchorPointForPosition(false);
    _container->setAnchorPoint({0.f, 0.f});
    // The three-argument form: the shorter ones would come back to this view's own overrides.
    Layer::addChild(_container.get(), 0, Node::INVALID_TAG);
    applyOffset(clampOffset(Vec2{0.f, _viewSize.height - _container->getContentSize().height}));
}

// Stops any glide or fling and shows the top of the content. With a view 100 high, content 300
// high and scale 1, the offset is 100 - 300 = -200, which lines up the top edges because y points
// up.
void ScrollView::setInnerContainerSize(Size size) {
    _container->setContentSize(size);
    _gliding = false;
    _decelerating = false;
    applyOffset(clampOffset(Vec2{0.f, _viewSize.height - size.height * _container->getScaleY()}));
}

Size ScrollView::getInnerContainerSize() const {
    return _container->getContentSize();
}

Vec2 ScrollView::getContentOffset() const {
    return _container->getPosition();
}

// The lowest offset per axis, reached when the content's far edge meets the view's. A view of 100
// over content of 300 gives -200; content of 60 would give 40, which is cut to 0, so content
// smaller than the view cannot scroll.
Vec2 ScrollView::minContainerOffset() const {
    const Size inner = _container->getContentSize();
    return {std::min(_viewSize.width - inner.width * _container->getScaleX(), 0.f),
            std::min(_viewSize.height - inner.height * _container->getScaleY(), 0.f)};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const Vec2 lo = minContainerOffset();
    return {std::clamp(offset.x, lo.x, 0.f), std::clamp(offset.y, lo.y, 0.f)};
}

Vec2 ScrollView::axisMask() const {
    switch (_direction) {
    case Direction::HORIZONTAL:
        return {1.f, 0.f};
    case Direction::VERTICAL:
        return {0.f, 1.f};
    case Direction::BOTH:
        return {1.f, 1.f};
    case Direction::NONE:
        break;
    }
    // An empty mask cancels each movement in touchMoved, so a drag never starts.
    return {0.f, 0.f};
}

void ScrollView::applyOffset(Vec2 offset) {
    // The delegate hears only of real changes, not of a clamped offset that stays where it was.
    if (offset == _container->getPosition()) {
        return;
    }
    _container->setPosition(offset);
    if (_delegate) {
        _delegate->scrollViewDidScroll(this);
    }
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kGlideSeconds);
        return;
    }
    _gliding = false;
    _decelerating = false;
    applyOffset(clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float duration) {
    // update plays a glide before a fling, so a fling left on would resume once the glide was
    // over.
    _decelerating = false;
    startGlide(clampOffset(offset), duration);
}

// Takes the target as given; callers clamp it. A duration of zero or less jumps at once, which
// also keeps update from dividing by zero.
void ScrollView::startGlide(Vec2 to, float duration) {
    if (duration <= 0.f) {
        _gliding = false;
        applyOffset(to);
        return;
    }
    _gliding = true;
    _glideFrom = getContentOffset();
    _glideTo = to;
    _glideTime = 0.f;
    _glideDuration = duration;
}

bool ScrollView::isMoving() const {
    return _dragging || _gliding || _decelerating;
}

void ScrollView::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    if (!enabled) {
        _touchInside = false;
        _dragging = false;
    }
}

bool ScrollView::touchBegan(Touch* touch) {
    // _touchInside also turns away a second finger while the first is down.
    if (!_touchEnabled || _touchInside || !isShownOnStage()) {
        return false;
    }
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    if (!Rect(Vec2{}, _viewSize).containsPoint(local)) {
        return false;
    }
    _touchInside = true;
    _dragging = false;
    // Touching moving content stops it under the finger.
    _gliding = false;
    _decelerating = false;
    // Without this reset, a drag that ends before the next update could be flung with the speed of
    // an earlier one.
    _velocity = {};
    _dragDelta = {};
    _lastTouch = touch->getLocation();
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (!_touchInside || !_touchEnabled) {
        return;
    }
    const Vec2 mask = axisMask();
    const Vec2 now = convertToNodeSpace(touch->getLocation());
    // Both points go through the current transform, so the difference is in the view's own units
    // even when the view is scaled or rotated.
    const Vec2 before = convertToNodeSpace(_lastTouch);
    _lastTouch = touch->getLocation();
    Vec2 delta{(now.x - before.x) * mask.x, (now.y - before.y) * mask.y};
    if (delta == Vec2{}) {
        return;
    }
    _dragging = true;
    // Summed before the overdrag factor, so the speed follows the finger and not the slowed
    // content.
    _dragDelta += delta;
    const Vec2 offset = getContentOffset();
    const Vec2 lo = minContainerOffset();
    if (!_bounceable) {
        applyOffset(clampOffset(offset + delta));
        return;
    }
    // Past an end the content follows the finger at half speed, so the end is felt.
    if ((offset.x + delta.x > 0.f && delta.x > 0.f) || (offset.x + delta.x < lo.x && delta.x < 0.f)) {
        delta.x *= kOverDragFactor;
    }
    // Only movement further outward is halved. At offset 0 a delta of 10 moves the content by 5,
    // while a delta back towards the inside counts in full.
    if ((offset.y + delta.y > 0.f && delta.y > 0.f) || (offset.y + delta.y < lo.y && delta.y < 0.f)) {
        delta.y *= kOverDragFactor;
    }
    applyOffset(offset + delta);
}

void ScrollView::touchEnded(Touch*) {
    if (!_touchInside) {
        return;
    }
    _touchInside = false;
    if (!_dragging) {
        return;
    }
    _dragging = false;
    const Vec2 offset = getContentOffset();
    const Vec2 inside = clampOffset(offset);
    // Content past an end glides back and is not flung, whatever its speed.
    if (!(inside == offset)) {
        startGlide(inside, kGlideSeconds);
    } else if (_velocity.length() >= kMinFlingSpeed) {
        _decelerating = true;
    }
}

void ScrollView::update(float dt) {
    if (dt <= 0.f) {
        return;
    }
    if (_dragging) {
        // Several moves may arrive in one frame, so the speed comes from their sum: 5 points in
        // 1/60 s make 300 points per second. A frame without movement gives zero, so a finger that
        // rests before lifting causes no fling.
        _velocity = _dragDelta / dt;
        _dragDelta = {};
        return;
    }
    if (_gliding) {
        _glideTime += dt;
        const float t = std::min(_glideTime / _glideDuration, 1.f);
        // Starts fast and settles gently: halfway through the time, 1 - 0.5 * 0.5 * 0.5 = 0.875 of
        // the way is done.
        const float eased = 1.f - (1.f - t) * (1.f - t) * (1.f - t);
        applyOffset(Vec2::lerp(_glideFrom, _glideTo, eased));
        if (t >= 1.f) {
            _gliding = false;
        }
        return;
    }
    if (_decelerating) {
        const Vec2 next = getContentOffset() + _velocity * dt;
        // The exponent makes the slowing independent of the frame rate: a frame of 1/30 s applies
        // the factor twice, 0.95 * 0.95 = 0.9025.
        _velocity *= std::pow(kDecelerationPerFrame, dt * 60.f);
        const Vec2 inside = clampOffset(next);
        // A fling that reaches an end stops there on both axes, without bouncing.
        if (!(inside == next)) {
            _decelerating = false;
            applyOffset(inside);
        } else {
            applyOffset(next);
            if (_velocity.length() < kStopSpeed) {
                _decelerating = false;
            }
        }
    }
}

// Children given to the view go into the container, so they scroll with it and are placed in its
// space.
void ScrollView::addChild(Node* child) {
    _container->addChild(child);
}

void ScrollView::addChild(Node* child, int localZOrder) {
    _container->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    _container->addChild(child, localZOrder, tag);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child == _container) {
        return; // the view cannot work without its container; replace it with setContainer
    }
    _container->removeChild(child, cleanup);
}

void ScrollView::removeAllChildren() {
    _container->removeAllChildren();
}

void ScrollView::visit(DrawList& drawList, const AffineTransform& parentToWorld, bool parentTransformDirty) {
    if (!isVisible()) {
        return;
    }
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    // Transforming each corner separately keeps the outline right for a rotated view.
    _clip[0] = toWorld.apply({0.f, 0.f});
    _clip[1] = toWorld.apply({_viewSize.width, 0.f});
    _clip[2] = toWorld.apply({_viewSize.width, _viewSize.height});
    _clip[3] = toWorld.apply({0.f, _viewSize.height});
    if (_clipping) {
        drawList.pushClip(_clip);
    }
    Layer::visit(drawList, parentToWorld, parentTransformDirty);
    // Drawn after the children so that it lies on top of them, and before popClip so that it is
    // clipped as well.
    if (_scrollBar) {
        const Size inner = getInnerContainerSize();
        const Vec2 lo = minContainerOffset();
        const Vec2 offset = getContentOffset();
        // One bar at most: any direction other than VERTICAL gets the horizontal one.
        const bool vertical = _direction == Direction::VERTICAL;
        const float viewLength = vertical ? _viewSize.height : _viewSize.width;
        const float innerLength =
            vertical ? inner.height * _container->getScaleY() : inner.width * _container->getScaleX();
        const float range = vertical ? -lo.y : -lo.x;
        if (innerLength > viewLength && range > 0.f) {
            // The bar's share of the view equals the view's share of the content: 100 over 400
            // gives 25. For 100 over 1000 the result of 10 is raised to the minimum of 20.
            const float length = std::max(viewLength * viewLength / innerLength, kScrollBarMinLength);
            const float f = std::clamp(((vertical ? offset.y - lo.y : offset.x - lo.x)) / range, 0.f, 1.f);
            // For a vertical view of 100 with a bar of 25, the lowest offset gives f = 0 and start
            // 75, the top; offset 0 gives f = 1 and start 0, the bottom.
            const float start = (viewLength - length) * (1.f - f);
            const Rect bar =
                vertical ? Rect(_viewSize.width - kScrollBarWidth - 2.f, start, kScrollBarWidth, length)
                         : Rect(start, 2.f, length, kScrollBarWidth);
            DrawVertex corners[4] = {
                {toWorld.apply({bar.getMinX(), bar.getMinY()}), {}, kScrollBarColor},
                {toWorld.apply({bar.getMaxX(), bar.getMinY()}), {}, kScrollBarColor},
                {toWorld.apply({bar.getMaxX(), bar.getMaxY()}), {}, kScrollBarColor},
                {toWorld.apply({bar.getMinX(), bar.getMaxY()}), {}, kScrollBarColor},
            };
            drawList.addQuad(nullptr, BlendMode::Alpha, corners);
        }
    }
    if (_clipping) {
        drawList.popClip();
    }
}

void ScrollView::onExit() {
    // Forgets the finger, since a touch still marked as held would make touchBegan refuse new ones
    // after the view returns. A glide or fling keeps its state.
    _touchInside = false;
    _dragging = false;
    Layer::onExit();
}

} // namespace plume
