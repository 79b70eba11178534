/*
 * Cuts children to the convex hull of a stencil node. On each visible visit the stencil's corners
 * are brought into this node's space, wrapped in a hull, moved to world space and pushed as a clip
 * around the ordinary visit of the children. The stencil is held outside the child list, so this
 * class forwards enter and exit to it by hand.
 */
#include "engine/core/scene/ClippingNode.h"

#include "engine/core/scene/DrawNode.h"
#include "engine/core/scene/Sprite.h"

#include <algorithm>

namespace plume {

namespace {

// Andrew's monotone chain; `points` is reordered. The hull comes out counter-clockwise.
void convexHull(std::vector<Vec2>& points, std::vector<Vec2>& hull) {
    hull.clear();
    if (points.size() < 3) {
        return;
    }
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    hull.resize(points.size() * 2);
    std::size_t k = 0;
    auto turn = [](Vec2 o, Vec2 a, Vec2 b) { return (a - o).cross(b - o); };
    for (const Vec2& p : points) {
        // Drops points that would make a right turn or lie on a straight edge. For the unit square
        // the sorted order is (0,0), (0,1), (1,0), (1,1): (0,1) is pushed, then dropped when (1,0)
        // arrives, which leaves (0,0), (1,0), (1,1) as the lower chain.
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], p) <= 0.f) {
            --k;
        }
        hull[k++] = p;
    }
    // The upper chain starts from the last lower point, which must not be popped.
    const std::size_t lower = k + 1;
    for (std::size_t i = points.size() - 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0.f) {
            --k;
        }
        hull[k++] = points[i];
    }
    // The upper chain ends on the starting point again, so the repeat is cut off.
    hull.resize(k > 1 ? k - 1 : 0);
    if (hull.size() < 3) {
        hull.clear();
    }
}

} // namespace

ClippingNode* ClippingNode::create() {
    return createWith<ClippingNode>(&ClippingNode::init);
}

ClippingNode* ClippingNode::create(Node* stencil) {
    return createWith<ClippingNode>(&ClippingNode::initWithStencil, stencil);
}

bool ClippingNode::init() {
    return initWithStencil(nullptr);
}

bool ClippingNode::initWithStencil(Node* stencil) {
    if (!Node::init()) {
        return false;
    }
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil.get()) {
        return;
    }
    // The old stencil leaves before the pointer is replaced, because the assignment may release
    // it.
    if (_stencil && isRunning()) {
        _stencil->onExit();
    }
    _stencil = stencil;
    if (_stencil && isRunning()) {
        _stencil->onEnter();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) {
        _stencil->onEnter();
    }
}

void ClippingNode::onExit() {
    if (_stencil) {
        _stencil->onExit();
    }
    Node::onExit();
}

void ClippingNode::stencilPolygon(std::vector<Vec2>& out) const {
    out.clear();
    if (!_stencil) {
        return;
    }
    const AffineTransform toHere = _stencil->getNodeToParentTransform();
    _scratchLocal.clear();
    if (const auto* shapes = dynamic_cast<const DrawNode*>(_stencil.get())) {
        for (const std::vector<Vec2>& shape : shapes->getShapes()) {
            for (const Vec2& p : shape) {
                _scratchLocal.push_back(toHere.apply(p));
            }
        }
    } else {
        Rect box(Vec2{}, _stencil->getContentSize());
        if (const auto* sprite = dynamic_cast<const Sprite*>(_stencil.get())) {
            box = sprite->getQuadRect();
        }
        _scratchLocal.push_back(toHere.apply({box.getMinX(), box.getMinY()}));
        _scratchLocal.push_back(toHere.apply({box.getMaxX(), box.getMinY()}));
        _scratchLocal.push_back(toHere.apply({box.getMaxX(), box.getMaxY()}));
        _scratchLocal.push_back(toHere.apply({box.getMinX(), box.getMaxY()}));
    }
    // All shapes of a DrawNode share one hull, so gaps between them are inside the window.
    convexHull(_scratchLocal, out);
}

void ClippingNode::visit(DrawList& drawList, const AffineTransform& parentToWorld,
                         bool parentTransformDirty) {
    if (!isVisible()) {
        return;
    }
    stencilPolygon(_scratchWorld);
    if (_scratchWorld.size() < 3) {
        return; // an empty window shows nothing
    }
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    for (Vec2& p : _scratchWorld) {
        p = toWorld.apply(p);
    }
    // Nothing returns between push and pop, which keeps the clips balanced.
    drawList.pushClip(_scratchWorld);
    Node::visit(drawList, parentToWorld, parentTransformDirty);
    drawList.popClip();
}

} // namespace plume
