// CannonMotion.h -- how a cannon turns toward a tap and recoils from a shot: the bar's cannon
// (Weapon) and the tutorial's move alike.
#pragma once

#include "engine/core/actions/Actions.h"
#include "engine/core/base/Types.h"
#include "engine/core/scene/Sprite.h"
#include "field/FlightMath.h"

#include <cmath>
#include <optional>

namespace cannon {

// The cannon's rotation (clockwise degrees from straight up) that points it from `pivot` toward
// `target`, as the arctangent folded into the upper half-plane; nothing for a tap on the pivot.
inline std::optional<float> turnToward(plume::Vec2 pivot, plume::Vec2 target) {
    const float dx = target.x - pivot.x;
    const float dy = target.y - pivot.y;
    if (dx == 0.f && dy == 0.f) {
        return std::nullopt;
    }
    float angle = flight::degrees(std::atan(dy / dx));
    if (angle < 0.f) {
        angle += 180.f;
    }
    return 90.f - angle;
}

// The barrel stretches along its length and back, 0.1 s each way.
inline void recoil(plume::Sprite& barrel) {
    barrel.stopAllActions();
    barrel.setScale(1.f);
    barrel.runAction(plume::Sequence::create(plume::ScaleTo::create(0.1f, 1.0f, 1.2f),
                                             plume::ScaleTo::create(0.1f, 1.0f, 1.0f)));
}

} // namespace cannon
