/*
 * Builds one egg of the bonus, keeps it moving while it waits, and opens it once. Setup draws the
 * reward and stacks the pictures, then starts an idle loop: eggAction picks a motion at random,
 * and the last step of that motion calls eggAction again. Opening breaks the loop, plays the
 * crack, then reveals the amount and passes the egg to the stored callback. `_intact` and
 * `_amountShown` let the opening and the reveal each happen once.
 */
#include "hud/GoldenEgg.h"

#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/input/Touch.h"
#include "engine/core/scene/LabelAtlas.h"
#include "engine/core/scene/Sprite.h"
#include "field/FieldRandom.h"
#include "field/ParticlePresets.h"
#include "toolkit/DigitStrip.h"
#include "toolkit/KTAnimationManager.h"
#include "toolkit/KTSoundEngine.h"

namespace {

constexpr const char* kEggFrame = "egg_0.png";
constexpr const char* kGoldFrame = "egg_gold.png";
constexpr const char* kOpeningAnimation = "egg";
constexpr int kOpeningFrames = 10;
constexpr float kOpeningFrameSeconds = 0.15f;
constexpr const char* kDigitStrip = "imgs/float_nums.png";
constexpr const char* kStarTexture = "particles/particle_star.png";
constexpr const char* kOpenedSound = "sound/effect_levelup.mp3";
// Heights as fractions of the egg's width.
constexpr float kGoldRise = 0.2f;
constexpr float kStarsRise = 0.3f;
// In the egg node's own units from its origin, not a fraction of the width like the two heights
// above.
constexpr plume::Vec2 kAmountPlace{-50.f, 200.f};

constexpr float kWobbleDegrees = 15.f;
constexpr float kWobbleTurnSeconds = 0.1f;
constexpr unsigned kWobbles = 2;
constexpr float kWobbleLongestWait = 2.f;
constexpr float kWobbleRest = 2.f;
constexpr float kHopLongestWait = 1.5f;
constexpr float kHopSeconds = 0.7f;
constexpr float kHopHeight = 30.f;
constexpr unsigned kHops = 2;

// The turn is relative to the current angle, so a series of turns must add up to zero or the egg
// ends up tilted.
plume::FiniteTimeAction* turn(float degrees) {
    return plume::EaseExponentialOut::create(plume::RotateBy::create(kWobbleTurnSeconds, degrees));
}

} // namespace

GoldenEgg* GoldenEgg::create() {
    return plume::createWith<GoldenEgg>(&GoldenEgg::init);
}

bool GoldenEgg::init() {
    if (!Node::init()) {
        return false;
    }
    // A draw of 0 gives 100 and a draw of 9 gives 1000, so no egg is empty.
    _reward = FieldRandom::below(kRewardSteps) * kRewardStep + kRewardStep;
    _egg = plume::Sprite::createWithSpriteFrameName(kEggFrame);
    if (!_egg) {
        return false;
    }
    _eggSize = _egg->getContentSize();
    // The egg stands on the node's origin by its bottom middle, so x runs to both sides of zero: a
    // picture 120 wide answers from -20 to 20.
    _hitArea = plume::Rect(-_eggSize.width / 6.f, 0.f, _eggSize.width / 3.f, _eggSize.height);
    _gold = plume::Sprite::createWithSpriteFrameName(kGoldFrame);
    // Added before the egg, so the egg is drawn over it. Without this picture the egg still works,
    // while a missing egg picture fails the setup.
    if (_gold) {
        _gold->setAnchorPoint({0.5f, 0.f});
        _gold->setPosition(0.f, kGoldRise * _eggSize.width);
        _gold->setVisible(false);
        addChild(_gold);
    }
    _egg->setAnchorPoint({0.5f, 0.f});
    addChild(_egg);
    if (ParticleEgg* stars = ParticleEgg::create()) {
        stars->useTexture(kStarTexture);
        stars->setPosition(0.f, kStarsRise * _eggSize.width);
        addChild(stars);
    }
    eggAction();
    return true;
}

