/*
 * Walks a node tree, collects the screen box of each label that shows text, and tests a candidate
 * box against that list. The list is a snapshot: gather it once with shownTextBoxes, try several
 * places with isClearOf, and gather again after nodes move.
 */
#include "toolkit/ShownTexts.h"

#include "engine/core/scene/Label.h"
#include "engine/core/scene/Node.h"

#include <algorithm>

namespace {

bool isSeen(const plume::Node& node) {
    return node.isVisible() && node.getScale() > 0.f && node.getDisplayedOpacity() > 0;
}

void collect(const plume::Node& node, float margin, int leftOutTag, std::vector<plume::Rect>& boxes) {
    // Returning here drops the whole subtree, so a child never has to ask about the parents walked
    // through.
    if ((leftOutTag != kNoTagLeftOut && node.getTag() == leftOutTag) || !isSeen(node)) {
        return;
    }
    if (const auto* label = dynamic_cast<const plume::Label*>(&node)) {
        const plume::Size size = label->getContentSize();
        // An empty label would otherwise still claim a box two margins wide.
        if (size.width > 0.f && size.height > 0.f && !label->getString().empty()) {
            boxes.push_back(boxOnScreen(*label, {0.f, 0.f, size.width, size.height}, margin));
        }
    }
    for (const auto& child : node.getChildren()) {
        collect(*child, margin, leftOutTag, boxes);
    }
}

} // namespace

std::vector<plume::Rect> shownTextBoxes(const plume::Node& root, float margin, int leftOutTag) {
    std::vector<plume::Rect> boxes;
    collect(root, margin, leftOutTag, boxes);
    return boxes;
}

plume::Rect boxOnScreen(const plume::Node& node, const plume::Rect& local, float margin) {
    // All four corners are needed because rotation or a negative scale can make any of them the
    // lowest or highest.
    const plume::Vec2 corners[4] = {node.convertToWorldSpace({local.getMinX(), local.getMinY()}),
                                    node.convertToWorldSpace({local.getMaxX(), local.getMinY()}),
                                    node.convertToWorldSpace({local.getMaxX(), local.getMaxY()}),
                                    node.convertToWorldSpace({local.getMinX(), local.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const plume::Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // With margin 8, x 50 and width 100 become x 42 and width 116.
    return {minX - margin, minY - margin, maxX - minX + 2.f * margin, maxY - minY + 2.f * margin};
}

// True for an empty list.
bool isClearOf(const plume::Rect& box, const std::vector<plume::Rect>& taken) {
    return std::none_of(taken.begin(), taken.end(),
                        [&](const plume::Rect& other) { return box.intersectsRect(other); });
}
