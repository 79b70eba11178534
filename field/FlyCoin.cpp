/*
 * Carries an amount of gold from the place of a catch to the counter. initWithStart() queues the
 * wait, the flight and flyEndCallback(), which plays the sound and calls arrive(). The gold itself
 * moves through the two RewardFlyer overrides: takeOff() reports the amount to GameData as in
 * flight, and land() settles the same amount.
 */
#include "field/FlyCoin.h"

#include "data/GameData.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Sprite.h"
#include "field/ParticlePresets.h"
#include "toolkit/KTAnimationManager.h"
#include "toolkit/KTSoundEngine.h"

FlyCoin* FlyCoin::create(const plume::Vec2& start, int amount, bool noCredit) {
    return plume::createWith<FlyCoin>(&FlyCoin::initWithStart, start, amount, noCredit);
}

bool FlyCoin::initWithStart(const plume::Vec2& start, int amount, bool noCredit) {
    if (!Node::init()) {
        return false;
    }
    _amount = amount;
    // Decided here, before the coin can join a field, so that a coin for show has no gold to
    // report.
    if (noCredit) {
        carryNothing();
    }
    // A coin without its picture still flies and pays: the gold was won.
    if (plume::Sprite* coin = plume::Sprite::createWithSpriteFrameName("gold_0.png")) {
        plume::Animation* spin = KTAnimationManager::getInstance()->getAnimationByName("gold", 5, 0.1f);
        coin->runAction(plume::RepeatForever::create(plume::Animate::create(spin)));
        addChild(coin);
    }
    setPosition(start);
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    const plume::Vec2 target{kTarget.x * win.width, kTarget.y * win.height};
    // Dividing the distance by kSpeed gives the seconds of flight: 500 points take 0.5 s, so near
    // and far coins move equally fast. In a 1024 by 768 window the target is (120, 50).
    runAction(plume::Sequence::create(plume::DelayTime::create(kWaitSeconds),
                                      plume::MoveTo::create(start.distance(target) / kSpeed, target),
                                      plume::CallFunc::create(this, &FlyCoin::flyEndCallback)));
    if (ParticleGold* sparkle = ParticleGold::create()) {
        sparkle->useTexture("particles/particle_star.png");
        addChild(sparkle);
    }
    return true;
}

void FlyCoin::takeOff() {
    GameData::shareData()->goldTakesFlight(_amount);
}

// The argument is ignored because the gold is settled alike at the counter and when the field is
// left early.
void FlyCoin::land(bool) {
    GameData::shareData()->goldLands(_amount);
}

// The flag lets a second call return before it can sound or arrive again.
void FlyCoin::flyEndCallback() {
    if (_arrived) {
        return;
    }
    KTSoundEngine::getInstance()->playEffect("sound/effect_gettingcoin.mp3");
    _arrived = true;
    arrive();
}