bool GoldenEgg::onTouchBegan(plume::Touch* touch) const {
    // Idle motion moves the sprite and not this node, so the hit area stays still while the egg
    // hops or wobbles.
    return touch && _hitArea.containsPoint(convertToNodeSpace(touch->getLocation()));
}

void GoldenEgg::eggAction() {
    if (FieldRandom::random01() < 0.5) {
        sharkAction();
    } else {
        jumpAction();
    }
}

void GoldenEgg::sharkAction() {
    if (!_intact) {
        return;
    }
    const float wait = static_cast<float>(FieldRandom::random01()) * kWobbleLongestWait;
    // The turns pass through 15, 0, -15 and back to 0 degrees in 0.4 seconds, so both wobbles end
    // upright.
    _egg->runAction(plume::Sequence::create(
        plume::DelayTime::create(wait),
        plume::Repeat::create(plume::Sequence::create(turn(kWobbleDegrees), turn(-kWobbleDegrees),
                                                      turn(-kWobbleDegrees), turn(kWobbleDegrees)),
                              kWobbles),
        plume::DelayTime::create(kWobbleRest), plume::CallFunc::create(this, &GoldenEgg::eggAction)));
}

void GoldenEgg::jumpAction() {
    if (!_intact) {
        return;
    }
    const float wait = static_cast<float>(FieldRandom::random01()) * kHopLongestWait;
    // The jump has no displacement, so the egg lands where it started. The random wait of the next
    // motion is the only pause between hops.
    _egg->runAction(plume::Sequence::create(plume::DelayTime::create(wait),
                                            plume::JumpBy::create(kHopSeconds, {0.f, 0.f}, kHopHeight, kHops),
                                            plume::CallFunc::create(this, &GoldenEgg::eggAction)));
}

// Dropping the running sequence also drops its final callback, so the idle loop does not start
// again by itself.
void GoldenEgg::stopAct() {
    _egg->stopAllActions();
    _egg->setRotation(0.f);
    // A hop stopped in the air would leave the egg floating.
    _egg->setPosition(0.f, 0.f);
}

// A second call returns early and its callback is dropped. `_intact` is cleared before anything is
// played, so a late eggAction cannot start a new motion over the opening.
void GoldenEgg::openWith(std::function<void(plume::Node*)> opened) {
    if (!_intact) {
        return;
    }
    _opened = std::move(opened);
    _intact = false;
    stopAct();
    plume::Animation* opening = KTAnimationManager::getInstance()->getAnimationByName(
        kOpeningAnimation, kOpeningFrames, kOpeningFrameSeconds);
    if (!opening) {
        flashEndCallback(); // no frames to play: the amount shows at once
        return;
    }
    _egg->runAction(plume::Sequence::create(plume::Animate::create(opening),
                                            plume::CallFunc::create(this, &GoldenEgg::flashEndCallback)));
}

void GoldenEgg::flashEndCallback() {
    if (_amountShown) {
        return;
    }
    _amountShown = true;
    KTSoundEngine::getInstance()->playEffect(kOpenedSound);
    if (_gold) {
        _gold->setVisible(true);
    }
    _amount = DigitStrip(kDigitStrip).label(KTTools::ktIntToStr(_reward));
    if (_amount) {
        // The number hangs from its left edge and the times sign from its right edge at the same
        // point, so they meet there however many digits there are.
        _amount->setAnchorPoint({0.f, 0.5f});
        _amount->setPosition(kAmountPlace);
        addChild(_amount);
    }
    if (plume::Sprite* times = plume::Sprite::createWithSpriteFrameName("num_x.png")) {
        times->setAnchorPoint({1.f, 0.5f});
        times->setPosition(kAmountPlace);
        addChild(times);
    }
    if (_opened) {
        // Moved into a local so that the function outlives its own call even if it removes this
        // egg. It runs last, and no member is touched after it.
        auto opened = std::move(_opened);
        opened(this);
    }
}

std::string GoldenEgg::getShownAmount() const {
    return _amount ? _amount->getString() : std::string();
}
