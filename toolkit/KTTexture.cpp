#include "toolkit/KTTexture.h"

#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/assets/TextureCache.h"

KTTexture::KTTexture(const std::string& image) : _imageFile(image) {
    loadTexture();
}

KTTexture::KTTexture(const std::string& sheet, const std::string& image)
    : _sheetFile(sheet), _imageFile(image) {
    loadTexture();
}

KTTexture::~KTTexture() {
    cleanUpTexture();
}

void KTTexture::loadTexture() {
    _refCount = 0;
    if (!_sheetFile.empty()) {
        // The sheet names its own texture; a missing file is logged by the cache and its frames are
        // simply absent, which the sprites that ask for them report.
        plume::SpriteFrameCache::getInstance().addSpriteFramesWithFile(_sheetFile);
    } else if (!_imageFile.empty()) {
        plume::TextureCache::getInstance().addImage(_imageFile);
    } else {
        return;
    }
    _refCount = 1;
}

void KTTexture::cleanUpTexture() {
    if (!_sheetFile.empty()) {
        plume::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(_sheetFile);
        _sheetFile.clear();
    }
    if (!_imageFile.empty()) {
        plume::TextureCache::getInstance().removeTextureForKey(_imageFile);
        _imageFile.clear();
    }
}

void KTTexture::textureRetain() {
    ++_refCount;
}

void KTTexture::textureRelease() {
    if (_refCount-- <= 1) {
        cleanUpTexture();
    }
}
