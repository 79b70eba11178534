#include "menus/RoomSelectLayer.h"

#include "toolkit/KTBackdrop.h"

RoomSelectLayer* RoomSelectLayer::create() {
    return plume::createWith<RoomSelectLayer>(&RoomSelectLayer::init);
}

bool RoomSelectLayer::init() {
    if (!plume::Layer::init()) {
        return false;
    }
    ktAddBackdrop(this, "imgs/menu_bg.png");
    return true;
}
