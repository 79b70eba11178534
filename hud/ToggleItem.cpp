/*
 * Keeps a card's pressed state between a touch that begins inside its hit area and the matching
 * end call, which clears that state before it runs the callback.
 */
#include "hud/ToggleItem.h"

#include "engine/core/input/Touch.h"

namespace {
// Only the middle of a card presses it, so a touch on the gap between two cards presses neither.
constexpr float kTouchShare = 0.8f;
} // namespace

ToggleItem* ToggleItem::create(int index, plume::Node* normalLook, plume::Node* pressedLook,
                               STORE_ITEM_TYPE type) {
    return plume::createWith<ToggleItem>(&ToggleItem::initWithLooks, index, normalLook, pressedLook, type);
}

bool ToggleItem::initWithLooks(int index, plume::Node* normalLook, plume::Node* pressedLook,
                               STORE_ITEM_TYPE type) {
    if (normalLook == nullptr || !plume::Node::init()) {
        return false;
    }
    _index = index;
    _type = type;
    _normalLook = normalLook;
    addChild(_normalLook);
    if (pressedLook != nullptr) {
        _pressedLook = pressedLook;
        // The pressed look is drawn over the normal one, which stays visible throughout.
        _pressedLook->setVisible(false);
        addChild(_pressedLook);
    }
    const plume::Size size = _normalLook->getContentSize();
    // Centred on the card's origin: a picture of 100 by 50 gives a rectangle from (-40, -20), 80
    // by 40. It is computed once, from the normal look's unscaled size.
    _touchRect = plume::Rect(-size.width * kTouchShare / 2.f, -size.height * kTouchShare / 2.f,
                             size.width * kTouchShare, size.height * kTouchShare);
    return true;
}

bool ToggleItem::onTouchBeganHandler(plume::Touch* touch) {
    if (touch == nullptr || !_touchRect.containsPoint(convertToNodeSpace(touch->getLocation()))) {
        return false;
    }
    if (_pressedLook != nullptr) {
        _pressedLook->setVisible(true);
    }
    _pressed = true;
    return true;
}

bool ToggleItem::onTouchEndHandler(bool fire) {
    if (!_pressed) {
        return false;
    }
    if (_pressedLook != nullptr) {
        _pressedLook->setVisible(false);
    }
    _pressed = false;
    // A cancelled press (fire false) still resets the card and returns true, but calls nobody.
    if (fire && _callback) {
        _callback(this);
    }
    return true;
}
