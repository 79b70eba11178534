/*
 * Cycles through a list of items by keeping one of them attached as a child. The list owns the
 * sub-items, while _shown is a plain pointer to the attached one. Changing the index detaches the
 * old look, attaches the new one and copies the toggle's size, enabled and selected state across.
 */
#include "engine/core/scene/MenuItemToggle.h"

namespace plume {

MenuItemToggle* MenuItemToggle::createWithCallbackAndItems(MenuItemCallback callback,
                                                           const std::vector<MenuItem*>& items) {
    return createWith<MenuItemToggle>(&MenuItemToggle::initWithCallbackAndItems, std::move(callback), items);
}

bool MenuItemToggle::initWithCallbackAndItems(MenuItemCallback callback,
                                              const std::vector<MenuItem*>& items) {
    if (!MenuItem::initWithCallback(std::move(callback))) {
        return false;
    }
    for (MenuItem* item : items) {
        addSubItem(item);
    }
    if (_subItems.empty()) {
        return false;
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // The largest unsigned value is out of range, so getSelectedItem gives null until the next
    // call attaches the first look.
    _selectedIndex = static_cast<unsigned>(-1);
    setSelectedIndex(0);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (item) {
        _subItems.emplace_back(item);
    }
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return _selectedIndex < _subItems.size() ? _subItems[_selectedIndex].get() : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (index >= _subItems.size() || (index == _selectedIndex && _shown)) {
        return;
    }
    if (_shown) {
        // The look may have actions of its own that must survive being swapped out.
        removeChild(_shown, false);
    }
    _selectedIndex = index;
    _shown = _subItems[index].get();
    addChild(_shown);
    const Size size = _shown->getContentSize();
    setContentSize(size);
    _shown->setAnchorPoint({0.5f, 0.5f});
    _shown->setPosition(size.width * 0.5f, size.height * 0.5f);
    // The incoming look may have missed state changes while detached, since selected() and
    // unselected() reach only the current sub-item.
    _shown->setEnabled(_enabled);
    if (_selected) {
        _shown->selected();
    } else {
        _shown->unselected();
    }
}

void MenuItemToggle::activate() {
    // Checked before stepping, because MenuItem::activate would skip the call-back only after the
    // look had already changed.
    if (!_enabled) {
        return;
    }
    // With three sub-items, index 2 goes to (2 + 1) % 3 = 0. Initialisation fails on an empty
    // list, so the divisor is not zero.
    setSelectedIndex((_selectedIndex + 1) % static_cast<unsigned>(_subItems.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) {
        item->selected();
    }
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) {
        item->unselected();
    }
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (const RefPtr<MenuItem>& item : _subItems) {
        item->setEnabled(enabled);
    }
}

} // namespace plume
