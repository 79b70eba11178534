/*
 * Draws a string as one quad per byte, each taken from a grid of equal cells in a single texture.
 * Init checks that a cell fits the image and stores the grid's shape; after that a new string
 * changes the content size but not the grid. One pixel of the strip covers one unit of node space.
 */
#include "engine/core/scene/LabelAtlas.h"

#include "engine/core/assets/TextureCache.h"
#include "engine/core/base/Log.h"

namespace plume {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startCharMap) {
    return createWith<LabelAtlas>(&LabelAtlas::initWithString, text, charMapFile, itemWidth, itemHeight,
                                  startCharMap);
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startCharMap) {
    if (!Node::init()) {
        return false;
    }
    Texture2D* texture = TextureCache::getInstance().addImage(charMapFile);
    if (!texture) {
        return false; // the cache has logged the file
    }
    // Besides refusing bad sizes, this leaves at least one column and one row, so draw never
    // divides by zero.
    if (itemWidth <= 0 || itemHeight <= 0 || itemWidth > texture->getPixelsWide() ||
        itemHeight > texture->getPixelsHigh()) {
        log("LabelAtlas: cell %dx%d does not fit the strip '%s'", itemWidth, itemHeight, charMapFile.c_str());
        return false;
    }
    _texture = texture;
    _itemWidth = itemWidth;
    _itemHeight = itemHeight;
    _startChar = startCharMap;
    // Whole cells only: a 330 pixel strip of 32 pixel cells has 10 columns, and the last 10 pixels
    // are unused.
    _columns = texture->getPixelsWide() / itemWidth;
    _rows = texture->getPixelsHigh() / itemHeight;
    setCascadeOpacityEnabled(true);
    _text = text;
    updateContentSize();
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    if (text != _text) {
        _text = text;
        updateContentSize();
    }
}

void LabelAtlas::updateContentSize() {
    // Bytes are counted, not letters, so a two-byte UTF-8 character takes two places.
    setContentSize({static_cast<float>(_text.size() * static_cast<std::size_t>(_itemWidth)),
                    static_cast<float>(_itemHeight)});
}

void LabelAtlas::draw(DrawList& drawList, const AffineTransform& nodeToWorld) {
    if (!_texture || _text.empty() || getDisplayedOpacity() == 0) {
        return;
    }
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    const float texW = static_cast<float>(_texture->getPixelsWide());
    const float texH = static_cast<float>(_texture->getPixelsHigh());
    const float w = static_cast<float>(_itemWidth);
    const float h = static_cast<float>(_itemHeight);
    for (std::size_t i = 0; i < _text.size(); ++i) {
        // Goes through unsigned char because a plain char may be signed, and bytes above 127 would
        // turn negative.
        const int cell = static_cast<int>(static_cast<unsigned char>(_text[i])) - _startChar;
        if (cell < 0 || cell >= _columns * _rows) {
            continue;
        }
        // With 10 columns of 32 pixels in a 320 pixel strip starting at 48, '7' (55) is cell 7,
        // and u runs from 224 / 320 = 0.7 to 0.8.
        const float u0 = static_cast<float>((cell % _columns) * _itemWidth) / texW;
        const float v0 = static_cast<float>((cell / _columns) * _itemHeight) / texH;
        const float u1 = u0 + w / texW;
        const float v1 = v0 + h / texH;
        const float x = static_cast<float>(i) * w;
        // v grows downwards in the texture while y grows upwards, so the lower corners take v1.
        DrawVertex corners[4] = {
            {nodeToWorld.apply({x, 0.f}), {u0, v1}, color},
            {nodeToWorld.apply({x + w, 0.f}), {u1, v1}, color},
            {nodeToWorld.apply({x + w, h}), {u1, v0}, color},
            {nodeToWorld.apply({x, h}), {u0, v0}, color},
        };
        drawList.addQuad(_texture.get(), BlendMode::Alpha, corners);
    }
}

} // namespace plume
