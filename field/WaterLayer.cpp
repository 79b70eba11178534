/*
 * Builds a layer holding at most one particle emitter, centred across the window at y = 0; init()
 * fails just when the base layer does.
 */
#include "field/WaterLayer.h"

#include "engine/core/app/Director.h"
#include "engine/core/particles/ParticleSystemQuad.h"

WaterLayer* WaterLayer::create() {
    return plume::createWith<WaterLayer>(&WaterLayer::init);
}

bool WaterLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    if (plume::ParticleSystemQuad* water = plume::ParticleSystemQuad::create("particles/dot.plist")) {
        water->setPosition(plume::Director::getInstance()->getWinSize().width / 2.f, 0.f);
        addChild(water);
    }
    return true;
}
