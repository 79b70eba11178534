/*
 * Measures labels and draws them into RGBA images with SDL_ttf. measure and render both get fonts
 * from the fontFor cache and break text through layout, which leaves its result in _lines. Layout
 * runs at one pixel per point whatever the pixel scale, so line breaks do not move when the scale
 * changes; render then opens scaled fonts and stamps those same lines. _lines and _scratch are
 * shared working storage, so an instance can serve one call at a time.
 */
#include "engine/sdl/text/SdlFontService.h"

#include "engine/core/assets/FileUtils.h"
#include "engine/core/base/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace plume {
namespace {

constexpr float kMinPixelScale = 1.f;
constexpr float kMaxPixelScale = 4.f;
constexpr int kMaxPixelSize = 512;

// Rounds to the nearest pixel, then limits: 18 points at 1.5 give 27, while 200 at 4 give 800 and
// are cut to 512. A result of 0 as a font size is refused by fontFor.
int toPixels(float points, float scale) {
    return std::clamp(static_cast<int>(std::lround(points * scale)), 0, kMaxPixelSize);
}

// Straight-alpha "source over" of one layer pixel onto the block.
void blendOver(std::uint8_t* dst, Color4B color, std::uint8_t coverage) {
    // Half coverage (128) of a colour with alpha 255 gives 128; a colour with alpha 0 leaves the
    // block untouched.
    const int srcA = coverage * color.a / 255;
    if (srcA == 0) {
        return;
    }
    const int dstA = dst[3];
    // What remains of the old pixel under the new one. Over an opaque pixel a srcA of 128 keeps
    // 127, for a total of 255.
    const int keep = dstA * (255 - srcA) / 255;
    const int outA = srcA + keep;
    if (outA == 0) {
        return;
    }
    // The block stores straight alpha, so the weighted sum is divided by the resulting alpha. Over
    // an empty pixel keep is 0 and the colour comes out unchanged instead of darkened.
    dst[0] = static_cast<std::uint8_t>((color.r * srcA + dst[0] * keep) / outA);
    dst[1] = static_cast<std::uint8_t>((color.g * srcA + dst[1] * keep) / outA);
    dst[2] = static_cast<std::uint8_t>((color.b * srcA + dst[2] * keep) / outA);
    dst[3] = static_cast<std::uint8_t>(outA);
}

// Renders one line in white (so the surface's alpha is the glyph coverage) and lays it onto the
// block at (x, y) pixels in `color`, cut at the block's edges.
void stampLine(TTF_Font* font, const std::string& run, Color4B color, int x, int y, TextImage& image) {
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, run.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        return;
    }
    // RGBA32 fixes the byte order on every platform, so alpha is the fourth byte of each pixel, as
    // read below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) {
        return;
    }
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        const int ty = y + row;
        // Outlines and overhanging glyphs can reach past the block; skipping those rows and
        // columns keeps the writes inside image.rgba.
        if (ty < 0 || ty >= image.pixelsHigh) {
            continue;
        }
        const std::uint8_t* srcRow = src + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
        std::uint8_t* dstRow = image.rgba.data() + static_cast<std::ptrdiff_t>(ty) * image.pixelsWide * 4;
        for (int col = 0; col < rgba->w; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= image.pixelsWide) {
                continue;
            }
            blendOver(dstRow + tx * 4, color, srcRow[col * 4 + 3]);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

} // namespace

SdlFontService::SdlFontService() {
    _ready = TTF_Init() == 0;
    if (!_ready) {
        log("text cannot be drawn: SDL_ttf did not start (%s)", TTF_GetError());
    }
}

SdlFontService::~SdlFontService() {
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, font] : _fonts) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    if (_ready) {
        TTF_Quit();
    }
}

void SdlFontService::setPixelScale(float scale) {
    // NaN would pass through std::clamp unchanged, so a scale that is not finite becomes 1 first;
    // infinity therefore gives 1, not 4.
    _pixelScale = std::clamp(std::isfinite(scale) ? scale : 1.f, kMinPixelScale, kMaxPixelScale);
}

std::string SdlFontService::resolve(const std::string& fontFile) {
    std::string path = FileUtils::getInstance().fullPathForFilename(fontFile);
    // A name FileUtils cannot find is passed on as it stands, leaving TTF_OpenFontIndex to try it
    // and fontFor to report a failure.
    return path.empty() ? fontFile : path;
}

