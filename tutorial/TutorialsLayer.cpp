#include "tutorial/TutorialsLayer.h"

#include "toolkit/KTBackdrop.h"

TutorialsLayer* TutorialsLayer::create() {
    return plume::createWith<TutorialsLayer>(&TutorialsLayer::init);
}

bool TutorialsLayer::init() {
    if (!plume::Layer::init()) {
        return false;
    }
    ktAddBackdrop(this, "imgs/game_bg_0.png");
    return true;
}
