// MenuItemSprite.h -- a button made of up to three looks: normal, selected (held) and disabled.
//
// The looks are children of the item, anchored at their lower-left corner; their positions are
// kept as given, so a smaller pressed look can be placed to stay centred. The item's content size
// is the normal look's. While held the selected look shows (the normal one when there is none);
// while disabled the disabled look shows (the normal one when there is none). It handles no touch
// itself: its Menu does.
#pragma once

#include "engine/core/scene/MenuItem.h"

namespace plume {

class MenuItemSprite : public MenuItem {
  public:
    // Null when `normal` is null.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, MenuItemCallback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, MenuItemCallback callback) {
        return create(normal, selected, nullptr, std::move(callback));
    }
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, MenuItemCallback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normal.get(); }
    Node* getSelectedImage() const { return _selectedImage.get(); }
    Node* getDisabledImage() const { return _disabled.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  protected:
    MenuItemSprite() = default;

  private:
    void replaceImage(RefPtr<Node>& slot, Node* image, int tag);
    void updateImagesVisibility();

    // Children of this item; held here too, so that a caller who strips the children leaves nothing
    // dangling.
    RefPtr<Node> _normal;
    RefPtr<Node> _selectedImage;
    RefPtr<Node> _disabled;
};

} // namespace plume
