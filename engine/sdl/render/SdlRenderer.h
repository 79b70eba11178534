// SdlRenderer.h -- draws the engine's draw list with an SDL_Renderer.
//
// The design area is stretched over the renderer's whole output on each axis (exact fit) and
// flipped, since design space has y up and SDL has y down. The output size is read every frame at
// real pixel size, so a resized or high-DPI window stays sharp. Each batch of the draw list becomes
// one SDL_RenderGeometry call; neighbouring batches that can be drawn together are joined first.
// Works the same on accelerated renderers and on the software one, because clipping and culling
// were already done on the geometry by the draw list.
//
// Does not: present the frame, own the SDL_Renderer, or sort anything (drawing order is the list's).
#pragma once

#include "engine/core/base/Types.h"
#include "engine/sdl/render/SdlTextureStore.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Vertex;

namespace plume {

class DrawList;
class SdlSoftwareGeometry;

class SdlRenderer {
  public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the output to `background` and draws `list`, whose geometry spans `designSize`.
    void drawFrame(const DrawList& list, Size designSize, Color4B background = Color4B::BLACK);
    // Draws `list` over what is already there (an overlay after the scene).
    void drawList(const DrawList& list, Size designSize);

    // Carries out every queued drawing command now (SDL may hold them until present).
    void flush();

    // Geometry calls issued by the last drawFrame / drawList.
    std::size_t lastGeometryCalls() const { return _geometryCalls; }
    SdlTextureStore& textures() { return _textures; }
    SDL_Renderer* sdlRenderer() const { return _renderer; }

  private:
    SDL_Renderer* _renderer;
    bool _software = false;
    std::unique_ptr<SdlSoftwareGeometry> _softwareGeometry; // software renderer only
    SdlTextureStore _textures;
    std::vector<SDL_Vertex> _vertices; // kept from frame to frame
    std::size_t _geometryCalls = 0;
};

} // namespace plume