TTF_Font* SdlFontService::fontFor(const std::string& fontFile, int pixelSize, int outlinePixels) {
    // Failures are kept by the requested name, not by size, so one failed open blocks that name at
    // every size and is logged once.
    if (!_ready || pixelSize <= 0 || _failedFiles.count(fontFile) != 0) {
        return nullptr;
    }
    const std::string path = resolve(fontFile);
    // Keyed by resolved path, so two names for one file share a font.
    FontKey key{path, pixelSize, outlinePixels};
    auto it = _fonts.find(key);
    if (it != _fonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    if (!font) {
        log("font %s cannot be opened (%s); its labels will not be drawn", fontFile.c_str(), TTF_GetError());
        _failedFiles.insert(fontFile);
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(font, outlinePixels);
    // The map owns the font from here until the destructor; callers borrow the pointer and must
    // not close it.
    _fonts.emplace(std::move(key), font);
    return font;
}

float SdlFontService::lineStep(TTF_Font* font) const {
    // Takes the larger value, so a font whose line skip is smaller than its height does not get
    // overlapping lines.
    return static_cast<float>(std::max(TTF_FontLineSkip(font), TTF_FontHeight(font)));
}

void SdlFontService::layout(std::string_view text, const FontStyle& style, TTF_Font* font) {
    layoutTextLines(
        text, style.wrapWidth,
        [this, font](std::string_view run) {
            if (run.empty()) {
                return 0.f;
            }
            // SDL_ttf needs a terminated string, which a string_view does not promise, so the run
            // is copied into a reused buffer.
            _scratch.assign(run);
            int w = 0;
            int h = 0;
            TTF_SizeUTF8(font, _scratch.c_str(), &w, &h);
            return static_cast<float>(w);
        },
        _lines);
}

Size SdlFontService::measure(std::string_view text, const FontStyle& style) {
    // At scale 1 a pixel equals a point, so the widths SDL_ttf reports can be used directly as
    // points.
    TTF_Font* font = fontFor(style.fontFile, toPixels(style.fontSize, 1.f), 0);
    if (!font) {
        return _fallback.measure(text, style);
    }
    layout(text, style, font);
    float widest = 0.f;
    for (const TextLine& line : _lines) {
        widest = std::max(widest, line.width);
    }
    const float outline = std::max(0.f, style.outlineWidth);
    // A wrapped label takes its full wrap width even if its lines are shorter, giving alignment
    // room to work. With a wrap width of 200, an outline of 2 and three lines of step 22, the size
    // is 204 by 70.
    const float width = style.wrapWidth > 0.f ? style.wrapWidth : widest;
    const float height = lineStep(font) * static_cast<float>(_lines.size());
    return {width + 2.f * outline, height + 2.f * outline};
}

bool SdlFontService::render(std::string_view text, const FontStyle& style, TextImage& out) {
    // Cleared first, so a failed call leaves no old image behind. Empty text with a usable font
    // counts as success with an empty image.
    out = TextImage{};
    TTF_Font* measureFont = fontFor(style.fontFile, toPixels(style.fontSize, 1.f), 0);
    if (!measureFont) {
        return false;
    }
    if (text.empty()) {
        return true;
    }
    const Size block = measure(text, style); // leaves the lines in _lines
    const float scale = _pixelScale;
    const int outlinePixels = toPixels(std::max(0.f, style.outlineWidth), scale);
    TTF_Font* fill = fontFor(style.fontFile, toPixels(style.fontSize, scale), 0);
    TTF_Font* outline =
        outlinePixels > 0 ? fontFor(style.fontFile, toPixels(style.fontSize, scale), outlinePixels) : nullptr;
    if (!fill) {
        return false;
    }
    // Rounded up so a partial last pixel is not lost: 100.5 points at 1.5 give 150.75, hence 151.
    out.pixelsWide = std::max(1, static_cast<int>(std::ceil(block.width * scale)));
    out.pixelsHigh = std::max(1, static_cast<int>(std::ceil(block.height * scale)));
    // Zero bytes are fully transparent, the starting state blendOver builds on.
    out.rgba.assign(static_cast<std::size_t>(out.pixelsWide) * out.pixelsHigh * 4, 0);

    const float outlinePoints = std::max(0.f, style.outlineWidth);
    const float innerWidth = block.width - 2.f * outlinePoints;
    // Taken from the unscaled font, as in measure, so the lines fill exactly the height the block
    // was given.
    const float step = lineStep(measureFont);
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        const TextLine& line = _lines[i];
        // A blank line draws nothing but still uses up its index, so the next line keeps its
        // place.
        if (line.end <= line.begin) {
            continue;
        }
        float x = 0.f;
        if (style.hAlign == TextHAlignment::CENTER) {
            // An inner width of 200 and a line of 150 start at 25 when centred and at 50 when
            // aligned right.
            x = (innerWidth - line.width) * 0.5f;
        } else if (style.hAlign == TextHAlignment::RIGHT) {
            x = innerWidth - line.width;
        }
        const int px = static_cast<int>(std::lround((x + outlinePoints) * scale));
        const int py = static_cast<int>(std::lround((static_cast<float>(i) * step + outlinePoints) * scale));
        _scratch.assign(text.substr(line.begin, line.end - line.begin));
        // Outline first: its surface is outlinePixels larger on every side than the fill's.
        if (outline) {
            stampLine(outline, _scratch, style.outlineColor, px - outlinePixels, py - outlinePixels, out);
        }
        stampLine(fill, _scratch, style.color, px, py, out);
    }
    return true;
}

} // namespace plume
