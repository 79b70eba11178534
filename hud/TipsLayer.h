// TipsLayer.h -- the tutorial's speech bubble over a dimmed screen.
//
// For each of the tutorial's steps 0 to 16 it shows that step's help text in a bubble whose pointer
// sits 30 points from the node the step is about. A fixed table per step says which corner of the
// bubble points at the node, and so on which side of it the bubble opens; only the current step's
// entry decides the mirroring. The layer itself handles no touches: the tutorial owns them.
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/scene/Layer.h"

#include <array>

namespace plume {
class Label;
class LayerColor;
class Sprite;
} // namespace plume

class TipsLayer : public plume::Layer {
  public:
    static TipsLayer* create();

    // Shows the tip of `step` (0 to 16) for the node at `target`, in this layer's coordinates.
    // Any other step is logged and changes nothing.
    void setTipString(int step, plume::Vec2 target);

    static constexpr int kTipCount = 17;

    plume::LayerColor* getDimming() const { return _dimming; }
    plume::Sprite* getFrame() const { return _frame; }
    plume::Sprite* getBody() const { return _body; }
    plume::Label* getLabel() const { return _label; }

  protected:
    TipsLayer() = default;

  private:
    bool init() override;

    plume::LayerColor* _dimming = nullptr;
    plume::Sprite* _frame = nullptr;
    plume::Sprite* _body = nullptr;
    plume::Label* _label = nullptr;
};
