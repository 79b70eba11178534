// ToggleItem.h -- one card of the store's list: a picture that looks pressed while a finger holds it.
//
// The card decides only whether a touch hits it (the middle 80 % of its picture) and shows the
// pressed look; the store decides when a press starts, is cancelled or ends as a tap.
#pragma once

#include "engine/core/scene/Node.h"
#include "hud/StoreTables.h"

#include <functional>

namespace plume {
class Touch;
}

class ToggleItem : public plume::Node {
  public:
    // Null without a normal look.
    static ToggleItem* create(int index, plume::Node* normalLook, plume::Node* pressedLook,
                              STORE_ITEM_TYPE type);

    template <typename T> void setTouchedCallback(T* target, void (T::*function)(ToggleItem*)) {
        _callback = [target, function](ToggleItem* card) { (target->*function)(card); };
    }
    // Presses the card when the touch hits it.
    bool onTouchBeganHandler(plume::Touch* touch);
    // Lets a pressed card go, calling back when `fire`; false when the card was not pressed.
    bool onTouchEndHandler(bool fire);

    int getIndex() const { return _index; }
    STORE_ITEM_TYPE getType() const { return _type; }
    bool isPressed() const { return _pressed; }

  protected:
    ToggleItem() = default;

  private:
    bool initWithLooks(int index, plume::Node* normalLook, plume::Node* pressedLook, STORE_ITEM_TYPE type);

    int _index = 0;
    STORE_ITEM_TYPE _type = STORE_ITEM_TYPE_WEAPON;
    plume::Node* _normalLook = nullptr; // children, held by the child list
    plume::Node* _pressedLook = nullptr;
    plume::Rect _touchRect;
    bool _pressed = false;
    std::function<void(ToggleItem*)> _callback;
};
