/*
 * Draws a solid rectangle from ordinary node state. The create overloads end up in the widest
 * initWithColor, which splits the colour into node colour and opacity so that cascading applies.
 * On drawing, the cascaded values are rejoined into four vertices. Resizing only changes the
 * content size, which the next draw reads.
 */
#include "engine/core/scene/LayerColor.h"

#include "engine/core/app/Director.h"
#include "engine/core/render/DrawList.h"

namespace plume {

LayerColor* LayerColor::create() {
    return createWith<LayerColor>(&LayerColor::init);
}

LayerColor* LayerColor::create(Color4B color) {
    // initWithColor is overloaded, so its address is ambiguous until the cast picks a signature.
    return createWith<LayerColor>(static_cast<bool (LayerColor::*)(Color4B)>(&LayerColor::initWithColor),
                                  color);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return createWith<LayerColor>(
        static_cast<bool (LayerColor::*)(Color4B, float, float)>(&LayerColor::initWithColor), color, width,
        height);
}

LayerColor::LayerColor() = default;

bool LayerColor::init() {
    return initWithColor(Color4B{0, 0, 0, 0});
}

bool LayerColor::initWithColor(Color4B color) {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    // Must follow Layer::init, which sets the size to the whole window.
    setContentSize({width, height});
    return true;
}

void LayerColor::changeWidth(float width) {
    setContentSize({width, _contentSize.height});
}

void LayerColor::changeHeight(float height) {
    setContentSize({_contentSize.width, height});
}

void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize({width, height});
}

void LayerColor::draw(DrawList& drawList, const AffineTransform& nodeToWorld) {
    if (_displayedOpacity == 0 || _contentSize.width <= 0.f || _contentSize.height <= 0.f) {
        return;
    }
    const Color4B color{_displayedColor, _displayedOpacity};
    const float w = _contentSize.width;
    const float h = _contentSize.height;
    // Corners run counter-clockwise in local space from the bottom left. Each is transformed
    // separately, so a rotated layer gives a tilted quad.
    const DrawVertex corners[4] = {
        {nodeToWorld.apply({0.f, 0.f}), {0.f, 0.f}, color},
        {nodeToWorld.apply({w, 0.f}), {1.f, 0.f}, color},
        {nodeToWorld.apply({w, h}), {1.f, 1.f}, color},
        {nodeToWorld.apply({0.f, h}), {0.f, 1.f}, color},
    };
    drawList.addQuad(nullptr, _blend, corners);
}

} // namespace plume
