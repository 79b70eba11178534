/*
 * Turns a texture region or a sprite frame into one cached quad and submits it for drawing. The
 * create functions hand over to matching init functions; apart from plain init, these end in
 * setSpriteFrame or the three-argument setTextureRect, which store the region, rotation, offset
 * and content size. updateQuad then derives corners and texture coordinates from that state, and
 * draw only transforms and colours them. A change to the region, offset, flips, texture or content
 * size therefore shows only after updateQuad has run.
 */
#include "engine/core/scene/Sprite.h"

#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/assets/TextureCache.h"
#include "engine/core/base/Log.h"

namespace plume {

Sprite* Sprite::create() {
    return createWith<Sprite>(&Sprite::init);
}

Sprite* Sprite::create(const std::string& filename) {
    return createWith<Sprite>(&Sprite::initWithFile, filename);
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return createWith<Sprite>(&Sprite::initWithFileAndRect, filename, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith<Sprite>(&Sprite::initWithTexture, texture);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createWith<Sprite>(&Sprite::initWithTextureRect, texture, rect, rotated);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWith<Sprite>(&Sprite::initWithSpriteFrameName, frameName);
}

// The initWith functions all reach this through Sprite::init, so they share the centred anchor.
bool Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance().addImage(filename);
    return texture && initWithTexture(texture); // the cache has logged a missing image
}

bool Sprite::initWithFileAndRect(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance().addImage(filename);
    return texture && initWithTextureRect(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // Checked here as well as in initWithTextureRect, because the texture's size is read before
    // that call is made.
    if (!texture) {
        return false;
    }
    return initWithTextureRect(texture, Rect(Vec2{}, texture->getContentSize()), false);
}

// The base init is called by name: a subclass whose own init() builds it from a frame must not
// be re-entered.
bool Sprite::initWithTextureRect(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture || !Sprite::init()) {
        return false;
    }
    // The texture goes in before the rectangle: setTextureRect makes a frame only when there is a
    // texture, and uvAt divides by its pixel size.
    _texture = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !Sprite::init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    return frame && initWithSpriteFrame(frame); // the cache has logged a missing frame
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    _frame = frame;
    _texture = frame->getTexture();
    _rect = frame->getRect();
    _rectRotated = frame->isRotated();
    _offset = frame->getOffset();
    // The content size must be set before updateQuad, since getQuadRect places the kept region
    // inside it.
    setContentSize(frame->getOriginalSize());
    updateQuad();
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName)) {
        setSpriteFrame(frame);
    }
}

// Setting the current texture again changes nothing, so a chosen sub-rectangle survives. Another
// texture is shown whole. Null stops drawing but leaves the region and content size as they were.
void Sprite::setTexture(Texture2D* texture) {
    if (texture == _texture.get()) {
        return;
    }
    _texture = texture;
    // Dropped first, or setTextureRect could find an equal rectangle and keep a frame that belongs
    // to the old texture.
    _frame = nullptr;
    if (texture) {
        setTextureRect(Rect(Vec2{}, texture->getContentSize()));
    } else {
        updateQuad();
    }
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    // With no offset the region sits centred: a 40x20 region in an untrimmed 100x60 starts at (30,
    // 20).
    _offset = {};
    if (_frame && !(_frame->getRect() == rect && _frame->isRotated() == rotated)) {
        _frame = nullptr;
    }
    if (!_frame && _texture) {
        // Gives getSpriteFrame an answer even for a sprite made from a file or a bare texture.
        _frame = SpriteFrame::createWithTexture(_texture.get(), rect, rotated, Vec2{}, untrimmedSize);
    }
    setContentSize(untrimmedSize);
    updateQuad();
}

void Sprite::setFlippedX(bool flipped) {
    if (_flippedX != flipped) {
        _flippedX = flipped;
        updateQuad();
    }
}

void Sprite::setFlippedY(bool flipped) {
    if (_flippedY != flipped) {
        _flippedY = flipped;
        updateQuad();
    }
}

// The offset is measured between centres. With a full width of 100, a kept width of 40 and an
// offset of 10, x is 30 + 10 = 40; flipped, it is 100 - 40 - 40 = 20, the same distance on the
// other side of the centre.
Rect Sprite::getQuadRect() const {
    const Size full = getContentSize();
    const Size kept = _rect.size;
    float x = (full.width - kept.width) * 0.5f + _offset.x;
    float y = (full.height - kept.height) * 0.5f + _offset.y;
    // Mirroring keeps a trimmed picture where its mirror image would lie in the untrimmed one.
    if (_flippedX) {
        x = full.width - x - kept.width;
    }
    if (_flippedY) {
        y = full.height - y - kept.height;
    }
    return Rect(x, y, kept.width, kept.height);
}

Vec2 Sprite::uvAt(float s, float t) const {
    // Without a usable pixel size there is nothing to divide by, so the fractions come back as if
    // the region were the whole texture, with t turned to run downwards.
    if (!_texture || _texture->getPixelsWide() <= 0 || _texture->getPixelsHigh() <= 0) {
        return {s, 1.f - t};
    }
    // Flips are applied before rotation, so they mirror the upright picture, not the region as
    // stored.
    if (_flippedX) {
        s = 1.f - s;
    }
    if (_flippedY) {
        t = 1.f - t;
    }
    // The size is that of the upright picture even when rotated, so a rotated region covers h
    // across and w down in the texture. For origin (10, 20) and size 40x30, the bottom-right
    // corner (1, 0) maps to pixel (10, 60).
    const float w = _rect.size.width;
    const float h = _rect.size.height;
    float px;
    float py;
    if (_rectRotated) {
        // Stored a quarter-turn clockwise: the picture's top edge runs down the region's right side.
        px = _rect.origin.x + t * h;
        py = _rect.origin.y + s * w;
    } else {
        px = _rect.origin.x + s * w;
        py = _rect.origin.y + (1.f - t) * h;
    }
    return {px / static_cast<float>(_texture->getPixelsWide()),
            py / static_cast<float>(_texture->getPixelsHigh())};
}

Color4B Sprite::getQuadColor() const {
    return Color4B(getDisplayedColor(), getDisplayedOpacity());
}

// Both arrays must keep the same corner order, because draw pairs them by index.
void Sprite::updateQuad() {
    const Rect r = getQuadRect();
    _quadLocal[0] = {r.getMinX(), r.getMinY()};
    _quadLocal[1] = {r.getMaxX(), r.getMinY()};
    _quadLocal[2] = {r.getMaxX(), r.getMaxY()};
    _quadLocal[3] = {r.getMinX(), r.getMaxY()};
    _quadUV[0] = uvAt(0.f, 0.f);
    _quadUV[1] = uvAt(1.f, 0.f);
    _quadUV[2] = uvAt(1.f, 1.f);
    _quadUV[3] = uvAt(0.f, 1.f);
}

void Sprite::draw(DrawList& drawList, const AffineTransform& nodeToWorld) {
    if (!_texture || getDisplayedOpacity() == 0 || _rect.size.width <= 0.f || _rect.size.height <= 0.f) {
        return;
    }
    // Colour is read at each draw and not cached with the quad, so a change in the displayed
    // colour or opacity needs no updateQuad.
    const Color4B color = getQuadColor();
    DrawVertex corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = {nodeToWorld.apply(_quadLocal[i]), _quadUV[i], color};
    }
    drawList.addQuad(_texture.get(), _blend, corners);
}

} // namespace plume
