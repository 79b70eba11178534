// MapPanel.h -- the strip of pages of the map selection: the three hunting grounds and a closing
// page with tips, one page wide window in the middle of the screen.
//
// A swipe of more than 50 points turns the page; a shorter touch is a tap on the page. A tap on an
// open map blinks the window white and starts the hunt there; a tap on a locked map shakes its lock.
// While a page turns, a lock shakes or a map is being entered the panel is busy and takes no touch
// and no page move. Only one finger at a time works the panel, and a touch that began before the
// page changed under it is not a tap on the new page. Arriving on the closing page shows an
// interstitial advertisement.
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/scene/Layer.h"

namespace plume {
class Event;
class Touch;
} // namespace plume

class MapPanel : public plume::Layer {
  public:
    static constexpr int kPageCount = 4;
    static constexpr int kMapPages = 3;
    static constexpr int kPageTag = 54231; // + map 0 to 2, in the strip
    static constexpr int kLockTag = 12345; // + map, in its page
    static constexpr float kSwipeDistance = 50.f;

    static MapPanel* create();
    bool init() override;

    void moveRight();
    void moveLeft();
    void moveEndCallback();
    void enterMainGame();

    bool onTouchBeganHandle(plume::Touch* touch, plume::Event* event);
    void onTouchMovedHandle(plume::Touch* touch, plume::Event* event);
    void onTouchEndedHandle(plume::Touch* touch, plume::Event* event);

    int getPage() const { return _page; }
    bool isBusy() const { return _busy; }
    bool isEntering() const { return _entering; }
    plume::Node* getStrip() const { return _strip; }
    plume::Size getPageSize() const { return _pageSize; }

  protected:
    MapPanel() = default;

  private:
    void buildMapPage(int map);
    void buildClosingPage();
    void turnPage(int step);
    void tapPage();
    static bool isMapOpen(int map);

    bool _busy = false;
    bool _entering = false;
    plume::Node* _strip = nullptr;
    plume::Size _pageSize;
    plume::Vec2 _touchStart;
    int _page = 0;
    // The finger working the panel (-1: none) and the page it began on.
    int _touchId = -1;
    int _touchPage = 0;
};
