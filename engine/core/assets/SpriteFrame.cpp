/*
 * Builds frames through one initWithTexture(), which refuses a null texture or a negative size;
 * the short createWithTexture() forwards to the long one as upright and untrimmed.
 */
#include "engine/core/assets/SpriteFrame.h"

namespace plume {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2{}, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                                            Size originalSize) {
    return createWith<SpriteFrame>(&SpriteFrame::initWithTexture, texture, rect, rotated, offset,
                                   originalSize);
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                                  Size originalSize) {
    if (!texture || rect.size.width < 0.f || rect.size.height < 0.f) {
        return false;
    }
    _texture = texture;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    // Unless both original dimensions are positive, the rectangle's own size is used: 20 x 10
    // given 0 x 30 stays 20 x 10.
    _originalSize = (originalSize.width > 0.f && originalSize.height > 0.f) ? originalSize : rect.size;
    return true;
}

} // namespace plume
