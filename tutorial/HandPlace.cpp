/*
 * Finds room for the tutorial's hand beside the speech bubble using plain rectangle tests. Both
 * placing functions shift the fingertip-relative box with boxAt and check it with covers; clearOf
 * returns a position, slideClearOf an offset. No state is kept, and when nothing fits, both return
 * a default that may still overlap the bubble.
 */
#include "tutorial/HandPlace.h"

#include <algorithm>
#include <cmath>

namespace tutorialhand {
namespace {

constexpr float kGap = 12.f;
constexpr float kSlideLength = 200.f;
// Tried in order: the sky first, as the drag shows where the area goes.
constexpr plume::Vec2 kSlides[] = {{-1.f, 0.f}, {-0.8f, 0.6f}, {-0.8f, -0.6f}, {0.f, 1.f}, {0.f, -1.f}};

// A box that touches the screen's edge still counts as on screen.
bool onScreen(const plume::Rect& box, plume::Size screen) {
    return box.getMinX() >= 0.f && box.getMinY() >= 0.f && box.getMaxX() <= screen.width &&
           box.getMaxY() <= screen.height;
}

plume::Rect unionOf(const plume::Rect& a, const plume::Rect& b) {
    const float left = std::min(a.getMinX(), b.getMinX());
    const float bottom = std::min(a.getMinY(), b.getMinY());
    return {left, bottom, std::max(a.getMaxX(), b.getMaxX()) - left,
            std::max(a.getMaxY(), b.getMaxY()) - bottom};
}

} // namespace

// The comparisons are strict, so boxes that merely share an edge do not cover each other.
bool covers(const plume::Rect& a, const plume::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

plume::Rect boxAt(const plume::Rect& hand, plume::Vec2 at) {
    return {hand.origin.x + at.x, hand.origin.y + at.y, hand.size.width, hand.size.height};
}

// Each candidate solves for the fingertip: with the bubble's lower edge at 300 and the hand
// reaching 40 above its fingertip, y is 300 - 12 - 40 = 248.
plume::Vec2 clearOf(const plume::Rect& bubble, const plume::Rect& hand, plume::Vec2 wanted,
                    plume::Size screen) {
    if (!covers(boxAt(hand, wanted), bubble)) {
        return wanted;
    }
    // Just below, above, left of and right of the bubble, each keeping the other coordinate.
    const plume::Vec2 candidates[] = {
        {wanted.x, bubble.getMinY() - kGap - hand.getMaxY()},
        {wanted.x, bubble.getMaxY() + kGap - hand.getMinY()},
        {bubble.getMinX() - kGap - hand.getMaxX(), wanted.y},
        {bubble.getMaxX() + kGap - hand.getMinX(), wanted.y},
    };
    const plume::Vec2* best = nullptr;
    float bestDistance = 0.f;
    for (const plume::Vec2& at : candidates) {
        const plume::Rect box = boxAt(hand, at);
        if (!onScreen(box, screen) || covers(box, bubble)) {
            continue;
        }
        const float distance = std::hypot(at.x - wanted.x, at.y - wanted.y);
        // On equal distances the earlier candidate wins, so below beats above.
        if (best == nullptr || distance < bestDistance) {
            best = &at;
            bestDistance = distance;
        }
    }
    return best ? *best : wanted;
}

plume::Vec2 slideClearOf(const plume::Rect& bubble, const plume::Rect& hand, plume::Vec2 from) {
    const plume::Rect start = boxAt(hand, from);
    for (const plume::Vec2& direction : kSlides) {
        const plume::Vec2 slide{direction.x * kSlideLength, direction.y * kSlideLength};
        const plume::Rect end = boxAt(hand, {from.x + slide.x, from.y + slide.y});
        // The box around start and end also contains the path between them. A start already on the
        // bubble fails every direction and ends in the fallback to the left.
        if (!covers(unionOf(start, end), bubble)) {
            return slide;
        }
    }
    return {-kSlideLength, 0.f};
}

} // namespace tutorialhand
