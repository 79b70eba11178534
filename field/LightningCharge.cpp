/*
 * Runs the charge as one chain of actions ending in the caller's own, and works out where the beam
 * starts. The chain runs on the charge picture, or as a plain wait on the timer node when there is
 * no picture. Both last 16 frames of 0.12 s, 1.92 s in all, and must stay equal.
 */
#include "field/LightningCharge.h"

#include "engine/core/actions/Actions.h"
#include "engine/core/scene/Sprite.h"
#include "toolkit/KTAnimationManager.h"
#include "toolkit/KTSoundEngine.h"

namespace {

// Where the art puts the charge and the beam's root on the lightning cannon's picture.
constexpr plume::Vec2 kCharge{0.5f, 1.1176471f};
// A share of the cannon's height: a picture 136 high puts the root 20 above the pivot.
constexpr float kBeamRoot = 0.14705884f;
constexpr int kGatherFrames = 12;
constexpr int kFlashFrames = 4;
constexpr float kFrameSeconds = 0.12f;

plume::FiniteTimeAction* frames(const char* name, int count) {
    return plume::Animate::create(
        KTAnimationManager::getInstance()->getAnimationByName(name, count, kFrameSeconds));
}

} // namespace

void LightningCharge::start(plume::Node& cannon, int tag, plume::Node& timer,
                            plume::FiniteTimeAction* onCharged) {
    KTSoundEngine::getInstance()->playEffect("sound/effect_powerup.wav");
    plume::Sprite* charge = plume::Sprite::createWithSpriteFrameName("collect_power_0.png");
    if (!charge) {
        timer.runAction(plume::Sequence::create(
            plume::DelayTime::create(kGatherFrames * kFrameSeconds + kFlashFrames * kFrameSeconds),
            onCharged));
        return;
    }
    const plume::Size size = cannon.getContentSize();
    charge->setPosition(kCharge.x * size.width, kCharge.y * size.height);
    // Nothing here takes the charge off again; the tag lets the caller find it.
    cannon.addChild(charge, 1, tag);
    charge->runAction(plume::Sequence::create(frames("collect_power", kGatherFrames),
                                              frames("weapon_fire", kFlashFrames), onCharged));
}

// The offset goes straight up, whatever the cannon's rotation.
plume::Vec2 LightningCharge::beamOrigin(const plume::Node& cannon, plume::Vec2 pivot) {
    return pivot + plume::Vec2{0.f, kBeamRoot * cannon.getContentSize().height};
}
