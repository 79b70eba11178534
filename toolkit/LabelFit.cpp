/*
 * Shrinks labels to a given room, by scale for width and by font size for height.
 */
#include "toolkit/LabelFit.h"

#include "engine/core/scene/Label.h"

void fitLabelToWidth(plume::Label& label, float maxWidth) {
    const float width = label.getContentSize().width;
    // A width of 200 in a room of 150 gives scale 0.75; a room of zero or less changes nothing.
    if (maxWidth > 0.f && width * label.getScaleX() > maxWidth) {
        label.setScale(maxWidth / width);
    }
}

void fitWrappedLabelToHeight(plume::Label& label, float maxHeight, float smallestFontSize) {
    while (label.getContentSize().height > maxHeight && label.getFontSize() - 1.f >= smallestFontSize) {
        label.setFontSize(label.getFontSize() - 1.f);
    }
}
