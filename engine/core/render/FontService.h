// FontService.h -- text metrics and text images for labels.
//
// Labels never rasterise glyphs themselves: they ask the installed font service how large a text
// is in a style and for an RGBA image of it. The SDL backend installs a TrueType service; tests and
// headless runs use FixedMetricsFontService (the default), whose metrics are simple and exact.
//
// Layout rules every service follows, so that labels look the same on each:
//  - text is UTF-8; '\n' starts a new line;
//  - with a wrap width > 0, lines break at spaces (or inside a word too long for a line, and between
//    Chinese and Japanese characters; Korean, written with spaces, breaks at them) so that no line
//    is wider than the wrap width, and the block is exactly the wrap width wide; without one, the
//    block is as wide as its widest line;
//  - lines are aligned inside the block by the horizontal alignment;
//  - an outline of width w grows the block by w on every side.
// Sizes are in design points. An image may have more pixels than the block has points (a service
// may render finer); the label stretches it over its box.
//
// Does not: lay out vertically, shape complex scripts, or cache images (labels keep their own).
#pragma once

#include "engine/core/base/Types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plume {

enum class TextHAlignment : std::uint8_t { LEFT, CENTER, RIGHT };
enum class TextVAlignment : std::uint8_t { TOP, CENTER, BOTTOM };

struct FontStyle {
    std::string fontFile; // as the game names it ("fonts/font_fzcyt.ttf")
    float fontSize = 12.f;
    Color4B color = Color4B::WHITE;
    float outlineWidth = 0.f; // 0: no outline
    Color4B outlineColor = Color4B::BLACK;
    float wrapWidth = 0.f; // 0: no wrapping
    TextHAlignment hAlign = TextHAlignment::LEFT;

    bool operator==(const FontStyle&) const = default;
};

struct TextImage {
    int pixelsWide = 0;
    int pixelsHigh = 0;
    std::vector<std::uint8_t> rgba; // rows from top to bottom, straight alpha
};

class FontService {
  public:
    virtual ~FontService() = default;

    // The size of the laid-out block, in points.
    virtual Size measure(std::string_view text, const FontStyle& style) = 0;
    // Draws the block; false (and `out` emptied) when the font cannot be used. An empty text gives
    // true and an image of zero size.
    virtual bool render(std::string_view text, const FontStyle& style, TextImage& out) = 0;

    // The installed service; FixedMetricsFontService unless a backend or test installed another.
    static FontService& get();
    // Installs a service (not owned); nullptr restores the fixed-metrics one.
    static void install(FontService* service);
};

} // namespace plume
