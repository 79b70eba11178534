// Texture2D.h -- an image the renderer can draw, known to the engine by size only.
//
// The engine never decodes pixels of image files: a file texture carries its path and the size read
// from the PNG header, and the backend decodes it the first time it draws it. Label images are the
// other kind: their RGBA pixels are made by the font service and kept here, with a version that
// changes whenever they are remade, so the backend re-uploads only then.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/base/Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plume {

class Texture2D : public Ref {
  public:
    // A texture backed by an image file (the size comes from its header).
    static Texture2D* createWithFile(const std::string& fullPath, int pixelsWide, int pixelsHigh);
    // A texture backed by RGBA8 pixels, rows from top to bottom.
    static Texture2D* createWithPixels(int pixelsWide, int pixelsHigh, std::vector<std::uint8_t> rgba);

    ~Texture2D() override;

    // Unique for the life of the process; backends key their own copies by it.
    std::uint32_t getId() const { return _id; }
    const std::string& getPath() const { return _path; }
    bool isPixelBacked() const { return _path.empty(); }
    const std::vector<std::uint8_t>& getPixels() const { return _pixels; }
    std::uint32_t getVersion() const { return _version; }
    void updatePixels(int pixelsWide, int pixelsHigh, std::vector<std::uint8_t> rgba);

    // The part of a file's picture that shows, when its file says (TextureCache.h): a convex polygon
    // of up to eight corners in texture coordinates (u right, v down, 0..1), clockwise as the
    // picture's rows run, so counter-clockwise on screen. Drawn within it, nothing visible is lost.
    struct VisibleOutline {
        std::array<Vec2, 8> corners{};
        std::size_t count = 0; // 0: the whole picture
    };
    const VisibleOutline& getVisibleOutline() const { return _outline; }
    void setVisibleOutline(const VisibleOutline& outline) { _outline = outline; }

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

    // A backend that keeps per-texture resources registers here to hear when a texture dies.
    class Observer {
      public:
        virtual ~Observer() = default;
        virtual void textureDestroyed(std::uint32_t id) = 0;
    };
    static void setObserver(Observer* observer);

  private:
    Texture2D();
    std::uint32_t _id;
    std::string _path;
    std::vector<std::uint8_t> _pixels;
    std::uint32_t _version = 0;
    VisibleOutline _outline;
    int _width = 0;
    int _height = 0;
};

} // namespace plume
