/*
 * Follows one touch at a time and turns it into a held item and, at the end, an activation. A
 * successful touchBegan sets _tracking, and moves and ends count only while it is set. The held
 * item lives in _selectedItem; code that lets go of it also calls unselected(), so that no item
 * stays in its pressed look.
 */
#include "engine/core/scene/Menu.h"

#include "engine/core/app/Director.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerTouch.h"
#include "engine/core/input/Touch.h"

namespace plume {

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return createWith<Menu>(&Menu::initWithArray, items);
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) {
        return false;
    }
    setPosition(0.f, 0.f);
    int z = 0;
    for (MenuItem* item : items) {
        if (item) {
            // Rising z values put later items above earlier ones; a null item uses up no z.
            addChild(item, z++);
        }
    }
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch); };
    listener->onTouchCancelled = [this](Touch*, Event*) { touchCancelled(); };
    // The lambdas capture a raw this, so the listener is tied to the menu as its target: Node's
    // destructor then removes it, and pause and resume act on it.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void Menu::removeChild(Node* child, bool cleanup) {
    if (child && child == _selectedItem.get()) {
        _selectedItem->unselected();
        _selectedItem = nullptr;
    }
    Layer::removeChild(child, cleanup);
}

void Menu::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled && _selectedItem) {
        _selectedItem->unselected();
        _selectedItem = nullptr;
    }
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    const auto& children = getChildren();
    // Top-most first: the last child drawn is the one the finger sees.
    for (std::size_t i = children.size(); i-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(children[i].get());
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == _selectedItem.get()) {
        return;
    }
    if (_selectedItem) {
        _selectedItem->unselected();
    }
    _selectedItem = item;
    if (item) {
        item->selected();
    }
}

bool Menu::touchBegan(Touch* touch) {
    // While one finger is tracked a second is refused, so two touches never compete for
    // _selectedItem.
    if (_tracking || !_enabled || !isShownOnStage()) {
        return false;
    }
    MenuItem* item = itemForTouch(touch);
    if (!item) {
        return false;
    }
    _tracking = true;
    select(item);
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (_tracking && _enabled) {
        select(itemForTouch(touch));
    }
}

void Menu::touchEnded(Touch* touch) {
    if (!_tracking) {
        return;
    }
    _tracking = false;
    if (!_enabled) {
        return;
    }
    // The activated call-back may remove the menu from the stage; keep both alive until done.
    RefPtr<Menu> keep(this);
    select(itemForTouch(touch));
    // Moving the item out clears the selection before activate() runs, so a call-back that removes
    // the item or disables the menu does not unselect it again.
    RefPtr<MenuItem> item = std::move(_selectedItem);
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::touchCancelled() {
    _tracking = false;
    select(nullptr);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const auto& children = getChildren();
    // Starting at minus one padding cancels the extra one added after the last item. Widths 100
    // and 50 with padding 10 give 160, so x starts at -80 and the centres land at -30 and 55.
    float width = -padding;
    for (const RefPtr<Node>& child : children) {
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    float x = -width * 0.5f;
    for (const RefPtr<Node>& child : children) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w * 0.5f, 0.f);
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const auto& children = getChildren();
    float height = -padding;
    for (const RefPtr<Node>& child : children) {
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    // Works down from the top edge, so the first item is highest. Heights 40 and 20 with padding 5
    // total 65, which puts the centres at 12.5 and -22.5.
    float y = height * 0.5f;
    for (const RefPtr<Node>& child : children) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0.f, y - h * 0.5f);
        y -= h + padding;
    }
}

void Menu::onExit() {
    // Without this a touch still held on leaving would keep _tracking set, and touchBegan would
    // refuse new touches.
    touchCancelled();
    Layer::onExit();
}

} // namespace plume
