// The tutorial's own little field: its cannon, shots, nets, beams, bursts and coins, and the tick
// that lets them catch. Every catch is sure and pays nothing; the coins only fly and sound. Its
// cannon turns and recoils as the bar's does (field/CannonMotion.h) but charges nothing and fires one
// bullet from its pivot, whatever the cannon.
#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/Sprite.h"
#include "field/AnimalItem.h"
#include "field/AnimalKindTable.h"
#include "field/Bullet.h"
#include "field/CannonMotion.h"
#include "field/FieldRandom.h"
#include "field/FieldSweep.h"
#include "field/FieldVolleys.h"
#include "field/FlightMath.h"
#include "field/FloatNum.h"
#include "field/FlyCoin.h"
#include "field/Light.h"
#include "field/LightningCharge.h"
#include "field/Net.h"
#include "field/ParticlePresets.h"
#include "field/SkillEffect.h"
#include "field/WeaponFrames.h"
#include "toolkit/KTSoundEngine.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/TutorialTags.h"
#include "tutorial/TutorialsLayer.h"

namespace {

using plume::Vec2;

// Within the field, shots pass under nets, nets under birds and beams, and those under the coins
// and the cannon.
constexpr int kBulletZ = 1;
constexpr int kNetZ = 3;
constexpr int kAnimalZ = 4;
constexpr int kLightZ = 4;
constexpr int kCoinZ = 5;
constexpr int kCannonZ = 5;
// The same id that the lightning step hands to setWeapon. It selects both the longer spacing and
// the charged shot in fire.
constexpr int kLightningId = 4;
constexpr float kNetBoxFactor = 0.8f;
constexpr float kBulletBoxFactor = 0.4f;
constexpr int kWaveSize = 5;
constexpr float kWaveSpeed = 4.f;
constexpr float kWaveHeading = 180.f;
// Ticks after the goal before the next step: about half a second to see it work.
constexpr int kSettleTicks = 9;
// The second coin of a doubled catch.
constexpr Vec2 kDoubleCoinOffset{50.f, 50.f};

plume::Size winSize() {
    return plume::Director::getInstance()->getWinSize();
}

} // namespace

bool TutorialsLayer::checkCollision(Vec2 p1, plume::Size s1, Vec2 p2, plume::Size s2, float f1, float f2) {
    return flight::boxesMeet(p1, s1, p2, s2, f1, f2);
}

// The first call creates the cannon; later calls change its picture and keep the sprite, so its
// tag, position and last rotation stay. If the sprite cannot be created, the id and level keep
// their old values and fire does nothing.
void TutorialsLayer::setWeapon(int weaponId, int level) {
    const std::string frame = weaponFrameName(kCannonFrame, weaponId, level).text;
    const plume::Size win = winSize();
    const Vec2 place{win.width / 2.f, 0.1f * win.height};
    if (!_cannon) {
        _cannon = plume::Sprite::createWithSpriteFrameName(frame);
        if (!_cannon) {
            return;
        }
        _cannon->setPosition(place);
        addChild(_cannon, kCannonZ, kTagTutorialCannon);
    } else {
        _cannon->setSpriteFrame(frame);
        // A lightning charge belongs to the cannon it was started on.
        _cannon->removeChildByTag(kTagTutorialCharge);
    }
    _weaponId = weaponId;
    _level = level;
    // An earlier growth still running would fight the new one over the scale, so it is stopped
    // before the cannon is shrunk to 0.2.
    _cannon->stopAllActions();
    _cannon->setScale(0.2f);
    _cannon->runAction(plume::EaseBackOut::create(plume::ScaleTo::create(0.8f, 1.f)));
    if (ParticleChangeWeapon* burst = ParticleChangeWeapon::create()) {
        burst->useTexture("particles/particle_five_pointed.png");
        burst->setPosition(place);
        addChild(burst, kCannonZ);
    }
}

