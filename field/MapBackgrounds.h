// MapBackgrounds.h -- the painted sky of each hunting ground, shared by the scene that loads it and
// the field layer that shows it.
#pragma once

#include <array>
#include <cstddef>

inline constexpr std::array<const char*, 3> kMapBackgrounds{"imgs/game_bg_0.png", "imgs/game_bg_1.png",
                                                            "imgs/game_bg_2.png"};

// A damaged or foreign map number must not index past the tables: it hunts on the first ground.
constexpr std::size_t mapIndex(int map) {
    return map >= 0 && map < static_cast<int>(kMapBackgrounds.size()) ? static_cast<std::size_t>(map) : 0;
}
