// HandPlace.h -- where the tutorial's hand may stand so that neither it nor its words cover the
// speech bubble.
//
// The hand is given as the box it covers around its fingertip (its ring, its picture and its words,
// relative to the fingertip). A hand that only says "tap anywhere" may stand anywhere on screen: it
// keeps its place when that is clear of the bubble, else it moves just below, above, or beside the
// bubble, whichever is nearest and on screen. A hand that shows a drag slides its picture away from
// the element; the slide that stays clear of the bubble is chosen.
#pragma once

#include "engine/core/base/Types.h"

namespace tutorialhand {

bool covers(const plume::Rect& a, const plume::Rect& b);
// The box of a hand whose fingertip is at `at`.
plume::Rect boxAt(const plume::Rect& hand, plume::Vec2 at);
// Where a free-standing hand goes; `wanted` when no bubble is shown or nothing is clear.
plume::Vec2 clearOf(const plume::Rect& bubble, const plume::Rect& hand, plume::Vec2 wanted,
                    plume::Size screen);
// The slide of a drag hint from `from`: straight to the left unless that crosses the bubble.
plume::Vec2 slideClearOf(const plume::Rect& bubble, const plume::Rect& hand, plume::Vec2 from);

} // namespace tutorialhand
