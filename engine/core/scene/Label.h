// Label.h -- a line or block of TrueType text, drawn as one textured quad.
//
// The installed FontService measures and draws the text. Measuring happens as soon as the text or
// style changes, so getContentSize() is right at once; the image is made again only when something
// that shows changed (text, font, size, colour, outline, wrap width, alignment), at the next draw,
// never every frame. The node's own colour and opacity tint the image like a sprite's.
//
// Box: with dimensions (w, h) the content size is that box; w > 0 wraps lines at w, h > 0 fixes
// the height and the text block is placed in it by the vertical alignment (a block taller than the
// box is cut at the box). Without dimensions the box is the text block itself.
//
// Does not: shadows, glow, rich text, or per-character colours.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/FontService.h"
#include "engine/core/render/Texture2D.h"
#include "engine/core/scene/Node.h"

#include <string>

namespace plume {

class Label : public Node {
  public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                Size dimensions = Size{}, TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);

    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                     TextHAlignment hAlign, TextVAlignment vAlign);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return _style.fontFile; }
    void setFontSize(float size);
    float getFontSize() const { return _style.fontSize; }

    // The colour of the glyphs themselves (the node colour tints on top of it).
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _style.color; }
    // An outline of `width` points around every glyph; width <= 0 removes it.
    void enableOutline(const Color4B& color, int width);
    // Removes every effect (the outline).
    void disableEffect();
    bool isOutlined() const { return _style.outlineWidth > 0.f; }

    void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }
    // Wrap width; 0 = no wrapping.
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setMaxLineWidth(float width) { setWidth(width); }
    void setAlignment(TextHAlignment hAlign);
    void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
    void setHorizontalAlignment(TextHAlignment hAlign) { setAlignment(hAlign, _vAlign); }
    void setVerticalAlignment(TextVAlignment vAlign) { setAlignment(_style.hAlign, vAlign); }
    TextHAlignment getHorizontalAlignment() const { return _style.hAlign; }
    TextVAlignment getVerticalAlignment() const { return _vAlign; }

    const FontStyle& getStyle() const { return _style; }
    // The pixel-backed texture of the last image (null before the first draw or for empty text).
    Texture2D* getTexture() const { return _texture.get(); }
    // Makes the image now if it is out of date (draw does this by itself).
    void updateContent();
    // How often the image was made (tests check that an unchanged label is not redrawn).
    unsigned getRenderCount() const { return _renderCount; }

    void draw(DrawList& drawList, const AffineTransform& nodeToWorld) override;

  protected:
    Label() = default;

  private:
    void restyle();

    std::string _text;
    FontStyle _style;
    Size _dimensions;
    TextVAlignment _vAlign = TextVAlignment::TOP;
    Size _blockSize;
    bool _imageDirty = true;
    unsigned _renderCount = 0;
    RefPtr<Texture2D> _texture;
    TextImage _image;
};

} // namespace plume
