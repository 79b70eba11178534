// SdlSoftwareGeometry.h -- reshapes a batch's triangles for SDL 2's software rasteriser.
//
// That rasteriser has three traits the engine must work around, all found by drawing known pictures:
//  - two triangles that form a screen-aligned rectangle are drawn as one fast blit, but only when
//    their shared edge runs from the top-left to the bottom-right corner; the draw list's quads
//    share the other diagonal, so each such quad is re-indexed;
//  - that blit cannot tell a quarter-turned picture from a flipped one (a sprite rotated by 90
//    degrees came out mirrored), so such quads are kept off it by moving one corner a sliver;
//  - texture mapping overflows (distorted pictures, and crashes) once a triangle's pixel area times
//    the texture's side passes about 2^28, so larger triangles are split at their edge midpoints.
// Accelerated renderers have none of this and never use it.
//
// Does not: reorder triangles (drawing order is kept) or touch batches without a texture.
#pragma once

#include <SDL.h>
#include <vector>

namespace plume {

class SdlSoftwareGeometry {
  public:
    // The indices to draw the triangles of `indices` with; may append vertices to `vertices` (so
    // take its data() after this call).
    const std::vector<int>& prepare(std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                                    int textureSide);

    // Largest pixel area times texture side that the rasteriser maps without overflowing, with a
    // margin of two.
    static constexpr double kMaxAreaTimesSide = 1.3e8;

  private:
    void emitTriangle(std::vector<SDL_Vertex>& vertices, int a, int b, int c, double maxArea, int depth);

    std::vector<int> _indices;
};

} // namespace plume
