// RoomSelectLayer.h -- the root layer of the map selection: the page strip seen through a round
// window, the two arrows, four page dots and the close button.
//
// The left-hand arrow shows the previous page and the right-hand arrow the next one (their handlers
// are named after the way the strip moves). The close button and the back key lead to the main menu,
// except while a chosen map is already being entered.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/input/Event.h"
#include "engine/core/scene/Layer.h"

#include <array>

namespace plume {
class Sprite;
class Touch;
} // namespace plume

class MapPanel;

class RoomSelectLayer : public plume::Layer {
  public:
    static RoomSelectLayer* create();
    bool init() override;

    void onArrowRight(plume::Ref* sender);
    void onArrowLeft(plume::Ref* sender);
    void onQuit(plume::Ref* sender);
    void controlLoop(float dt);
    bool onTouchBeganHandle(plume::Touch* touch, plume::Event* event);
    void onKeyReleasedHandle(plume::EventKeyboard::KeyCode keyCode, plume::Event* event);

    MapPanel* getMapPanel() const { return _mapPanel; }
    plume::Sprite* getPageDot(int page) const { return _pageDots[static_cast<std::size_t>(page)].get(); }
    int getShownPage() const { return _shownPage; }

  protected:
    RoomSelectLayer() = default;

  private:
    void showArrows(int page);
    void buildButtons();
    void buildWindow();
    void buildPageDots();

    MapPanel* _mapPanel = nullptr;
    std::array<plume::RefPtr<plume::Sprite>, 4> _pageDots;
    int _shownPage = 0;
    plume::Node* _towardFirst = nullptr; // the arrows, children of the menu
    plume::Node* _towardLast = nullptr;
};
