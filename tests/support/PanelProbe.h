// PanelProbe.h -- finding and pressing what an overlay panel shows, for panel tests.
//
// Panels are reached as a player reaches them: by the tag they carry in the running scene, and by
// tapping the middle of a button where it is drawn on screen.
#pragma once

#include "engine/core/app/Director.h"
#include "engine/core/scene/Node.h"
#include "engine/core/scene/Scene.h"
#include "toolkit/KTExitableLayer.h"

namespace plumewing::test {

// Where the middle of a node is drawn, in design points.
inline plume::Vec2 screenCentre(const plume::Node* node) {
    const plume::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
}

// The overlay panel of the running scene (tag 1044752), as its class, or null.
template <typename Panel> Panel* openPanel() {
    plume::Scene* running = plume::Director::getInstance()->getRunningScene();
    return running ? dynamic_cast<Panel*>(running->getChildByTag(KTExitableLayer::kOverlayTag)) : nullptr;
}

} // namespace plumewing::test
