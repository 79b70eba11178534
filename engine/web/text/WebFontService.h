// WebFontService.h -- label metrics and images from TrueType fonts, drawn with stb_truetype.
//
// The browser build's counterpart of the desktop's font service, and laid out by the same rules
// (TextLayout): the same line breaks, the same metrics from the font's own tables (ascent, descent
// and line gap, rounded up to whole pixels as the desktop's FreeType-based service rounds them), and
// the same outline, drawn behind the fill and grown by the outline width on every side. Fonts are
// found through FileUtils by the name the game uses and read once.
//
// Images can be rendered finer than one pixel per point (setPixelScale), so text stays sharp on a
// phone's dense screen; metrics are always in points.
//
// A font that will not open is named once in the log; its labels draw nothing, and their sizes come
// from the fixed metrics so that layouts still hold together.
//
// Does not: hint glyphs, shape complex scripts, colour fonts, or font collections beyond their first
// face.
#pragma once

#include "engine/core/render/FixedMetricsFontService.h"
#include "engine/core/render/FontService.h"
#include "engine/core/render/TextLayout.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace plume {

class WebFontService final : public FontService {
  public:
    WebFontService();
    ~WebFontService() override;
    WebFontService(const WebFontService&) = delete;
    WebFontService& operator=(const WebFontService&) = delete;

    // Pixels per point of the images made from now on (clamped to 1..4).
    void setPixelScale(float scale);
    float pixelScale() const { return _pixelScale; }

    Size measure(std::string_view text, const FontStyle& style) override;
    bool render(std::string_view text, const FontStyle& style, TextImage& out) override;

  private:
    struct Face;
    // A face at one pixel size: its scale and whole-pixel vertical metrics.
    struct Sized {
        const Face* face = nullptr;
        float scale = 0.f;
        int ascent = 0;
        int lineStep = 0;
    };

    const Face* faceFor(const std::string& fontFile);
    Sized sized(const Face& face, float pixelSize) const;
    float runWidth(const Sized& font, std::string_view run) const;
    void layout(std::string_view text, const FontStyle& style, const Sized& font);
    void stampRun(const Sized& font, std::string_view run, int x, int baseline, int width, int height,
                  std::vector<std::uint8_t>& coverage);

    float _pixelScale = 1.f;
    std::map<std::string, std::unique_ptr<Face>> _faces;
    std::set<std::string> _failedFiles;
    std::vector<TextLine> _lines;
    std::vector<std::uint8_t> _glyph;
    FixedMetricsFontService _fallback;
};

} // namespace plume
