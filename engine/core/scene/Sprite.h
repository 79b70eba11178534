// Sprite.h -- a picture from a sprite frame or an image file, drawn as one textured quad.
//
// The content size is the frame's original (untrimmed) size; a trimmed frame is drawn where it lay
// in the original picture. Colour and opacity (as displayed, with cascading) tint the quad. Flipping
// mirrors the picture inside its content box without moving it. Drawing adds one quad to the draw
// list and never allocates.
//
// create...() gives null, after one log line naming the file or frame, when the picture is missing.
#pragma once

#include "engine/core/assets/SpriteFrame.h"
#include "engine/core/base/Ref.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/Texture2D.h"
#include "engine/core/scene/Node.h"

#include <string>

namespace plume {

class Sprite : public Node {
  public:
    // An empty sprite (no picture, nothing drawn) to be given a frame later.
    static Sprite* create();
    // An image file through the texture cache ("imgs/menu_bg.png").
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A frame of a loaded sheet ("btn_start_nor.png").
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithFileAndRect(const std::string& filename, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTextureRect(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& frameName);

    // Shows another frame; the content size becomes the frame's original size. Null is ignored.
    void setSpriteFrame(SpriteFrame* frame);
    // By name; an unknown name logs and keeps the current frame.
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return _frame.get() == frame; }

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture.get(); }
    // A rectangle of the current texture (pixels, origin top-left), untrimmed.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void setBlendMode(BlendMode mode) { _blend = mode; }
    BlendMode getBlendMode() const { return _blend; }

    void draw(DrawList& drawList, const AffineTransform& nodeToWorld) override;

    // For widgets that draw a sprite's picture in pieces (progress bars, clipping stencils):
    // the drawn rectangle in the sprite's own space, and the texture coordinate (0..1) of the point
    // at fractions (s, t) across that rectangle (s right, t up), with rotation and flips applied.
    Rect getQuadRect() const;
    Vec2 uvAt(float s, float t) const;
    Color4B getQuadColor() const;

  protected:
    Sprite() = default;

  private:
    void updateQuad();

    RefPtr<Texture2D> _texture;
    RefPtr<SpriteFrame> _frame;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _offset; // of the kept rectangle's centre from the original's centre
    bool _flippedX = false;
    bool _flippedY = false;
    BlendMode _blend = BlendMode::Alpha;
    // Cached quad in local space and its texture coordinates (bl, br, tr, tl).
    Vec2 _quadLocal[4];
    Vec2 _quadUV[4];
};

} // namespace plume