// A shot that is refused for its aim leaves _lastShotTime alone, so it does not delay the next
// one. Bullets leave at once; lightning only starts its charge here, and the beam follows from
// superWeaponFireCallback.
void TutorialsLayer::fire(float x, float y) {
    if (!_cannon) {
        return;
    }
    const Vec2 pivot = _cannon->getPosition();
    // The cannon only ever points into the sky: a tap level with or below its pivot has no aim.
    if (y <= pivot.y) {
        return;
    }
    const std::int64_t now = KTTools::ktGetMillisecond();
    // The current weapon's spacing is measured from the last shot of any weapon. After a bullet at
    // 1000 ms, another is refused at 1200 and allowed at 1300, but a lightning shot must wait
    // until 3000.
    const std::int64_t spacing = _weaponId == kLightningId ? kLightningSpacingMillis : kShotSpacingMillis;
    if (now - _lastShotTime < spacing) {
        return;
    }
    _lastShotTime = now;
    // Above the pivot, so the turn is always there.
    const float rotation = cannon::turnToward(pivot, {x, y}).value_or(0.f);
    _cannon->setRotation(rotation);

    if (_weaponId != kLightningId) {
        KTSoundEngine::getInstance()->playEffect("sound/effect_fire.mp3");
        cannon::recoil(*_cannon);
        addBullet(_weaponId, _level, pivot.x, pivot.y, rotation, 0.f);
        return;
    }
    LightningCharge::start(*_cannon, kTagTutorialCharge, *this,
                           plume::CallFunc::create(this, &TutorialsLayer::superWeaponFireCallback));
}

// Runs when the charge is done. The origin and angle are read from the cannon at that moment, so
// the beam leaves where the cannon then points.
void TutorialsLayer::superWeaponFireCallback() {
    if (!_cannon) {
        return;
    }
    _cannon->removeChildByTag(kTagTutorialCharge);
    addLight(LightningCharge::beamOrigin(*_cannon, _cannon->getPosition()), _cannon->getRotation());
}

void TutorialsLayer::addBullet(int weaponId, int level, float x, float y, float rotation, float delay) {
    if (Bullet* bullet = Bullet::create(weaponId, level, x, y, rotation, delay)) {
        joinField(*this, _bullets, bullet, kBulletZ);
    }
}

void TutorialsLayer::addNet(int weaponId, int level, float x, float y, float delay) {
    if (Net* net = Net::create(weaponId, level, true, delay)) {
        net->setPosition(x, y);
        joinField(*this, _nets, net, kNetZ);
    }
}

// scatterNets supplies the places and delays; the weapon and level are the same for all the nets.
void TutorialsLayer::addNetByCount(int count, int weaponId, int level) {
    scatterNets(count, [&](float x, float y, float delay) { addNet(weaponId, level, x, y, delay); });
}

void TutorialsLayer::addLight(const Vec2& origin, float rotation) {
    if (Light* light = Light::create(origin.x, origin.y, rotation)) {
        light->setPosition(origin);
        joinField(*this, _lights, light, kLightZ);
    }
}

// The list of birds is passed along so that the effect can reach them; stepAnimals later sees the
// result in isFrozen and isBurning.
void TutorialsLayer::addAEffect(int kind, Vec2 position) {
    dropEffect(*this, _animals, kind, position);
}

// A doubled catch calls this twice, so the sound, the coin and the number each come twice.
void TutorialsLayer::addCoin(int amount, const Vec2& position) {
    KTSoundEngine::getInstance()->playEffect("sound/effect_catch.mp3");
    if (FlyCoin* coin = FlyCoin::create(position, amount, true)) {
        addChild(coin, kCoinZ);
    }
    FloatNum::addToField(*this, FloatNum::create(amount, 2.f), position + Vec2{40.f, 0.f}, kCoinZ);
}

void TutorialsLayer::createAnimalQuene() {
    const plume::Size win = winSize();
    for (int i = 0; i < kWaveSize; ++i) {
        AnimalItem* animal = AnimalItem::create(i, 0.f, false);
        if (!animal) {
            continue;
        }
        // The five start at the right edge, spread evenly from 0.25 to 0.75 of the height: in a
        // window 800 high at 200, 300, 400, 500 and 600.
        animal->initMoveArgs(WAY_AXIS, win.width, 0.125f * win.height * static_cast<float>(i + 2),
                             kWaveSpeed);
        animal->setAngle(kWaveHeading);
        joinField(*this, _animals, animal, kAnimalZ);
    }
}

// A doubled catch shows the full value twice, so a bird worth 10 gives two coins of 10 and not one
// of 20.
void TutorialsLayer::catchForSure(AnimalItem& animal) {
    animal.catchAction(true);
    const int value = animalKind(animal.getKind()).value;
    const Vec2 at = animal.getPosition();
    addCoin(value, at);
    if (_doubleGold) {
        addCoin(value, at + kDoubleCoinOffset);
    }
}

