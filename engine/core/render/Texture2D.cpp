/*
 * Makes the two kinds of texture and tells the backend when one dies. Each object takes the next
 * number of a shared counter as its id, and one process-wide observer slot is read by the
 * destructor, so a backend has to register before the textures it wants to hear about are
 * destroyed. New pixels go through updatePixels, which raises the version while the id stays the
 * same.
 */
#include "engine/core/render/Texture2D.h"

namespace plume {

namespace {
std::uint32_t g_nextTextureId = 1;
Texture2D::Observer* g_observer = nullptr;
} // namespace

Texture2D::Texture2D() : _id(g_nextTextureId++) {}

Texture2D::~Texture2D() {
    if (g_observer) {
        g_observer->textureDestroyed(_id);
    }
}

Texture2D* Texture2D::createWithFile(const std::string& fullPath, int pixelsWide, int pixelsHigh) {
    if (fullPath.empty() || pixelsWide <= 0 || pixelsHigh <= 0) {
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->_path = fullPath;
    texture->_width = pixelsWide;
    texture->_height = pixelsHigh;
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithPixels(int pixelsWide, int pixelsHigh, std::vector<std::uint8_t> rgba) {
    auto* texture = new Texture2D();
    texture->updatePixels(pixelsWide, pixelsHigh, std::move(rgba));
    texture->autorelease();
    return texture;
}

void Texture2D::updatePixels(int pixelsWide, int pixelsHigh, std::vector<std::uint8_t> rgba) {
    // A mismatched buffer would make a backend read past its end: keep the texture empty instead.
    const bool valid =
        pixelsWide > 0 && pixelsHigh > 0 &&
        rgba.size() == static_cast<std::size_t>(pixelsWide) * static_cast<std::size_t>(pixelsHigh) * 4;
    if (valid) {
        _width = pixelsWide;
        _height = pixelsHigh;
        _pixels = std::move(rgba);
    } else {
        _width = 0;
        _height = 0;
        _pixels.clear();
    }
    // Raised for a rejected buffer too, since the texture has then become empty.
    ++_version;
}

void Texture2D::setObserver(Observer* observer) {
    g_observer = observer;
}

} // namespace plume
