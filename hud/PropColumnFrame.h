// PropColumnFrame.h -- how far the prop column's frame opens: its picture's length (or the length
// the caller asks for at least), or longer where the lowest button would otherwise reach over the
// frame's bottom border, so that the border passes under the last button with room to spare. Used by
// the top bar and by the tutorial's copy of it.
#pragma once

#include "engine/core/scene/Node.h"

#include <algorithm>

namespace propcolumn {

// Below the lowest button: the border's inset and width in the picture, and a gap.
inline constexpr float kRoomBelowButtons = 12.f;

// The frame's scale along y when open. `lowestPoint` is where the lowest button ends, in the
// frame's parent's space; the frame hangs from its anchor.
inline float openScaleY(const plume::Node& frame, float lowestPoint, float atLeast) {
    const float hanging = frame.getAnchorPoint().y * frame.getContentSize().height;
    if (hanging <= 0.f) {
        return atLeast;
    }
    return std::max(atLeast, (frame.getPositionY() - (lowestPoint - kRoomBelowButtons)) / hanging);
}

} // namespace propcolumn
