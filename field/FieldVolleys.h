// FieldVolleys.h -- what a prop lets loose on a field, shared by the hunting field and the
// tutorial's small field so that both play a prop the same way.
#pragma once

#include "engine/core/app/Director.h"
#include "engine/core/base/Ref.h"
#include "engine/core/scene/Node.h"
#include "field/AnimalItem.h"
#include "field/FieldRandom.h"
#include "field/SkillEffect.h"

#include <vector>

// A volley of `count` nets over the middle of the window (10-90 % across, 20-80 % up), opened a
// tenth of a second apart; `openNet(x, y, delay)` puts each one on the field. The points come from
// the field's own stream as it runs, never from a reseeding: two volleys in one second (a level-up's
// and the net prop's) would open over each other, and a seeded run still repeats.
template <typename OpenNet> void scatterNets(int count, OpenNet openNet) {
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    for (int i = 0; i < count; ++i) {
        const float x = 0.1f * win.width + 0.8f * win.width * static_cast<float>(FieldRandom::random01());
        const double y = 0.2 * static_cast<double>(win.height) +
                         0.6 * static_cast<double>(win.height) * FieldRandom::random01();
        openNet(x, static_cast<float>(y), 0.1f * static_cast<float>(i));
    }
}

// A prop's effect of `kind` dropped at `position` on `field`, striking the animals there.
inline void dropEffect(plume::Node& field, const std::vector<plume::RefPtr<AnimalItem>>& animals, int kind,
                       plume::Vec2 position) {
    // The burst shows a moment after the finger lifts, at 0.08 s a frame.
    constexpr float kEffectDelay = 0.1f;
    constexpr float kEffectSpeed = 0.8f;
    SkillEffect* effect = SkillEffect::create(kind, static_cast<int>(position.x),
                                              static_cast<int>(position.y), kEffectDelay, kEffectSpeed);
    if (!effect) {
        return;
    }
    field.addChild(effect);
    effect->attackMonster(animals);
}
