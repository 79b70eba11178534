// SpriteFrame.h -- one picture: a rectangle of a texture, possibly trimmed and turned.
//
// `rect` is where the picture lies in the texture, in pixels, origin top-left, with the size of the
// picture as it is shown (upright). A rotated frame is stored turned a quarter-turn clockwise, so in
// the texture it covers rect.origin with width rect.height and height rect.width. A trimmed frame's
// original (untrimmed) size is `originalSize`; `offset` is how far the centre of the kept rectangle
// lies from the centre of the original picture (x right, y up). Sprites show the original size, so
// trimming never moves a picture.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/base/Types.h"
#include "engine/core/render/Texture2D.h"

namespace plume {

class SpriteFrame : public Ref {
  public:
    // The whole rectangle, untrimmed and upright.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                                          Size originalSize);

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);

    Texture2D* getTexture() const { return _texture.get(); }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    Vec2 getOffset() const { return _offset; }
    Size getOriginalSize() const { return _originalSize; }

  protected:
    SpriteFrame() = default;

  private:
    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace plume
