// Music.h -- the two background loops: a calm one for the menus and a lively one for the hunt.
#pragma once

#include "tools/assetgen/sound/Dsp.h"

namespace assetgen::audio {

// 16 bars at 80 beats a minute in F major (48 s): electric piano, pad, flute, soft percussion.
Stereo menuMusic(double peak);

// 24 bars at 120 beats a minute in C major (48 s): plucked lead, marimba, bass, drums.
Stereo huntMusic(double peak);

} // namespace assetgen::audio
