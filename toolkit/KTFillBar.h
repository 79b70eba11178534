// KTFillBar.h -- the game's progress bars (experience, cannon power): a picture shown from its left
// edge to a share of its width, which grows to the right as the share rises.
#pragma once

#include <string>

namespace plume {
class ProgressTimer;
}

class KTFillBar {
  public:
    // `percent` full (0 to 100); null when the frame is missing (the sprite cache logs it).
    static plume::ProgressTimer* create(const std::string& frame, float percent);
};
