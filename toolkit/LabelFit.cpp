#include "toolkit/LabelFit.h"

#include "engine/core/scene/Label.h"

void fitLabelToWidth(plume::Label& label, float maxWidth) {
    const float width = label.getContentSize().width;
    if (maxWidth > 0.f && width * label.getScaleX() > maxWidth) {
        label.setScale(maxWidth / width);
    }
}
