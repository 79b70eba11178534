// SdlRenderer.h -- draws the engine's draw list with an SDL_Renderer.
//
// The design area is drawn into the output's letterbox (Letterbox.h): the largest centred
// rectangle of the design's shape, so a round picture stays round in any window; the bars beside it
// are filled with the bar colour and nothing is drawn over them. It is flipped on the way, since
// design space has y up and SDL has y down. The output size is read every frame at real pixel size,
// so a resized or high-DPI window stays sharp.
//
// Draw calls: the draw list's batches are joined where that cannot change the picture
// (BatchGroups.h), and each joined group is one SDL_RenderGeometry call, handed only the vertices it
// uses (SDL checks every vertex it is given, on every call).
// A batch of an opaque image drawn at full alpha is drawn without blending: the picture is the same
// and a rasteriser on the CPU need not read what lies beneath.
// On an OpenGL renderer the frame is handed to the driver in pieces of kGroupsPerPiece calls, each
// flushed to it: a driver that rasterises on the CPU (Mesa's llvmpipe) starts only when flushed, so
// its threads rasterise one piece while this thread hands over the next, instead of waiting for the
// whole frame. A GPU driver takes the same commands a little earlier; the picture is the same.
// Works the same on accelerated renderers and on the software one, because clipping and culling
// were already done on the geometry by the draw list.
//
// Does not: present the frame, own the SDL_Renderer, or sort anything (drawing order is the list's).
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/render/BatchGroups.h"
#include "engine/core/render/Letterbox.h"
#include "engine/sdl/render/SdlTextureStore.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace plume {

class DrawList;
struct DrawBatch;
class Texture2D;
class SdlSoftwareGeometry;

class SdlRenderer {
  public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Fills the bars with the bar colour and the picture with `background`, then draws `list`,
    // whose geometry spans `designSize`.
    void drawFrame(const DrawList& list, Size designSize, Color4B background = Color4B::BLACK);
    // Draws `list` over what is already there (an overlay after the scene), inside the picture.
    void drawList(const DrawList& list, Size designSize);

    // What the bars beside the picture show; black until the program chooses.
    void setBarColor(Color4B color) { _barColor = color; }
    Color4B barColor() const { return _barColor; }
    // Where `designSize` sits on the current output.
    Letterbox letterbox(Size designSize) const;

    // Plain drawing takes none of the shortcuts above: every batch in its own call, blended as the
    // list says. It is the picture the shortcuts must keep, and the cost they are measured against.
    void setPlainDrawing(bool plain) { _plain = plain; }

    // Carries out every queued drawing command now (SDL may hold them until present).
    void flush();

    // What the last drawFrame / drawList asked of SDL: geometry calls, how many of them changed the
    // texture from the call before, and the output pixels their triangles cover (overdraw included).
    std::size_t lastGeometryCalls() const { return _geometryCalls; }
    std::size_t lastTextureBinds() const { return _textureBinds; }
    double lastPixelsDrawn() const { return _pixelsDrawn; }
    SdlTextureStore& textures() { return _textures; }
    SDL_Renderer* sdlRenderer() const { return _renderer; }

  private:
    // Calls per piece handed to a GL driver (about eight pieces for the heaviest field's 250 calls):
    // fewer pieces leave its rasterising threads idle longer, and each piece costs a flush.
    static constexpr int kGroupsPerPiece = 32;
    // glFlush, as SDL finds it (plain C linkage on the platforms we build for).
    using DriverFlush = void (*)();

    bool drawsOpaque(const DrawList& list, const DrawBatch& batch);
    void drawGroup(const BatchGroups::Group& group, const std::vector<std::uint32_t>& indices);

    SDL_Renderer* _renderer;
    bool _software = false;
    bool _plain = false;
    DriverFlush _flushDriver = nullptr;                     // OpenGL renderers only
    std::unique_ptr<SdlSoftwareGeometry> _softwareGeometry; // software renderer only
    SdlTextureStore _textures;
    // Kept from frame to frame, so a steady scene draws without allocating.
    std::vector<SDL_Vertex> _vertices;
    BatchGroups _groups;
    std::vector<int> _callIndices;
    std::size_t _geometryCalls = 0;
    std::size_t _textureBinds = 0;
    double _pixelsDrawn = 0.0;
    const SDL_Texture* _lastTexture = nullptr;
    Color4B _barColor = Color4B::BLACK;
};

} // namespace plume
