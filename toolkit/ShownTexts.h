// ShownTexts.h -- where texts stand on the screen, for what must keep clear of them: a catch's
// rising number, the achievement toast.
//
// A text is a label that can be seen: it and every parent visible, at a scale above 0, and not faded
// out. Its box is in window points, around its whole content, with `margin` points to spare.
//
// Does not: see the digits drawn from a picture strip (LabelAtlas), or the pictures behind texts.
#pragma once

#include "engine/core/base/Types.h"

#include <climits>
#include <vector>

namespace plume {
class Node;
}

inline constexpr int kNoTagLeftOut = INT_MIN;

// The boxes of the texts under `root`, leaving out every node tagged `leftOutTag` and all under it.
std::vector<plume::Rect> shownTextBoxes(const plume::Node& root, float margin,
                                        int leftOutTag = kNoTagLeftOut);
// `local` (in the node's space) in window points, grown by `margin` on every side.
plume::Rect boxOnScreen(const plume::Node& node, const plume::Rect& local, float margin);
bool isClearOf(const plume::Rect& box, const std::vector<plume::Rect>& taken);
