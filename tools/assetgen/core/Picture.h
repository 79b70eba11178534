// A rendered picture in memory: premultiplied ARGB pixels as cairo draws them. Rendering runs on
// every core; each picture has its own canvas, so the result does not depend on thread timing.
#pragma once

#include "tools/assetgen/core/Art.h"

#include <cairo.h>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetgen {

struct Picture {
    int w = 0;
    int h = 0;
    std::vector<std::uint32_t> px; // row-major, w * h, premultiplied ARGB32

    std::uint32_t at(int x, int y) const {
        return px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    }
    std::uint32_t& at(int x, int y) {
        return px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    }
};

// A cairo surface over the picture's own pixels (the picture must outlive it).
cairo_surface_t* surfaceFor(Picture& picture);

Picture renderPicture(const ArtItem& item);
std::vector<Picture> renderAll(const std::vector<ArtItem>& items);

// Throws std::runtime_error when the file cannot be written.
void writePng(Picture& picture, const std::filesystem::path& file);

} // namespace assetgen
