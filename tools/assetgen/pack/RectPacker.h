// Places rectangles in the smallest texture it can find: a skyline packer (each rectangle goes
// where its top edge ends lowest) tried over a range of widths. Deterministic for a given input.
#pragma once

#include <optional>
#include <vector>

namespace assetgen {

struct RectSize {
    int w = 0;
    int h = 0;
};

struct PackedLayout {
    int width = 0;
    int height = 0;
    std::vector<RectSize> at; // top-left corner of each input rectangle, in input order
};

// `padding` transparent pixels are kept between rectangles and the texture edges. Returns nothing
// when the rectangles do not fit in maxSize x maxSize.
std::optional<PackedLayout> packRects(const std::vector<RectSize>& sizes, int padding, int maxSize);

} // namespace assetgen
