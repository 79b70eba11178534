/*
 * Shows one of several child nodes according to the item's enabled and selected flags. The image
 * setters go through replaceImage, which swaps the child, and each state change lets the base
 * class update its flag before updateImagesVisibility reads it.
 */
#include "engine/core/scene/MenuItemSprite.h"

namespace plume {

namespace {
// Tags of the looks among the item's children, so that a caller's own children never clash.
constexpr int kNormalTag = 0x4E6F726D;
constexpr int kSelectedTag = 0x53656C65;
constexpr int kDisabledTag = 0x44697361;
} // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       MenuItemCallback callback) {
    return createWith<MenuItemSprite>(&MenuItemSprite::initWithNormalSprite, normal, selected, disabled,
                                      std::move(callback));
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          MenuItemCallback callback) {
    if (!normal || !MenuItem::initWithCallback(std::move(callback))) {
        return false;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    // Enabling the cascade after the looks are added pushes the item's current colour and opacity
    // down to them.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image, int tag) {
    if (slot == image) {
        return;
    }
    if (slot) {
        // The slot still holds a reference here, so the old look outlives its removal and is
        // released by the assignment below.
        removeChild(slot.get(), true);
    }
    slot = image;
    if (image) {
        image->setAnchorPoint({0.f, 0.f});
        addChild(image, 0, tag);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(_normal, image, kNormalTag);
    if (_normal) {
        // Also runs when the same node is passed again, which picks up a size changed since. A
        // null image leaves the old size.
        setContentSize(_normal->getContentSize());
    }
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(_selectedImage, image, kSelectedTag);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(_disabled, image, kDisabledTag);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // Disabled wins over selected: an item disabled while held shows its disabled look, or the
    // normal one if it has none. The two flags are never both true.
    const bool showDisabled = !_enabled && _disabled;
    const bool showSelected = _enabled && _selected && _selectedImage;
    if (_normal) {
        _normal->setVisible(!showDisabled && !showSelected);
    }
    if (_selectedImage) {
        _selectedImage->setVisible(showSelected);
    }
    if (_disabled) {
        _disabled->setVisible(showDisabled);
    }
}

} // namespace plume
