/*
 * Turns a set of named pictures into one texture and the property list that describes it. Each
 * picture is cut to its visible pixels, adjusted so its centre offset is whole, and packed; the
 * pixels and the matching entry are then written in the same loop. The frames, trims, sizes and
 * packed positions share one index, so the frames must be sorted before the others are filled.
 */
#include "tools/assetgen/pack/SheetBuilder.h"

#include "tools/assetgen/pack/PlistWriter.h"
#include "tools/assetgen/pack/RectPacker.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace assetgen {
namespace {

constexpr int kPadding = 2;

struct Trim {
    int x = 0;
    int y = 0;
    int w = 1;
    int h = 1;
};

// The smallest rectangle holding every visible pixel; a wholly transparent frame keeps one pixel
// so it still has a place in the texture.
Trim visibleBounds(const Picture& p) {
    // The bounds start inside out, so the first visible pixel replaces all four; maxX still at -1
    // means none was found.
    int minX = p.w;
    int minY = p.h;
    int maxX = -1;
    int maxY = -1;
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            // The top byte is alpha, and even the faintest nonzero value counts as visible.
            if ((p.at(x, y) >> 24) != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {
        return {0, 0, 1, 1};
    }
    // Both bounds are inclusive: columns 3 to 7 make a width of 5.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

std::string rectText(int x, int y, int w, int h) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "{{%d,%d},{%d,%d}}", x, y, w, h);
    return buf;
}

std::string pairText(int a, int b) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "{%d,%d}", a, b);
    return buf;
}

// Widens the trim by a pixel where needed so that its centre lies a whole number of pixels from
// the source centre: offsets stay integers.
Trim evenTrim(Trim t, const Picture& p) {
    // An odd difference means the trim is narrower than the source, so there is a spare column on
    // the right or, failing that, on the left. With a source 10 wide, a trim at x 5, width 5
    // becomes x 4, width 6. The test is != 0 because the remainder can be -1.
    if ((t.w - p.w) % 2 != 0) {
        if (t.x + t.w < p.w) {
            ++t.w;
        } else {
            --t.x;
            ++t.w;
        }
    }
    if ((t.h - p.h) % 2 != 0) {
        if (t.y + t.h < p.h) {
            ++t.h;
        } else {
            --t.y;
            ++t.h;
        }
    }
    return t;
}

// Offset of the trimmed rectangle's centre from the source centre, y pointing up.
std::string offsetText(const Trim& t, const Picture& p) {
    // Both differences are even after evenTrim(), so halving loses nothing. For a 10x10 source and
    // a trim at 4,4 of size 6x6 this gives {2,-2}: right of the centre and below it.
    return pairText((2 * t.x + t.w - p.w) / 2, (p.h - (2 * t.y + t.h)) / 2);
}

} // namespace

BuiltSheet buildSheet(const std::string& name, std::vector<SheetFrame> frames) {
    // Sorting by name makes the output independent of the order in which the caller lists distinct
    // names.
    std::sort(frames.begin(), frames.end(),
              [](const SheetFrame& a, const SheetFrame& b) { return a.name < b.name; });
    std::vector<Trim> trims;
    std::vector<RectSize> sizes;
    for (const auto& f : frames) {
        trims.push_back(evenTrim(visibleBounds(*f.picture), *f.picture));
        sizes.push_back({trims.back().w, trims.back().h});
    }
    const auto layout = packRects(sizes, kPadding, kMaxSheetSize);
    if (!layout) {
        throw std::runtime_error("the sheet '" + name + "' does not fit in " + std::to_string(kMaxSheetSize) +
                                 "x" + std::to_string(kMaxSheetSize) + " (" + std::to_string(frames.size()) +
                                 " frames): move some frames to another sheet or make them smaller");
    }
    BuiltSheet sheet;
    sheet.name = name;
    sheet.texture.w = layout->width;
    sheet.texture.h = layout->height;
    // Zero is a fully transparent pixel, so the padding and unused areas need no further work.
    sheet.texture.px.assign(static_cast<size_t>(layout->width) * static_cast<size_t>(layout->height), 0);

    PlistWriter plist;
    plist.beginDict();
    plist.key("frames");
    plist.beginDict();
    for (size_t i = 0; i < frames.size(); ++i) {
        const Picture& src = *frames[i].picture;
        const Trim& t = trims[i];
        // RectSize serves as a position here: w holds x and h holds y.
        const RectSize at = layout->at[i];
        for (int y = 0; y < t.h; ++y) {
            for (int x = 0; x < t.w; ++x) {
                sheet.texture.at(at.w + x, at.h + y) = src.at(t.x + x, t.y + y);
            }
        }
        plist.key(frames[i].name);
        plist.beginDict();
        plist.entry("frame", rectText(at.w, at.h, t.w, t.h));
        plist.entry("offset", offsetText(t, src));
        plist.entryBool("rotated", false);
        // Uses the widened trim, so its size agrees with "frame" and its position with "offset".
        plist.entry("sourceColorRect", rectText(t.x, t.y, t.w, t.h));
        plist.entry("sourceSize", pairText(src.w, src.h));
        plist.endDict();
    }
    plist.endDict();
    plist.key("metadata");
    plist.beginDict();
    plist.entryInt("format", 2);
    plist.entry("size", pairText(layout->width, layout->height));
    plist.entry("textureFileName", name + ".png");
    plist.endDict();
    // Closes the root dictionary; finish() throws if it is still open.
    plist.endDict();
    sheet.plist = plist.finish();
    return sheet;
}

} // namespace assetgen
