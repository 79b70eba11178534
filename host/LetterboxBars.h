// LetterboxBars.h -- the colour beside the picture when the window's shape is not the game's, the
// same in both programs: the deep blue of the evening sky and of the panels' outlines, so the bars
// read as a frame and not as a hole.
#pragma once

#include "engine/core/base/Types.h"

namespace plumewing {

constexpr plume::Color4B kLetterboxBarColor{9, 18, 40, 255};

} // namespace plumewing
