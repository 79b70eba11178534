#include "engine/core/scene/MenuItem.h"

namespace plume {

MenuItem* MenuItem::create(MenuItemCallback callback) {
    return createWith<MenuItem>(&MenuItem::initWithCallback, std::move(callback));
}

bool MenuItem::initWithCallback(MenuItemCallback callback) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    _callback = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (_enabled && _callback) {
        // The call-back may remove this item (or its whole screen); keep it until it returns.
        RefPtr<MenuItem> keep(this);
        MenuItemCallback callback = _callback;
        callback(this);
    }
}

void MenuItem::selected() {
    _selected = true;
}

void MenuItem::unselected() {
    _selected = false;
}

void MenuItem::setEnabled(bool enabled) {
    _enabled = enabled;
}

} // namespace plume
