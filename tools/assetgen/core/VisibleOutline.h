// The outline of a picture's visible pixels, carried inside its PNG for the engine.
//
// The engine draws a particle as a square of its texture; where the texture is transparent that
// square still costs fill. The outline is the bounding box of the pixels that show, with each corner
// cut off at 45 degrees as far as nothing visible is lost: an octagon at most, a square at least.
// "Visible" is an alpha of 2 or more: a pixel of alpha 1 changes what lies beneath by at most one
// step of 255, which no eye and no 8-bit picture tells apart.
//
// The PNG carries it in a text chunk right after the header, keyword "Visible", value
// "x0 y0 x1 y1 topLeft topRight bottomRight bottomLeft": the box in pixels from the top-left corner
// (x1, y1 past its end), then the size of each corner's cut along the box's edges.
#pragma once

#include "tools/assetgen/core/Picture.h"

#include <array>
#include <filesystem>
#include <string>

namespace assetgen {

struct VisibleOutline {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    std::array<int, 4> cuts{}; // top-left, top-right, bottom-right, bottom-left

    std::string text() const;
};

inline constexpr std::uint32_t kVisibleAlpha = 2;

VisibleOutline visibleOutline(const Picture& picture);
// Puts the outline's chunk into a PNG file written before; throws std::runtime_error on failure.
void addVisibleOutline(const std::filesystem::path& png, const VisibleOutline& outline);

} // namespace assetgen
