/*
 * Plays a won egg's flight and hands the egg over at its end. initWithStart() queues the whole
 * show as one action sequence, whose last step, flyEndCallback(), plays the sound and calls
 * arrive(). takeOff() and land() report both ends of the flight to GameData, and the egg is added
 * only if eggLands() agrees.
 */
#include "field/FlyEgg.h"

#include "data/GameData.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Sprite.h"
#include "field/FieldServices.h"
#include "field/ParticlePresets.h"
#include "toolkit/KTSoundEngine.h"

FlyEgg* FlyEgg::create(const plume::Vec2& start) {
    return plume::createWith<FlyEgg>(&FlyEgg::initWithStart, start);
}

bool FlyEgg::initWithStart(const plume::Vec2& start) {
    if (!Node::init()) {
        return false;
    }
    if (plume::Sprite* egg = plume::Sprite::createWithSpriteFrameName("egg_fly.png")) {
        egg->setScale(0.3f);
        addChild(egg);
    }
    setPosition(start);
    const plume::Size win = plume::Director::getInstance()->getWinSize();
    const plume::Vec2 target{kTarget.x * win.width, kTarget.y * win.height};
    // The pop and the hops take 1.2 s. The flight's time is distance over speed, so 500 points
    // take 0.5 s and every egg flies equally fast.
    runAction(plume::Sequence::create(plume::ScaleTo::create(0.4f, 1.8f), plume::ScaleTo::create(0.4f, 1.0f),
                                      plume::JumpBy::create(0.4f, {0.f, 0.f}, 20.f, 2),
                                      plume::MoveTo::create(start.distance(target) / kSpeed, target),
                                      plume::CallFunc::create(this, &FlyEgg::flyEndCallback)));
    if (ParticleGold* sparkle = ParticleGold::create()) {
        sparkle->useTexture("particles/particle_star.png");
        addChild(sparkle);
    }
    return true;
}

void FlyEgg::takeOff() {
    GameData::shareData()->eggTakesFlight();
}

void FlyEgg::land(bool atCounter) {
    GameData* data = GameData::shareData();
    if (!data->eggLands()) {
        return;
    }
    // Without a field to ask, the egg goes straight into GameData, so it still counts.
    FieldServices* scene = atCounter ? FieldServices::of(*this) : nullptr;
    if (scene) {
        scene->addAnEgg();
    } else {
        data->addAnEgg();
    }
}

void FlyEgg::flyEndCallback() {
    if (_arrived) {
        return;
    }
    KTSoundEngine::getInstance()->playEffect("sound/effect_egg.wav");
    // Set before arrive(), so a repeated call stops at the check above.
    _arrived = true;
    arrive();
}
