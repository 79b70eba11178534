#include "hud/GameTopLayer.h"

GameTopLayer* GameTopLayer::create() {
    return plume::createWith<GameTopLayer>(&GameTopLayer::init);
}

void GameTopLayer::moveOut() {}

void GameTopLayer::moveIn() {}
