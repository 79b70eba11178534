// TextLayout.h -- breaking a text into lines, shared by every font service.
//
// The breaking rules of FontService.h in one place, so that the fixed-metrics service and the
// TrueType one wrap the same text the same way; only the width of a run of text differs.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plume {

struct TextLine {
    std::size_t begin = 0; // byte offsets into the text, end exclusive; a wrapped line drops the
    std::size_t end = 0;   // spaces at its break
    float width = 0.f;
};

// Width in points of a run of text (no line feeds) in the style being laid out.
using TextRunMeasure = std::function<float(std::string_view run)>;

// Fills `lines` (cleared first). wrapWidth <= 0: break only at '\n'. An empty text gives one
// empty line.
void layoutTextLines(std::string_view text, float wrapWidth, const TextRunMeasure& measure,
                     std::vector<TextLine>& lines);

// Decodes one UTF-8 code point at `pos` and advances it; malformed bytes decode as U+FFFD.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);

} // namespace plume
