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
    _noCredit = noCredit;
    // A coin without its picture still flies and pays: the gold was won.
    if (plume::Sprite* coin = plume::Sprite::createWithSpriteFrameName("gold_0.png")) {
        plume::Animation* spin = KTAnimationManager::getInstance()->getAnimationByName("gold", 5, 0.1f);
        coin->runAction(plume::RepeatForever::create(plume::Animate::create(spin)));
        addChild(coin);
    }
    setPosition(start);
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    const plume::Vec2 target{kTarget.x * win.width, kTarget.y * win.height};
    runAction(plume::Sequence::create(plume::DelayTime::create(kWaitSeconds),
                                      plume::MoveTo::create(start.distance(target) / kSpeed, target),
                                      plume::CallFunc::create(this, &FlyCoin::flyEndCallback)));
    if (ParticleGold* sparkle = ParticleGold::create()) {
        sparkle->useTexture("particles/particle_star.png");
        addChild(sparkle);
    }
    return true;
}

void FlyCoin::onEnter() {
    Node::onEnter();
    if (_flight == Flight::NotStarted && !_noCredit) {
        _flight = Flight::Flying;
        GameData::shareData()->goldTakesFlight(_amount);
    }
}

void FlyCoin::onExit() {
    // Off the stage before arriving: the flight will never end, so the gold lands now.
    if (takeLanding()) {
        GameData::shareData()->goldLands(_amount);
    }
    Node::onExit();
}

bool FlyCoin::takeLanding() {
    if (_flight != Flight::Flying) {
        return false;
    }
    _flight = Flight::Landed;
    return true;
}

void FlyCoin::flyEndCallback() {
    if (_arrived) {
        return;
    }
    KTSoundEngine::getInstance()->playEffect("sound/effect_gettingcoin.mp3");
    _arrived = true;
    // Taken before the removal, whose onExit would otherwise land it first.
    const bool lands = takeLanding();
    // Kept alive across the removal: crediting below may run a long notification pass.
    plume::RefPtr<FlyCoin> keep(this);
    removeFromParentAndCleanup(true);
    if (lands) {
        GameData::shareData()->goldLands(_amount);
    }
}
