// The five bet levels as materials, shared by cannons, bullets and nets so that a level looks
// the same on all three.
#pragma once

#include "tools/assetgen/core/Style.h"

namespace assetgen {

struct LevelMetal {
    Rgba main;
    Rgba trimLight;
    Rgba trimDark;
    Rgba gem;
    Rgba glow;
};

inline const LevelMetal& levelMetal(int level) {
    static const LevelMetal kLevels[5] = {
        {hex(0xd08a4a), hex(0xffd9a0), hex(0x8a4a22), hex(0xff7a3a), hex(0xffb060)}, // bronze
        {hex(0x4ab4d0), hex(0xd8f4ff), hex(0x2a6a8a), hex(0x3ae0ff), hex(0x8ae8ff)}, // teal steel
        {hex(0x4cc070), hex(0xd8ffd0), hex(0x227a44), hex(0x6aff8a), hex(0x9affa0)}, // jade
        {hex(0x9a6ae0), hex(0xf0dcff), hex(0x5a348a), hex(0xff6ae8), hex(0xd8a0ff)}, // amethyst
        {hex(0xe8404a), hex(0xfff07a), hex(0xb8741a), hex(0xffe04a), hex(0xffd060)}, // ruby and gold
    };
    return kLevels[level < 0 ? 0 : (level > 4 ? 4 : level)];
}

} // namespace assetgen
