// FixedMetricsFontService.h -- a font service with exact, simple metrics and block glyphs.
//
// For tests and headless runs: every character is a box, so sizes can be worked out by hand.
//  - advance: ceil(0.5 * size) points for code points below U+1100, `size` points for wider ones
//    (CJK), a space included in the first group;
//  - line height: ceil(1.25 * size) points;
//  - each visible glyph is drawn as a filled rectangle in the text colour (with the outline colour
//    around it when outlined), one pixel per point.
// It follows every layout rule of FontService. `renderCount()` tells tests how often it drew. It
// reads no font file.
#pragma once

#include "engine/core/render/FontService.h"

#include <cstddef>

namespace plume {

class FixedMetricsFontService final : public FontService {
  public:
    Size measure(std::string_view text, const FontStyle& style) override;
    bool render(std::string_view text, const FontStyle& style, TextImage& out) override;

    static float advanceOf(char32_t codePoint, float fontSize);
    static float lineHeightOf(float fontSize);

    std::size_t renderCount() const { return _renderCount; }
    std::size_t measureCount() const { return _measureCount; }

  private:
    std::size_t _renderCount = 0;
    std::size_t _measureCount = 0;
};

} // namespace plume
