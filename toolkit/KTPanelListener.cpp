/*
 * Builds one listener for touches and one for keys, and registers both with the director's event
 * dispatcher at the panel's scene-graph priority. The two handlers are moved into the listeners,
 * so they live as long as those do. The back key acts on its release; the press is only stopped.
 */
#include "toolkit/KTPanelListener.h"

#include "engine/core/app/Director.h"
#include "engine/core/input/Event.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerKeyboard.h"
#include "engine/core/input/EventListenerTouch.h"

void KTPanelListener::attach(plume::Node* panel, BeganHandler onBegan, BackHandler onBack) {
    plume::EventDispatcher* dispatcher = plume::Director::getInstance()->getEventDispatcher();
    auto* touches = plume::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    if (onBegan) {
        touches->onTouchBegan = std::move(onBegan);
    } else {
        touches->onTouchBegan = [](plume::Touch*, plume::Event*) { return true; };
    }
    dispatcher->addEventListenerWithSceneGraphPriority(touches, panel);

    auto* keys = plume::EventListenerKeyboard::create();
    // The press is kept too: a screen below that acted on the press would act under the panel.
    keys->onKeyPressed = [](plume::EventKeyboard::KeyCode code, plume::Event* event) {
        if (code == plume::EventKeyboard::KEY_BACK && event != nullptr) {
            event->stopPropagation();
        }
    };
    keys->onKeyReleased = [back = std::move(onBack)](plume::EventKeyboard::KeyCode code,
                                                     plume::Event* event) {
        if (code != plume::EventKeyboard::KEY_BACK) {
            return;
        }
        // The event is stopped before the handler runs, so the key is already kept from the
        // screens below if the handler starts closing the panel.
        if (event != nullptr) {
            event->stopPropagation();
        }
        if (back) {
            back();
        }
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, panel);
}
