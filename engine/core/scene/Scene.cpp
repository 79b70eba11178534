/*
 * Sizes a new scene to what the Director reports at that moment; nothing here follows later size
 * changes.
 */
#include "engine/core/scene/Scene.h"

#include "engine/core/app/Director.h"

namespace plume {

Scene* Scene::create() {
    return createWith<Scene>(&Scene::init);
}

Scene::Scene() {
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = {0.5f, 0.5f};
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace plume
