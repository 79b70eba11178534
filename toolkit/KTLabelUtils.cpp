/*
 * Creates labels in two layers: the outlined form builds on the plain one, so font and colour are
 * set in one place. Either form gives null when the label cannot be made, and callers must check
 * for it.
 */
#include "toolkit/KTLabelUtils.h"

#include "engine/core/scene/Label.h"

plume::Label* KTLabelUtils::createLabelWithFontSizeAndColor(const std::string& text, float fontSize,
                                                            const plume::Color4B& color) {
    plume::Label* label = plume::Label::createWithTTF(text, kLabelFont, fontSize);
    if (label == nullptr) {
        return nullptr;
    }
    label->setTextColor(color);
    return label;
}

plume::Label* KTLabelUtils::createLabelWithSizeColorAndOutline(const std::string& text, float fontSize,
                                                               const plume::Color4B& color, int outlineWidth,
                                                               const plume::Color4B& outlineColor) {
    plume::Label* label = createLabelWithFontSizeAndColor(text, fontSize, color);
    // A width of 0 or less leaves the plain label.
    if (label != nullptr && outlineWidth > 0) {
        label->enableOutline(outlineColor, outlineWidth);
    }
    return label;
}
