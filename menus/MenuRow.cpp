/*
 * Numbers the shown buttons of the menu's bottom row and turns each number into a place.
 */
#include "menus/MenuRow.h"

namespace {
constexpr float kFirstPlace = 0.88f;
constexpr float kSpacing = 0.1f;
} // namespace

std::array<float, kMenuRowButtonCount> menuRowPlaces(const MenuRowOffers& offers) {
    const std::array<bool, kMenuRowButtonCount> shown = {
        offers.moreGames, offers.share, offers.leaderboard, true, true, true};
    std::array<float, kMenuRowButtonCount> places{};
    int n = 0;
    for (int i = 0; i < kMenuRowButtonCount; ++i) {
        // n advances for shown buttons alone: without share the places are 0.88, -1, 0.78, 0.68,
        // 0.58, 0.48.
        places[static_cast<std::size_t>(i)] =
            shown[static_cast<std::size_t>(i)] ? kFirstPlace - kSpacing * static_cast<float>(n++) : -1.f;
    }
    return places;
}
