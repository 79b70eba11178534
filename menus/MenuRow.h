// MenuRow.h -- the optional buttons of the main menu's bottom row and where the shown ones go.
//
// They are considered in a fixed order; more games, share and leaderboard only where the platform
// offers them. The shown ones fill the row from the right edge leftwards, a tenth of the window
// apart, with no gaps.
#pragma once

#include <array>

enum class MenuRowButton { MoreGames, Share, Leaderboard, Help, Achievements, Settings };
inline constexpr int kMenuRowButtonCount = 6;

struct MenuRowOffers {
    bool moreGames = false;
    bool share = false;
    bool leaderboard = false;
};

// The x of each button (in the order above) as a fraction of the window width; negative when the
// button is not shown.
std::array<float, kMenuRowButtonCount> menuRowPlaces(const MenuRowOffers& offers);
