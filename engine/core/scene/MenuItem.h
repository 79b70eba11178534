// MenuItem.h -- a touchable item of a Menu: enabled state, selected (held) state and a call-back.
//
// The Menu decides when an item is selected, unselected and activated; an item only shows it and
// calls back. activate() calls back only while the item is enabled. The item's touch area is its
// bounding box in the menu's space.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/scene/Node.h"

#include <functional>

namespace plume {

class MenuItem;
using MenuItemCallback = std::function<void(Ref* sender)>;

class MenuItem : public Node {
  public:
    static MenuItem* create(MenuItemCallback callback = {});
    bool initWithCallback(MenuItemCallback callback);

    void setCallback(MenuItemCallback callback) { _callback = std::move(callback); }
    // Calls back with this item as sender, when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return _selected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    // The touch area in the parent's (the menu's) space.
    Rect rect() const { return getBoundingBox(); }

  protected:
    MenuItem() = default;

    MenuItemCallback _callback;
    bool _selected = false;
    bool _enabled = true;
};

} // namespace plume
