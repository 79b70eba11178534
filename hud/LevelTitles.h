// LevelTitles.h -- the title that goes with a level ("level_title_0" to "level_title_12"), one per
// eight levels, the last kept above level 96; shown by the top bar and the menu.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

namespace leveltitles {

inline constexpr int kLevelsPerTitle = 8;
inline constexpr int kLastTitle = 12;

// The text key of the title for `level` (a level below 0 has the first).
inline std::string keyFor(int level) {
    char key[32];
    std::snprintf(key, sizeof key, "level_title_%d", std::clamp(level / kLevelsPerTitle, 0, kLastTitle));
    return key;
}

} // namespace leveltitles
