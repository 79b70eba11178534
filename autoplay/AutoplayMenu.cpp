#include "autoplay/AutoplayMenu.h"

#include "engine/core/app/Director.h"
#include "engine/core/scene/MenuItem.h"
#include "host/ScreenView.h"
#include "menus/MenuLayer.h"
#include "toolkit/KTExitableLayer.h"

namespace plumewing {

namespace {

// Long enough for the banner and the title to settle, as a player takes in the screen.
constexpr double kLookSeconds = 2.0;
constexpr double kOverlaySeconds = 2.5;
// Where Play stands, as fractions of the window, should its caption not be readable.
constexpr plume::Vec2 kPlayPlace{0.5f, 0.44f};

} // namespace

void AutoplayMenu::arrive(double now) {
    _actAt = now + kLookSeconds;
    _lookedAround = ++_visits % 3 != 0; // every third visit, a look at the awards first
}

void AutoplayMenu::play(double now, const Tap& tap) {
    if (now < _actAt) {
        return;
    }
    MenuLayer* menu = screen::overlay<MenuLayer>();
    if (!menu) {
        return;
    }
    _actAt = now + kOverlaySeconds;
    if (auto* panel = screen::overlay<KTExitableLayer>()) {
        if (plume::MenuItem* close = screen::closeButton(*panel)) {
            tap(screen::placeOf(*close));
        }
        return;
    }
    if (!_lookedAround) {
        _lookedAround = true;
        if (plume::MenuItem* awards = screen::buttonReading(*menu, screen::textOf("menu_str_achievement"))) {
            tap(screen::placeOf(*awards));
            return;
        }
    }
    if (plume::MenuItem* start = screen::buttonReading(*menu, screen::textOf("btn_start_str"))) {
        tap(screen::placeOf(*start));
        return;
    }
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    tap({kPlayPlace.x * win.width, kPlayPlace.y * win.height});
}

} // namespace plumewing
