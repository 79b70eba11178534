/*
 * Builds full-screen nodes whose position means the bottom-left corner while scale and rotation
 * pivot on the centre.
 */
#include "engine/core/scene/Layer.h"

#include "engine/core/app/Director.h"

namespace plume {

Layer* Layer::create() {
    return createWith<Layer>(&Layer::init);
}

Layer::Layer() {
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = {0.5f, 0.5f};
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace plume
