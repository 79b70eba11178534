/*
 * Makes digit labels from one strip picture, each glyph a tenth of its width, and picks single
 * decimal digits out of a number.
 */
#include "toolkit/DigitStrip.h"

#include "engine/core/assets/TextureCache.h"
#include "engine/core/render/Texture2D.h"

DigitStrip::DigitStrip(const char* file)
    : _file(file), _picture(plume::TextureCache::getInstance().addImage(file)) {}

plume::LabelAtlas* DigitStrip::label(const std::string& text) const {
    if (_picture == nullptr) {
        return nullptr;
    }
    return plume::LabelAtlas::create(text, _file, _picture->getPixelsWide() / 10, _picture->getPixelsHigh(),
                                     '0');
}

char placeDigit(unsigned value, std::size_t place) {
    // For 407 and place 2, the value becomes 40, then 4, giving '4'.
    for (std::size_t i = 0; i < place && value > 0; ++i) {
        value /= 10;
    }
    return static_cast<char>('0' + value % 10);
}
