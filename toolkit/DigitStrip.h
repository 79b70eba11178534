// DigitStrip.h -- numbers drawn from a strip picture of the ten digits side by side, "0" first (the
// gold counter's imgs/game_gold_num.png, the floating numbers' imgs/float_nums.png).
#pragma once

#include "engine/core/scene/LabelAtlas.h"

#include <array>
#include <cstddef>
#include <string>

namespace plume {
class Texture2D;
}

class DigitStrip {
  public:
    // Loads the strip once, for every label made from it; a missing strip is logged by the texture
    // cache, once.
    explicit DigitStrip(const char* file);

    // `text` (digits only) in the strip's glyphs; null when the strip could not be loaded.
    plume::LabelAtlas* label(const std::string& text) const;

  private:
    const char* _file;
    plume::Texture2D* _picture; // held by the texture cache
};

// Place `place` of `value` (0 is the ones) as a character; '0' above its highest place.
char placeDigit(unsigned value, std::size_t place);

// One digit of `value` on each label, the lowest place first, as a row of counter plates shows it:
// leading zeros, and the places above the last label cut off. Null labels are passed over.
template <std::size_t N>
void showPlaceDigits(const std::array<plume::LabelAtlas*, N>& places, unsigned value) {
    for (std::size_t i = 0; i < N; ++i) {
        if (plume::LabelAtlas* label = places[i]) {
            label->setString(std::string(1, placeDigit(value, i)));
        }
    }
}
