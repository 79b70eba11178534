// Menu.h -- a layer of MenuItems that turns touches into button presses.
//
// The menu has one one-by-one touch listener (scene-graph priority of the menu, swallowing). A touch
// is claimed only when it begins on an enabled, visible item while the menu is enabled and shown;
// that item shows its selected look. Moving selects whichever enabled item is under the finger (or
// none); ending over an item activates it, ending elsewhere or a cancel only unselects. Items are
// tried top-most first. The menu sits at (0, 0) and items are placed in its space.
//
// Does not: keyboard navigation, or scrolling.
#pragma once

#include "engine/core/scene/Layer.h"
#include "engine/core/scene/MenuItem.h"

#include <initializer_list>
#include <vector>

namespace plume {

class Touch;

class Menu : public Layer {
  public:
    template <typename... Items> static Menu* create(Items*... items) {
        return createWithArray(std::vector<MenuItem*>{items...});
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item) { return createWithArray({item}); }
    bool initWithArray(const std::vector<MenuItem*>& items);

    void removeChild(Node* child, bool cleanup = true) override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    // Lays the items out in a row / column centred on the menu's origin, `padding` points apart.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5.f); }
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVertically() { alignItemsVerticallyWithPadding(5.f); }
    void alignItemsVerticallyWithPadding(float padding);

    // The item being held, or null.
    MenuItem* getSelectedItem() const { return _selectedItem.get(); }

    void onExit() override;

  protected:
    Menu() = default;

  private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled();
    void select(MenuItem* item);
    MenuItem* itemForTouch(Touch* touch) const;

    bool _enabled = true;
    RefPtr<MenuItem> _selectedItem;
    bool _tracking = false;
};

} // namespace plume
