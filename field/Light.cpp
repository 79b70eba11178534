/*
 * Sets up the beam's picture and, separately, the line that decides what the beam hits. The hit
 * test reads only the line's coefficients and the window size, so it works the same with or
 * without the picture. The node does not remove itself: the end of the timed sequence only raises
 * a flag for its owner to act on.
 */
#include "field/Light.h"

#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Sprite.h"
#include "field/FlightMath.h"
#include "toolkit/KTAnimationManager.h"
#include "toolkit/KTSoundEngine.h"

#include <cmath>

namespace {
constexpr int kStrikeFrames = 5;
constexpr float kStrikeFrameSeconds = 0.15f;
constexpr float kFadeSeconds = 1.f;
} // namespace

Light* Light::create(float x, float y, float rotation) {
    return plume::createWith<Light>(&Light::initWithBeam, x, y, rotation);
}

bool Light::initWithBeam(float x, float y, float rotation) {
    if (!Node::init()) {
        return false;
    }
    _x = x;
    _y = y;
    _rotation = rotation;
    KTSoundEngine::getInstance()->playEffect("sound/effect_laser.wav");
    if (plume::Sprite* beam = plume::Sprite::createWithSpriteFrameName("light_0.png")) {
        // The bottom middle of the picture sits on the node's origin, so the beam turns about its
        // root. The node's own position is not set here.
        beam->setAnchorPoint({0.5f, 0.f});
        beam->setRotation(rotation);
        addChild(beam);
        plume::Animation* strike = KTAnimationManager::getInstance()->getAnimationByName(
            "light", kStrikeFrames, kStrikeFrameSeconds);
        // Five frames of 0.15 s and the 1 s fade end the beam after 1.75 s, as long as the branch
        // without a picture waits.
        beam->runAction(plume::Sequence::create(plume::Animate::create(strike),
                                                plume::FadeOut::create(kFadeSeconds),
                                                plume::CallFunc::create(this, &Light::effectEndCallback)));
    } else {
        // Without its picture the beam keeps its time on the field: ending at once could come before
        // the field's next tick and take the strike away.
        runAction(plume::Sequence::create(
            plume::DelayTime::create(static_cast<float>(kStrikeFrames) * kStrikeFrameSeconds + kFadeSeconds),
            plume::CallFunc::create(this, &Light::effectEndCallback)));
    }
    // Double precision: a beam straight up has a near-infinite slope.
    _lineA = std::tan(static_cast<double>(flight::radians(90.f - rotation)));
    _lineB = -1.0;
    // C makes the line pass through (x, y): from (100, 0) at rotation 45, A is 1 and C is -100.
    _lineC = static_cast<double>(y) - static_cast<double>(x) * _lineA;
    return true;
}

bool Light::isInLightArea(const plume::Vec2& p) const {
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    if (!(p.x > 0.f && p.x < win.width && p.y > 0.f && p.y < win.height)) {
        return false;
    }
    // For that beam the point (300, 100) gives |300 - 100 - 100| / sqrt(2), about 71, which is
    // within the 128 allowed by a window 1024 wide.
    const double distance =
        std::fabs(_lineA * static_cast<double>(p.x) + _lineB * static_cast<double>(p.y) + _lineC) /
        std::sqrt(_lineA * _lineA + _lineB * _lineB);
    return distance <= static_cast<double>(win.width) * 0.125;
}
