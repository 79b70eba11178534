// LayerColor.h -- a layer that fills its rectangle with one colour (dimming overlays, panels).
//
// The colour's alpha is the layer's opacity; both follow the cascading rules of Node. It draws one
// untextured quad of its content size with alpha blending. One colour only: no gradient.
#pragma once

#include "engine/core/scene/Layer.h"

namespace plume {

class LayerColor : public Layer {
  public:
    // Covers the design area.
    static LayerColor* create();
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init() override;
    bool initWithColor(Color4B color);
    bool initWithColor(Color4B color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);
    void setBlendMode(BlendMode blend) { _blend = blend; }
    BlendMode getBlendMode() const { return _blend; }

    void draw(DrawList& drawList, const AffineTransform& nodeToWorld) override;

  protected:
    LayerColor();

  private:
    BlendMode _blend = BlendMode::Alpha;
};

} // namespace plume
