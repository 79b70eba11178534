/*
 * Turns text into label sizes and straight-alpha RGBA images. A font is parsed on first use into a
 * Face, which sized() scales to one pixel size. measure() breaks the text into _lines and works
 * out the block; render() calls measure() first, stamps each line's glyphs into an 8-bit coverage
 * buffer, then colours it. _lines and _glyph are scratch members reused between calls, so one
 * service must not be used from two threads at once. Layout is done in points, and the pixel scale
 * enters only when an image is drawn.
 */
#include "engine/web/text/WebFontService.h"

#include "engine/core/assets/FileUtils.h"
#include "engine/core/base/Log.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stb/stb_truetype.h>

namespace plume {

struct WebFontService::Face {
    // info keeps a pointer into these bytes, so they must stay alive and unchanged for as long as
    // the face is used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
};

namespace {

constexpr float kMinPixelScale = 1.f;
constexpr float kMaxPixelScale = 4.f;
// Upper limit for the size given to stb_truetype; at a pixel scale of 4, a 128-point font reaches
// it.
constexpr float kMaxPixelSize = 512.f;

// Straight-alpha "source over" of one layer pixel onto the image.
void blendOver(std::uint8_t* dst, Color4B color, std::uint8_t coverage) {
    const int srcA = coverage * color.a / 255;
    // Leaving here also keeps outA above zero for the divisions below.
    if (srcA == 0) {
        return;
    }
    const int dstA = dst[3];
    // What the old pixel still contributes. Over an opaque pixel, a srcA of 128 leaves keep at
    // 127, so outA is 255 and each channel is the mean of both colours weighted 128 to 127.
    const int keep = dstA * (255 - srcA) / 255;
    const int outA = srcA + keep;
    dst[0] = static_cast<std::uint8_t>((color.r * srcA + dst[0] * keep) / outA);
    dst[1] = static_cast<std::uint8_t>((color.g * srcA + dst[1] * keep) / outA);
    dst[2] = static_cast<std::uint8_t>((color.b * srcA + dst[2] * keep) / outA);
    dst[3] = static_cast<std::uint8_t>(outA);
}

// The glyphs grown by `radius` pixels in every direction, with a soft edge: what a stroke around
// the outside of each glyph covers. Only edge pixels spread; the inside is covered by the glyph.
std::vector<std::uint8_t> grown(const std::vector<std::uint8_t>& coverage, int width, int height,
                                float radius) {
    // Starts from the glyphs themselves and later only raises values, so no pixel ends below its
    // original coverage.
    std::vector<std::uint8_t> out(coverage);
    const int reach = static_cast<int>(std::ceil(radius));
    struct Offset {
        int dx, dy;
        float weight;
    };
    std::vector<Offset> disc;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The weight falls from 1 to 0 across one pixel around the radius. For radius 2, an
            // offset of (2, 0) weighs 0.5 and (2, 1), about 2.24 away, weighs about 0.26.
            const float weight =
                std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.f, 1.f);
            if (weight > 0.f) {
                disc.push_back({dx, dy, weight});
            }
        }
    }
    // Reads outside the image count as empty, so a full pixel on the image border is treated as an
    // edge and spreads.
    const auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= height
                   ? 0
                   : coverage[static_cast<std::size_t>(y) * width + x];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int c = at(x, y);
            if (c == 0 || (c == 255 && at(x - 1, y) == 255 && at(x + 1, y) == 255 && at(x, y - 1) == 255 &&
                           at(x, y + 1) == 255)) {
                continue;
            }
            for (const Offset& o : disc) {
                const int tx = x + o.dx;
                const int ty = y + o.dy;
                if (tx < 0 || ty < 0 || tx >= width || ty >= height) {
                    continue;
                }
                std::uint8_t& d = out[static_cast<std::size_t>(ty) * width + tx];
                // The strongest contribution wins; adding them up would harden the soft edge where
                // discs overlap.
                d = std::max(d, static_cast<std::uint8_t>(static_cast<float>(c) * o.weight));
            }
        }
    }
    return out;
}

} // namespace

WebFontService::WebFontService() = default;
WebFontService::~WebFontService() = default;

void WebFontService::setPixelScale(float scale) {
    // A NaN would pass through std::clamp unchanged, so non-finite scales become 1 first.
    _pixelScale = std::clamp(std::isfinite(scale) ? scale : 1.f, kMinPixelScale, kMaxPixelScale);
}

