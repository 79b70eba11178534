#include "autoplay/AutoplayMaps.h"

#include "engine/core/app/Director.h"
#include "host/ScreenView.h"
#include "menus/MapPanel.h"
#include "menus/RoomSelectLayer.h"

namespace plumewing {

namespace {

constexpr double kLookSeconds = 1.5;
constexpr double kTurnSeconds = 1.0;
// A map selection that has not let the player in by then gets a tap in the middle anyway.
constexpr double kStuckSeconds = 30.0;
// The arrows, as fractions of the window: the right one shows the next page.
constexpr plume::Vec2 kNextPage{0.85f, 0.5f};
constexpr plume::Vec2 kPreviousPage{0.15f, 0.5f};

plume::Vec2 onWindow(plume::Vec2 fraction) {
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    return {fraction.x * win.width, fraction.y * win.height};
}

} // namespace

void AutoplayMaps::arrive(double now) {
    _actAt = now + kLookSeconds;
    _arrivedAt = now;
    _target = -1;
}

void AutoplayMaps::look(double now) {
    RoomSelectLayer* layer = screen::overlay<RoomSelectLayer>();
    MapPanel* panel = layer ? layer->getMapPanel() : nullptr;
    if (!panel || !panel->getStrip()) {
        return;
    }
    for (int map = 0; map < kMaps; ++map) {
        const plume::Node* page = panel->getStrip()->getChildByTag(MapPanel::kPageTag + map);
        const plume::Node* lock = page ? page->getChildByTag(MapPanel::kLockTag + map) : nullptr;
        _open[static_cast<std::size_t>(map)] = page && !(lock && lock->isVisible());
        if (_open[static_cast<std::size_t>(map)] && _openedAt[static_cast<std::size_t>(map)] < 0.0) {
            _openedAt[static_cast<std::size_t>(map)] = now;
        }
    }
    // The open map least hunted in; on a tie the later one, so a map that has just opened comes first.
    for (int map = 0; map < kMaps; ++map) {
        const auto at = static_cast<std::size_t>(map);
        if (_open[at] && (_target < 0 || _visits[at] <= _visits[static_cast<std::size_t>(_target)])) {
            _target = map;
        }
    }
}

void AutoplayMaps::play(double now, const Tap& tap) {
    if (now < _actAt) {
        return;
    }
    RoomSelectLayer* layer = screen::overlay<RoomSelectLayer>();
    MapPanel* panel = layer ? layer->getMapPanel() : nullptr;
    if (!panel || panel->isEntering()) {
        return;
    }
    if (_target < 0) {
        look(now);
    }
    _actAt = now + kTurnSeconds;
    if (panel->isBusy()) {
        return;
    }
    const int shown = layer->getShownPage();
    if (_target < 0 || now - _arrivedAt > kStuckSeconds) {
        tap(onWindow({0.5f, 0.5f}));
        return;
    }
    if (shown < _target) {
        tap(onWindow(kNextPage));
    } else if (shown > _target) {
        tap(onWindow(kPreviousPage));
    } else {
        ++_visits[static_cast<std::size_t>(_target)];
        tap(onWindow({0.5f, 0.5f}));
    }
}

} // namespace plumewing
