/*
 * Lays text out with layoutTextLines and paints one filled box per visible character. measure and
 * render run the same layout with the same width function, so the lines that are drawn match the
 * size that was measured. render takes the image size from measure, then walks the lines again to
 * place the boxes.
 */
#include "engine/core/render/FixedMetricsFontService.h"

#include "engine/core/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace plume {

namespace {

// decodeUtf8 moves pos forward by at least one byte even on malformed input, so the loop ends. A
// bad byte decodes to U+FFFD and counts as a wide character.
float runWidth(std::string_view run, float fontSize) {
    float width = 0.f;
    for (std::size_t pos = 0; pos < run.size();) {
        width += FixedMetricsFontService::advanceOf(decodeUtf8(run, pos), fontSize);
    }
    return width;
}

// x1 and y1 are exclusive. Clamping to the image lets outlines and rounded boxes stick out without
// writing past the buffer. Pixels are overwritten, alpha included, not blended.
void fillRect(TextImage& image, int x0, int y0, int x1, int y1, Color4B color) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, image.pixelsWide);
    y1 = std::min(y1, image.pixelsHigh);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            std::uint8_t* p =
                &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.pixelsWide) +
                             static_cast<std::size_t>(x)) *
                            4];
            p[0] = color.r;
            p[1] = color.g;
            p[2] = color.b;
            p[3] = color.a;
        }
    }
}

} // namespace

// Rounded up to whole points: size 13 gives 7 for a narrow character and 13 for a wide one.
float FixedMetricsFontService::advanceOf(char32_t codePoint, float fontSize) {
    return codePoint < 0x1100 ? std::ceil(0.5f * fontSize) : fontSize;
}

float FixedMetricsFontService::lineHeightOf(float fontSize) {
    return std::ceil(1.25f * fontSize);
}

Size FixedMetricsFontService::measure(std::string_view text, const FontStyle& style) {
    ++_measureCount;
    std::vector<TextLine> lines;
    const float size = style.fontSize;
    layoutTextLines(
        text, style.wrapWidth, [size](std::string_view run) { return runWidth(run, size); }, lines);
    // A positive wrap width is the block width even if the lines are shorter. Otherwise the widest
    // line decides: "ab\nc" at size 20 with outline 1 is 20 + 2 wide and 2 * 25 + 2 = 52 high.
    float width = style.wrapWidth;
    if (width <= 0.f) {
        for (const TextLine& line : lines) {
            width = std::max(width, line.width);
        }
    }
    const float outline = std::max(style.outlineWidth, 0.f);
    return {width + 2.f * outline, static_cast<float>(lines.size()) * lineHeightOf(size) + 2.f * outline};
}

bool FixedMetricsFontService::render(std::string_view text, const FontStyle& style, TextImage& out) {
    ++_renderCount;
    // Cleared first, so that an empty text and a refused font size both leave a zero-size image.
    out = TextImage{};
    if (text.empty()) {
        return true;
    }
    // Written as a negation so that NaN is refused too.
    if (!(style.fontSize > 0.f)) {
        return false;
    }
    const Size block = measure(text, style);
    // Takes back the count added by the call above, so measureCount leaves out render's own use of
    // measure.
    --_measureCount;
    out.pixelsWide = static_cast<int>(std::ceil(block.width));
    out.pixelsHigh = static_cast<int>(std::ceil(block.height));
    out.rgba.assign(static_cast<std::size_t>(out.pixelsWide) * static_cast<std::size_t>(out.pixelsHigh) * 4,
                    0);

    std::vector<TextLine> lines;
    const float size = style.fontSize;
    layoutTextLines(
        text, style.wrapWidth, [size](std::string_view run) { return runWidth(run, size); }, lines);
    const float outline = std::max(style.outlineWidth, 0.f);
    const float inner = block.width - 2.f * outline;
    const float lineHeight = lineHeightOf(size);
    // The painted border is a whole number of pixels, rounded up: an outline of 1.5 paints 2.
    const int o = static_cast<int>(std::ceil(outline));
    // Outlines first, for every glyph, so that no outline covers a neighbouring glyph.
    for (int pass = (o > 0 ? 0 : 1); pass < 2; ++pass) {
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const TextLine& line = lines[l];
            float x = outline;
            if (style.hAlign == TextHAlignment::CENTER) {
                x += (inner - line.width) * 0.5f;
            } else if (style.hAlign == TextHAlignment::RIGHT) {
                x += inner - line.width;
            }
            const float top = outline + static_cast<float>(l) * lineHeight;
            const std::string_view run = text.substr(line.begin, line.end - line.begin);
            for (std::size_t pos = 0; pos < run.size();) {
                const char32_t c = decodeUtf8(run, pos);
                const float advance = advanceOf(c, size);
                if (c != U' ' && c != U'\t') {
                    // The box spans 10% to 90% of the advance and 20% to 90% of the line height,
                    // rounded outwards. At size 20 with x and top at 0, that is x from 1 to 9 and
                    // y from 5 to 23.
                    const int x0 = static_cast<int>(std::floor(x + advance * 0.1f));
                    const int x1 = static_cast<int>(std::ceil(x + advance * 0.9f));
                    const int y0 = static_cast<int>(std::floor(top + lineHeight * 0.2f));
                    const int y1 = static_cast<int>(std::ceil(top + lineHeight * 0.9f));
                    if (pass == 0) {
                        fillRect(out, x0 - o, y0 - o, x1 + o, y1 + o, style.outlineColor);
                    } else {
                        fillRect(out, x0, y0, x1, y1, style.color);
                    }
                }
                x += advance;
            }
        }
    }
    return true;
}

} // namespace plume
