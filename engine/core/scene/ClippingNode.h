// ClippingNode.h -- children shown only inside the shape of a stencil node.
//
// The stencil is placed in this node's space and is never drawn. Its shape: a DrawNode gives the
// convex hull of its filled shapes, a Sprite its quad, any other node its content rectangle. The
// shape is taken again each frame, so a moving stencil moves the window. Clipping is done by the
// draw list (DrawList::pushClip), which cuts geometry to convex shapes; nested clipping nodes
// intersect. Without a stencil (or with an empty one) nothing of the children shows.
//
// Does not: alpha-threshold stencils, concave windows, or inverted clipping.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/scene/Node.h"

#include <vector>

namespace plume {

class ClippingNode : public Node {
  public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool initWithStencil(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil.get(); }

    // The stencil's shape in this node's space (convex, counter-clockwise); empty without stencil.
    void stencilPolygon(std::vector<Vec2>& out) const;

    void visit(DrawList& drawList, const AffineTransform& parentToWorld, bool parentTransformDirty) override;
    void onEnter() override;
    void onExit() override;

  protected:
    ClippingNode() = default;

  private:
    RefPtr<Node> _stencil;
    mutable std::vector<Vec2> _scratchLocal;
    std::vector<Vec2> _scratchWorld;
};

} // namespace plume
