/*
 * Sets up a sprite-based progress timer as a horizontal bar.
 */
#include "toolkit/KTFillBar.h"

#include "engine/core/scene/ProgressTimer.h"
#include "engine/core/scene/Sprite.h"

plume::ProgressTimer* KTFillBar::create(const std::string& frame, float percent) {
    plume::ProgressTimer* bar = plume::ProgressTimer::create(plume::Sprite::createWithSpriteFrameName(frame));
    if (bar) {
        bar->setType(plume::ProgressTimer::Type::BAR);
        // The midpoint at x 0 pins the left edge; the change rate varies the width only, leaving
        // the height whole.
        bar->setMidpoint({0.f, 0.5f});
        bar->setBarChangeRate({1.f, 0.f});
        bar->setPercentage(percent);
    }
    return bar;
}
