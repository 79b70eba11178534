// MenuItemToggle.h -- an item that steps through sub-items (its looks) each time it is activated.
//
// Only the selected sub-item is a child and shows; it is centred in the toggle, whose content size
// follows it. Activation first moves to the next sub-item (wrapping around), then calls back, so
// the call-back reads the new index. setSelectedIndex changes the look without calling back.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/scene/MenuItem.h"

#include <vector>

namespace plume {

class MenuItemToggle : public MenuItem {
  public:
    template <typename... Items>
    static MenuItemToggle* createWithCallback(MenuItemCallback callback, MenuItem* first, Items*... rest) {
        return createWithCallbackAndItems(std::move(callback), std::vector<MenuItem*>{first, rest...});
    }
    // Null when there is no item (null items are skipped).
    static MenuItemToggle* createWithCallbackAndItems(MenuItemCallback callback,
                                                      const std::vector<MenuItem*>& items);
    bool initWithCallbackAndItems(MenuItemCallback callback, const std::vector<MenuItem*>& items);

    void addSubItem(MenuItem* item);
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return _subItems; }
    unsigned getSelectedIndex() const { return _selectedIndex; }
    // An index out of range is ignored.
    void setSelectedIndex(unsigned index);
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  protected:
    MenuItemToggle() = default;

  private:
    std::vector<RefPtr<MenuItem>> _subItems;
    unsigned _selectedIndex = 0;
    MenuItem* _shown = nullptr;
};

} // namespace plume
