/*
 * Does the arithmetic for turning, hopping and scaling; the scale effects read the node once in
 * start, and apply works from that start and t.
 */
#include "engine/core/actions/TransformActions.h"

#include "engine/core/base/Log.h"
#include "engine/core/scene/Node.h"

#include <cmath>

namespace plume {

float RotateEffect::wayTo(float destination) const {
    // From 350 to 10, fmod gives -340, which becomes 20.
    float way = std::fmod(destination - from, 360.f);
    if (way > 180.f) {
        way -= 360.f;
    } else if (way < -180.f) {
        way += 360.f;
    }
    return way;
}

float hop(float height, unsigned jumps, float t) {
    // With 2 jumps, t 0.25 gives phase 0.5 and the full height; t 1 wraps to phase 0, back at the
    // ground.
    const float phase = std::fmod(t * static_cast<float>(jumps == 0 ? 1 : jumps), 1.f);
    return height * 4.f * phase * (1.f - phase);
}

void ScaleToEffect::start(Node& node) {
    from = {node.getScaleX(), node.getScaleY()};
    change = scale - from;
}

void ScaleToEffect::apply(Node& node, float t) {
    node.setScaleX(from.x + change.x * t);
    node.setScaleY(from.y + change.y * t);
}

void ScaleByEffect::start(Node& node) {
    ScaleToEffect::start(node);
    // Replaces the difference the base worked out: scale 2 by factor 3 changes by 4.
    change = {from.x * scale.x - from.x, from.y * scale.y - from.y};
}

std::optional<ScaleByEffect> ScaleByEffect::reversed() const {
    if (scale.x == 0.f || scale.y == 0.f) {
        log("ScaleBy by zero has no reverse");
        return std::nullopt;
    }
    return ScaleByEffect{1.f / scale.x, 1.f / scale.y};
}

} // namespace plume