// Checks the failed names, then the loaded faces, so a font name is opened at most once whether it
// worked or not. The returned pointer stays valid for the life of the service: faces are held by
// unique_ptr and never erased.
const WebFontService::Face* WebFontService::faceFor(const std::string& fontFile) {
    if (_failedFiles.count(fontFile) != 0) {
        return nullptr;
    }
    if (const auto it = _faces.find(fontFile); it != _faces.end()) {
        return it->second.get();
    }
    std::string path = FileUtils::getInstance().fullPathForFilename(fontFile);
    if (path.empty()) {
        // A name FileUtils does not find is tried as a plain path.
        path = fontFile;
    }
    auto face = std::make_unique<Face>();
    std::ifstream in(path, std::ios::binary);
    face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that cannot be read leaves data empty; the -1 sends it to the failure branch without
    // handing stb_truetype an empty buffer.
    const int offset = face->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
        log("font %s cannot be opened (%s); its labels will not be drawn", fontFile.c_str(),
            face->data.empty() ? "no such file" : "not a TrueType font");
        _failedFiles.insert(fontFile);
        return nullptr;
    }
    stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
    return _faces.emplace(fontFile, std::move(face)).first->second.get();
}

WebFontService::Sized WebFontService::sized(const Face& face, float pixelSize) const {
    Sized s;
    s.face = &face;
    // The size is that of the font's em square, not of the distance from ascent to descent.
    s.scale = stbtt_ScaleForMappingEmToPixels(&face.info, std::clamp(pixelSize, 1.f, kMaxPixelSize));
    s.ascent = static_cast<int>(std::ceil(static_cast<float>(face.ascent) * s.scale));
    // descent is negative below the baseline, so subtracting it adds its depth. With ascent 800,
    // descent -200, no line gap and a scale of 0.02, ascent is 16 and the line step 20.
    const int height = static_cast<int>(std::ceil(static_cast<float>(face.ascent - face.descent) * s.scale));
    const int lineSkip =
        static_cast<int>(std::ceil(static_cast<float>(face.ascent - face.descent + face.lineGap) * s.scale));
    // A font with a negative line gap still gets lines at least as far apart as they are high.
    s.lineStep = std::max(height, lineSkip);
    return s;
}

// Adds kerning unrounded and rounds each advance, as stampRun moves its pen, so for the same Sized
// both agree on where glyphs fall. The loop has no step of its own: decodeUtf8 must move pos
// forward.
float WebFontService::runWidth(const Sized& font, std::string_view run) const {
    float width = 0.f;
    char32_t previous = 0;
    for (std::size_t pos = 0; pos < run.size();) {
        const char32_t c = decodeUtf8(run, pos);
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&font.face->info, static_cast<int>(c), &advance, &bearing);
        // Zero means there is no character before this one, so the first gets no kerning.
        if (previous != 0) {
            width += static_cast<float>(stbtt_GetCodepointKernAdvance(
                         &font.face->info, static_cast<int>(previous), static_cast<int>(c))) *
                     font.scale;
        }
        width += std::round(static_cast<float>(advance) * font.scale);
        previous = c;
    }
    return std::round(width);
}

void WebFontService::layout(std::string_view text, const FontStyle& style, const Sized& font) {
    // The lines arrive in _lines, their begin and end being byte offsets into text. They are
    // overwritten by the next measure() or render().
    layoutTextLines(
        text, style.wrapWidth,
        [this, &font](std::string_view run) { return run.empty() ? 0.f : runWidth(font, run); }, _lines);
}

Size WebFontService::measure(std::string_view text, const FontStyle& style) {
    const Face* face = faceFor(style.fontFile);
    if (!face || style.fontSize <= 0.f) {
        return _fallback.measure(text, style);
    }
    const Sized font = sized(*face, std::round(style.fontSize));
    layout(text, style, font);
    float widest = 0.f;
    for (const TextLine& line : _lines) {
        widest = std::max(widest, line.width);
    }
    const float outline = std::max(0.f, style.outlineWidth);
    const float width = style.wrapWidth > 0.f ? style.wrapWidth : widest;
    const float height = static_cast<float>(font.lineStep) * static_cast<float>(_lines.size());
    return {width + 2.f * outline, height + 2.f * outline};
}

