// SdlFontService.h -- label metrics and images from TrueType fonts through SDL_ttf.
//
// Needs no display: SDL_ttf works without the video subsystem, so headless runs and tests measure
// real text. Fonts are found through FileUtils by the name the game uses, opened at face 0 (a .ttc
// collection opens as its first face) and kept open per file, size and outline width, so restyling
// a label never flushes another label's glyph cache. The outline is drawn behind the fill.
//
// Images can be rendered finer than one pixel per point (setPixelScale) so that text stays sharp
// on large windows; metrics are always in points.
//
// A font that will not open is named once in the log; labels in it draw nothing, and their sizes
// come from simple fixed metrics so that layouts still hold together.
//
// Does not: kerning across lines, complex script shaping, colour fonts, or bitmap fonts.
#pragma once

#include "engine/core/render/FixedMetricsFontService.h"
#include "engine/core/render/FontService.h"
#include "engine/core/render/TextLayout.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace plume {

class SdlFontService final : public FontService {
  public:
    SdlFontService();
    ~SdlFontService() override;
    SdlFontService(const SdlFontService&) = delete;
    SdlFontService& operator=(const SdlFontService&) = delete;

    // False when SDL_ttf itself could not start (every label then uses the fallback metrics).
    bool isReady() const { return _ready; }

    // Pixels per point of the images made from now on (clamped to 1..4).
    void setPixelScale(float scale);
    float pixelScale() const { return _pixelScale; }

    Size measure(std::string_view text, const FontStyle& style) override;
    bool render(std::string_view text, const FontStyle& style, TextImage& out) override;

  private:
    using FontKey = std::tuple<std::string, int, int>; // full path, pixel size, outline pixels

    TTF_Font* fontFor(const std::string& fontFile, int pixelSize, int outlinePixels);
    std::string resolve(const std::string& fontFile);
    float lineStep(TTF_Font* font) const;
    void layout(std::string_view text, const FontStyle& style, TTF_Font* font);

    bool _ready = false;
    float _pixelScale = 1.f;
    std::map<FontKey, TTF_Font*> _fonts;
    std::set<std::string> _failedFiles;
    std::vector<TextLine> _lines;
    std::string _scratch;
    FixedMetricsFontService _fallback;
};

} // namespace plume
