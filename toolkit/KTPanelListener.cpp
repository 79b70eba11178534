/*
 * Registers a swallowing touch listener tied to the panel's place in the scene graph.
 */
#include "toolkit/KTPanelListener.h"

#include "engine/core/app/Director.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerTouch.h"

void KTPanelListener::attach(plume::Node* panel, BeganHandler onBegan) {
    auto* listener = plume::EventListenerTouchOneByOne::create();
    // Swallowing applies only to touches the began handler claims; one it answers with false goes
    // on to the listeners below.
    listener->setSwallowTouches(true);
    if (onBegan) {
        listener->onTouchBegan = std::move(onBegan);
    } else {
        listener->onTouchBegan = [](plume::Touch*, plume::Event*) { return true; };
    }
    plume::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                 panel);
}