// Draws one line into the coverage buffer with the pen starting at x. Pixels that fall outside the
// buffer are dropped, so overhanging glyphs are clipped.
void WebFontService::stampRun(const Sized& font, std::string_view run, int x, int baseline, int width,
                              int height, std::vector<std::uint8_t>& coverage) {
    float pen = static_cast<float>(x);
    char32_t previous = 0;
    std::vector<std::uint8_t>& glyph = _glyph;
    for (std::size_t pos = 0; pos < run.size();) {
        const char32_t c = decodeUtf8(run, pos);
        const int code = static_cast<int>(c);
        if (previous != 0) {
            pen += static_cast<float>(
                       stbtt_GetCodepointKernAdvance(&font.face->info, static_cast<int>(previous), code)) *
                   font.scale;
        }
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&font.face->info, code, &advance, &bearing);
        // Kerning can leave the pen between two pixels. The fraction goes to the rasteriser and
        // the whole part to the position: a pen at 10.25 draws with shift 0.25 from column 10 plus
        // x0.
        const float shift = pen - std::floor(pen);
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        stbtt_GetCodepointBitmapBoxSubpixel(&font.face->info, code, font.scale, font.scale, shift, 0.f, &x0,
                                            &y0, &x1, &y1);
        const int w = x1 - x0;
        const int h = y1 - y0;
        // A space has an empty box; it draws nothing but still moves the pen below.
        if (w > 0 && h > 0) {
            glyph.assign(static_cast<std::size_t>(w) * h, 0);
            stbtt_MakeCodepointBitmapSubpixel(&font.face->info, glyph.data(), w, h, w, font.scale, font.scale,
                                              shift, 0.f, code);
            const int left = static_cast<int>(std::floor(pen)) + x0;
            const int top = baseline + y0;
            for (int row = 0; row < h; ++row) {
                const int ty = top + row;
                if (ty < 0 || ty >= height) {
                    continue;
                }
                for (int col = 0; col < w; ++col) {
                    const int tx = left + col;
                    if (tx < 0 || tx >= width) {
                        continue;
                    }
                    std::uint8_t& d = coverage[static_cast<std::size_t>(ty) * width + tx];
                    // Neighbouring glyph boxes can overlap, and a plain copy would wipe the
                    // earlier glyph with the later one's empty pixels.
                    d = std::max(d, glyph[static_cast<std::size_t>(row) * w + col]);
                }
            }
        }
        pen += std::round(static_cast<float>(advance) * font.scale);
        previous = c;
    }
}

bool WebFontService::render(std::string_view text, const FontStyle& style, TextImage& out) {
    // Cleared first, so a failed call or an empty text leaves a default image and not the caller's
    // old one.
    out = TextImage{};
    const Face* face = faceFor(style.fontFile);
    if (!face || style.fontSize <= 0.f) {
        return false;
    }
    if (text.empty()) {
        // Empty text is a success with no pixels, unlike a font that cannot be opened.
        return true;
    }
    const Size block = measure(text, style); // leaves the lines in _lines
    // Two sizes of one face: points places the lines where measure() put them, pixels draws the
    // glyphs. Font size 15 at scale 1.5 is drawn at 23 pixels, 22.5 rounded, while lines still
    // step by the point metrics times 1.5.
    const Sized points = sized(*face, std::round(style.fontSize));
    const float scale = _pixelScale;
    const Sized pixels = sized(*face, std::round(style.fontSize * scale));
    out.pixelsWide = std::max(1, static_cast<int>(std::ceil(block.width * scale)));
    out.pixelsHigh = std::max(1, static_cast<int>(std::ceil(block.height * scale)));
    std::vector<std::uint8_t> fill(static_cast<std::size_t>(out.pixelsWide) * out.pixelsHigh, 0);

    const float outlinePoints = std::max(0.f, style.outlineWidth);
    const float innerWidth = block.width - 2.f * outlinePoints;
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        const TextLine& line = _lines[i];
        // A blank line draws nothing but keeps its place, as the top of each line comes from its
        // index.
        if (line.end <= line.begin) {
            continue;
        }
        float x = 0.f;
        if (style.hAlign == TextHAlignment::CENTER) {
            x = (innerWidth - line.width) * 0.5f;
        } else if (style.hAlign == TextHAlignment::RIGHT) {
            x = innerWidth - line.width;
        }
        // The outline margin is added before scaling. A 140-point line centred in 200 starts at
        // 30; with outline 2 and scale 2 that is pixel 64.
        const int px = static_cast<int>(std::lround((x + outlinePoints) * scale));
        const int top = static_cast<int>(std::lround(
            (static_cast<float>(i) * static_cast<float>(points.lineStep) + outlinePoints) * scale));
        stampRun(pixels, text.substr(line.begin, line.end - line.begin), px, top + pixels.ascent,
                 out.pixelsWide, out.pixelsHigh, fill);
    }

    out.rgba.assign(static_cast<std::size_t>(out.pixelsWide) * out.pixelsHigh * 4, 0);
    const float outlinePixels = outlinePoints * scale;
    if (outlinePixels > 0.f) {
        // Grown from the finished fill of all lines, and blended before the fill so that it lies
        // behind it.
        const std::vector<std::uint8_t> outline = grown(fill, out.pixelsWide, out.pixelsHigh, outlinePixels);
        for (std::size_t p = 0; p < outline.size(); ++p) {
            blendOver(out.rgba.data() + p * 4, style.outlineColor, outline[p]);
        }
    }
    for (std::size_t p = 0; p < fill.size(); ++p) {
        blendOver(out.rgba.data() + p * 4, style.color, fill[p]);
    }
    return true;
}

} // namespace plume
