/*
 * Keeps a block of text as a measured size and an image made on demand. A setter that affects
 * layout goes through restyle, which measures at once and marks the image stale; text colour and
 * horizontal alignment only mark it stale, and vertical alignment only matters when the quad is
 * placed. draw first calls updateContent, which renders through the font service when the mark is
 * set, then places and cuts the quad.
 */
#include "engine/core/scene/Label.h"

#include "engine/core/base/Log.h"

#include <algorithm>
#include <set>

namespace plume {

namespace {
// A font that cannot draw fails for every label and every change of text (a counter would fail every
// frame): it is named once per font file, not once per attempt.
bool firstFailureOfFont(const std::string& fontFile) {
    static std::set<std::string> reported;
    return reported.insert(fontFile).second;
}
} // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createWith<Label>(&Label::initWithTTF, text, fontFile, fontSize, dimensions, hAlign, vAlign);
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                        TextHAlignment hAlign, TextVAlignment vAlign) {
    // The size test is negated so that NaN is refused too.
    if (!Node::init() || !(fontSize > 0.f)) {
        log("Label: font size %g is not usable for '%s'", static_cast<double>(fontSize), text.c_str());
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    _text = text;
    _style.fontFile = fontFile;
    _style.fontSize = fontSize;
    _style.hAlign = hAlign;
    _vAlign = vAlign;
    // Negative sizes become 0, which stands for automatic in that direction.
    _dimensions = {std::max(dimensions.width, 0.f), std::max(dimensions.height, 0.f)};
    restyle();
    return true;
}

void Label::restyle() {
    _style.wrapWidth = _dimensions.width;
    _blockSize = FontService::get().measure(_text, _style);
    // A fixed side wins over the measured one: dimensions (200, 0) around a 180 x 60 block give a
    // content size of 200 x 60.
    setContentSize({_dimensions.width > 0.f ? _dimensions.width : _blockSize.width,
                    _dimensions.height > 0.f ? _dimensions.height : _blockSize.height});
    _imageDirty = true;
}

void Label::setString(const std::string& text) {
    if (text != _text) {
        _text = text;
        restyle();
    }
}

void Label::setFontFile(const std::string& fontFile) {
    if (fontFile != _style.fontFile) {
        _style.fontFile = fontFile;
        restyle();
    }
}

void Label::setFontSize(float size) {
    if (size > 0.f && size != _style.fontSize) {
        _style.fontSize = size;
        restyle();
    }
}

void Label::setTextColor(const Color4B& color) {
    if (!(color == _style.color)) {
        _style.color = color;
        _imageDirty = true;
    }
}

void Label::enableOutline(const Color4B& color, int width) {
    const float w = width > 0 ? static_cast<float>(width) : 0.f;
    // Without an outline its colour does not show, so a new colour alone is ignored at width 0.
    if (w != _style.outlineWidth || (w > 0.f && !(color == _style.outlineColor))) {
        _style.outlineWidth = w;
        _style.outlineColor = color;
        restyle();
    }
}

void Label::disableEffect() {
    enableOutline(_style.outlineColor, 0);
}

void Label::setDimensions(float width, float height) {
    const Size d{std::max(width, 0.f), std::max(height, 0.f)};
    if (!(d == _dimensions)) {
        _dimensions = d;
        restyle();
    }
}

void Label::setAlignment(TextHAlignment hAlign) {
    setAlignment(hAlign, _vAlign);
}

void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
    if (hAlign != _style.hAlign) {
        _style.hAlign = hAlign;
        // Lines are aligned inside the image, so only this half of the alignment needs a new one;
        // the vertical half is applied in draw.
        _imageDirty = true;
    }
    _vAlign = vAlign;
}

void Label::updateContent() {
    if (!_imageDirty) {
        return;
    }
    // Cleared before rendering, so a font that fails is tried once per change and not at every
    // draw. The count below includes failed attempts.
    _imageDirty = false;
    ++_renderCount;
    TextImage image;
    if (!FontService::get().render(_text, _style, image)) {
        if (firstFailureOfFont(_style.fontFile)) {
            log("Label: cannot draw '%s' with font '%s'; its labels stay empty", _text.c_str(),
                _style.fontFile.c_str());
        }
        _texture = nullptr;
        return;
    }
    if (image.pixelsWide <= 0 || image.pixelsHigh <= 0) {
        _texture = nullptr;
        return;
    }
    if (_texture) {
        // Reusing the object keeps its id and raises its version, so a backend can refresh the
        // copy it already has.
        _texture->updatePixels(image.pixelsWide, image.pixelsHigh, std::move(image.rgba));
    } else {
        _texture = Texture2D::createWithPixels(image.pixelsWide, image.pixelsHigh, std::move(image.rgba));
    }
}

void Label::draw(DrawList& drawList, const AffineTransform& nodeToWorld) {
    updateContent();
    if (!_texture || getDisplayedOpacity() == 0 || _blockSize.width <= 0.f || _blockSize.height <= 0.f) {
        return;
    }
    const Size box = getContentSize();
    const Size block = _blockSize;
    // An outline makes the block wider than a wrapping box: it spills out evenly on both sides.
    const float x0 = (box.width - block.width) * 0.5f;
    float y0 = 0.f;
    // y grows upwards: y0 is the block's lower edge, and bottom alignment keeps it at 0.
    if (_vAlign == TextVAlignment::TOP) {
        y0 = box.height - block.height;
    } else if (_vAlign == TextVAlignment::CENTER) {
        y0 = (box.height - block.height) * 0.5f;
    }
    float bottom = y0;
    float top = y0 + block.height;
    // Only a fixed height can cut the block. Top-aligned, a block of 140 in a box of 100 has y0 =
    // -40, is kept from 0 to 100, and samples v from 0 to 100 / 140, about 0.71, so the glyphs are
    // cut and not squeezed.
    if (_dimensions.height > 0.f) {
        bottom = std::max(bottom, 0.f);
        top = std::min(top, box.height);
        if (top <= bottom) {
            return;
        }
    }
    // Texture rows run from the block's top (v = 0) to its bottom (v = 1).
    const float vTop = (y0 + block.height - top) / block.height;
    const float vBottom = (y0 + block.height - bottom) / block.height;
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    const float x1 = x0 + block.width;
    DrawVertex corners[4] = {
        {nodeToWorld.apply({x0, bottom}), {0.f, vBottom}, color},
        {nodeToWorld.apply({x1, bottom}), {1.f, vBottom}, color},
        {nodeToWorld.apply({x1, top}), {1.f, vTop}, color},
        {nodeToWorld.apply({x0, top}), {0.f, vTop}, color},
    };
    drawList.addQuad(_texture.get(), BlendMode::Alpha, corners);
}

} // namespace plume
