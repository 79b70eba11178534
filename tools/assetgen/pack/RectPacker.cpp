/*
 * Packs rectangles by keeping a skyline, the list of free top edges from left to right, and
 * dropping each rectangle where it ends up nearest the top. packRects() fixes one order, tallest
 * first, then runs packIntoWidth() for widths in steps of 64 and keeps the result with the
 * smallest area. Positions are stored by input index, so the sorting stays invisible to the
 * caller.
 */
#include "tools/assetgen/pack/RectPacker.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace assetgen {
namespace {

// One flat piece of the skyline: y is the first free row below it. The pieces stay sorted by x and
// together cover the span from the left padding to the full width.
struct Segment {
    int x;
    int y;
    int w;
};

// Packs into a fixed width; returns the height used, or nothing when a rectangle is too wide.
std::optional<int> packIntoWidth(const std::vector<RectSize>& sizes, const std::vector<size_t>& order,
                                 int padding, int width, std::vector<RectSize>& at) {
    std::vector<Segment> sky{{padding, padding, width - padding}};
    int used = 0;
    for (size_t idx : order) {
        // Padding is added on the right and below; the starting segment already supplies the left
        // and top margins.
        const int w = sizes[idx].w + padding;
        const int h = sizes[idx].h + padding;
        int bestY = std::numeric_limits<int>::max();
        int bestX = 0;
        size_t bestSeg = 0;
        for (size_t s = 0; s < sky.size(); ++s) {
            const int x = sky[s].x;
            // Later segments start further right, so they cannot fit either.
            if (x + w > width) {
                break;
            }
            int y = 0;
            int covered = 0;
            // The rectangle rests on the lowest-reaching segment beneath it, hence the maximum y
            // over the segments it spans.
            for (size_t t = s; t < sky.size() && covered < w; ++t) {
                y = std::max(y, sky[t].y);
                covered += sky[t].w;
            }
            if (covered < w) {
                break;
            }
            // The strict comparison keeps the leftmost position when several are equally high.
            if (y < bestY) {
                bestY = y;
                bestX = x;
                bestSeg = s;
            }
        }
        if (bestY == std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        at[idx] = {bestX, bestY};
        used = std::max(used, bestY + h);
        // Raise the skyline under the new rectangle.
        Segment placed{bestX, bestY + h, w};
        size_t s = bestSeg;
        int remaining = w;
        while (s < sky.size() && remaining > 0) {
            if (sky[s].w <= remaining) {
                remaining -= sky[s].w;
                sky.erase(sky.begin() + static_cast<long>(s));
            } else {
                // A partly covered segment loses its left part. In width 64 with padding 2, a
                // 10x10 rectangle takes 12 columns, so the segment {2,2,62} becomes {14,2,50}
                // beside the new {2,14,12}.
                sky[s].x += remaining;
                sky[s].w -= remaining;
                remaining = 0;
            }
        }
        sky.insert(sky.begin() + static_cast<long>(bestSeg), placed);
        // Joins neighbours of equal height; m stays put after a join, so a longer run collapses
        // too.
        for (size_t m = 0; m + 1 < sky.size();) {
            if (sky[m].y == sky[m + 1].y) {
                sky[m].w += sky[m + 1].w;
                sky.erase(sky.begin() + static_cast<long>(m) + 1);
            } else {
                ++m;
            }
        }
    }
    return used;
}

} // namespace

std::optional<PackedLayout> packRects(const std::vector<RectSize>& sizes, int padding, int maxSize) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Equal sizes keep their input order, which makes the layout repeatable.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].h != sizes[b].h) {
            return sizes[a].h > sizes[b].h;
        }
        return sizes[a].w > sizes[b].w;
    });
    long long area = 0;
    int widest = 0;
    for (const auto& s : sizes) {
        area += static_cast<long long>(s.w + padding) * (s.h + padding);
        widest = std::max(widest, s.w + 2 * padding);
    }
    std::optional<PackedLayout> best;
    long long bestArea = std::numeric_limits<long long>::max();
    for (int width = 64; width <= maxSize; width += 64) {
        // Skips widths that cannot work: narrower than the widest rectangle with both margins, or
        // too small in area even at full height.
        if (width < widest || static_cast<long long>(width) * maxSize < area) {
            continue;
        }
        std::vector<RectSize> at(sizes.size());
        const auto used = packIntoWidth(sizes, order, padding, width, at);
        if (!used || *used > maxSize) {
            continue;
        }
        // An empty input uses no rows, but the texture still gets a height of 1.
        const int height = std::max(1, *used);
        const long long a = static_cast<long long>(width) * height;
        // Prefer the smaller texture; between equals, the squarer one.
        if (a < bestArea ||
            (a == bestArea && best && std::abs(width - height) < std::abs(best->width - best->height))) {
            bestArea = a;
            best = PackedLayout{width, height, std::move(at)};
        }
    }
    return best;
}

} // namespace assetgen