// Nets are swept before bullets fly, so a net opened by a hit first catches on the next tick.
// stepGoal comes after all catching, so everything caught in one tick counts for the same step.
void TutorialsLayer::gameLoop(float) {
    stepNets();
    const TutorialGoal goal = tutorialGoal(_step);
    // Once the volley's nets are gone, each tick adds one to the progress, so the step ends even
    // if no bird was there to catch. The check of _progress keeps this from starting before the
    // volley is thrown.
    if (goal == TutorialGoal::Volley && _nets.empty() && _progress > 0) {
        ++_progress;
    }
    stepLights();
    stepAnimals();
    stepBullets();
    // The counter is 1 after a wave's own tick and must reach 21, so waves come 21 ticks, or 1.05
    // s, apart. It also runs while no waves fly, so the first wave allowed after a long gap comes
    // at once.
    if (tutorialWavesFly(_step) && _spawnTicks > kWaveTicks) {
        createAnimalQuene();
        _spawnTicks = 0;
    }
    stepGoal();
    ++_spawnTicks;
}

void TutorialsLayer::stepNets() {
    sweepFieldList(
        *this, _nets, [](const Net& net) { return net.isCanRemove(); },
        [this](Net& net) {
            catchUnderNet(net, _animals, kNetBoxFactor, [this](AnimalItem& animal) {
                catchForSure(animal);
                const TutorialGoal goal = tutorialGoal(_step);
                if (_doubleGold && goal == TutorialGoal::DoubleGoldCatch) {
                    ++_progress;
                }
                // _progress is 0 until the prop is tapped, so nets from ordinary shots before that
                // do not count towards the volley.
                if (goal == TutorialGoal::Volley && _progress > 0) {
                    ++_progress;
                }
            });
        });
}

void TutorialsLayer::stepLights() {
    sweepFieldList(
        *this, _lights, [](const Light& light) { return light.isEnded(); },
        [this](Light& light) {
            catchInBeam(light, _animals, [this](AnimalItem& animal) {
                catchForSure(animal);
                const TutorialGoal goal = tutorialGoal(_step);
                // A strike counts only after the tap on its prop has set _progress to 1; a doubled
                // catch counts by beam as well as by net.
                if ((_doubleGold && goal == TutorialGoal::DoubleGoldCatch) ||
                    (goal == TutorialGoal::Strike && _progress >= 1)) {
                    ++_progress;
                }
            });
        });
}

void TutorialsLayer::stepAnimals() {
    const plume::Size win = winSize();
    // No waiting at the edge here: the waves start inside the field and only leave it.
    sweepFieldList(
        *this, _animals,
        [this, win](const AnimalItem& animal) {
            return animal.isCanRemove() ||
                   animal.isOutofScene(win.width / 2.f, win.height / 2.f, _fieldRadius);
        },
        [this](AnimalItem& animal) {
            // A caught bird stays in the list without moving until isCanRemove lets the sweep take
            // it out.
            if (!animal.isAnimalDead()) {
                animal.move();
            }
            const TutorialGoal goal = tutorialGoal(_step);
            // Clearing _dragging at the first affected bird counts the drop once, from 1 to 2,
            // however many birds it reaches, and lets taps fire again.
            if (_dragging && ((goal == TutorialGoal::Freeze && animal.isFrozen()) ||
                              (goal == TutorialGoal::Burn && animal.isBurning()))) {
                _dragging = false;
                ++_progress;
            }
        });
}

void TutorialsLayer::stepBullets() {
    sweepFieldList(
        *this, _bullets, [](const Bullet& bullet) { return bullet.isHit() || bullet.isOutofScene(); },
        [this](Bullet& bullet) {
            // The net opens where the bullet hit and takes the bullet's own weapon and level, so
            // changing the cannon in mid-flight does not alter it.
            flyBullet(bullet, _animals, kBulletBoxFactor, kBulletBoxFactor, [this](Bullet& hit) {
                addNet(hit.getWeaponId(), hit.getLevel(), hit.getPositionX(), hit.getPositionY(), 0.f);
            });
        });
}

void TutorialsLayer::stepGoal() {
    // Rows with no positive goal are left alone here; taps or timed callbacks move them on.
    const TutorialStep* step = tutorialStep(_step);
    // At least, not exactly: two catches in one tick, or the empty-sky count, can pass the goal.
    if (!step || step->goalProgress <= 0 || _progress < step->goalProgress) {
        return;
    }
    // The old value is compared, so 0 to 9 wait and 10 passes: nextStep comes on the 11th tick
    // after the goal is met, about 0.55 s.
    if (_settleTicks++ > kSettleTicks) {
        nextStep();
    }
}
