// SceneId.h -- the game's four scenes, as GameLogic switches between them.
#pragma once

#include <cstdint>

enum SCENE_ID : std::int32_t {
    SCENE_NONE = -1, // nothing recorded yet; never passed by callers
    SCENE_MENU = 1,
    SCENE_GAME = 2,
    SCENE_ROOM_SELECT = 3,
    SCENE_TUTORIALS = 4,
};
