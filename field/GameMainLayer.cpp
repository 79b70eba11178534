/*
 * Runs the hunting field in fixed ticks: nets, beams, animals and bullets are stepped in that
 * order, then new animals are spawned. Each of these things is held both in a list that the tick
 * scans and as a child of the layer, and leaves both together. Coins, eggs, effects and rising
 * numbers are children only, so the scans pass them by. _animalCount covers animals from
 * addAnimal() until their removal and decides when more may come. Once free mode has run its
 * ticks, formations replace the single births.
 */
#include "field/GameMainLayer.h"

#include "data/GameData.h"
#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "field/AnimalItem.h"
#include "field/AnimalKindTable.h"
#include "field/Bullet.h"
#include "field/FieldRandom.h"
#include "field/FieldSweep.h"
#include "field/FieldVolleys.h"
#include "field/FlightMath.h"
#include "field/FloatNum.h"
#include "field/FlyCoin.h"
#include "field/FlyEgg.h"
#include "field/Light.h"
#include "field/MapBackgrounds.h"
#include "field/Net.h"
#include "field/SkillEffect.h"
#include "field/WaterLayer.h"
#include "toolkit/KTSoundEngine.h"

#include <cmath>

namespace {

// Twenty ticks a second. Flight speeds are in points per tick, so a speed of 10 means 200 points a
// second, and changing this value changes the pace of the whole field.
constexpr float kTickSeconds = 0.05f;
constexpr int kNetZ = 3;
constexpr int kFlyerZ = 4;
constexpr float kBulletBoxFactor = 0.9f;
// Against bullets an animal's box shrinks to 45 %, so a 100 x 100 animal is hit only within 45 x
// 45, while nets test both boxes at 85 %. A bullet therefore has to strike nearer the body than a
// net does.
constexpr float kAnimalBoxFactorForBullets = 0.45f;
constexpr float kNetBoxFactor = 0.85f;

// Room for the heaviest field the rules allow, so a steady tick never grows a list.
constexpr std::size_t kAnimalRoom = 192;
constexpr std::size_t kBulletRoom = 64;
constexpr std::size_t kNetRoom = 96;
constexpr std::size_t kLightRoom = 8;

plume::Size winSize() {
    return plume::Director::getInstance()->getWinSize();
}

} // namespace

GameMainLayer* GameMainLayer::create() {
    return plume::createWith<GameMainLayer>(&GameMainLayer::init);
}

GameMainLayer::~GameMainLayer() = default;

bool GameMainLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    const plume::Size win = winSize();
    _animals.reserve(kAnimalRoom);
    _bullets.reserve(kBulletRoom);
    _nets.reserve(kNetRoom);
    _lights.reserve(kLightRoom);

    _barImage = plume::Sprite::create("imgs/game_bottom_bar.png");
    if (_barImage) {
        _barImage->setAnchorPoint({0.5f, 0.f});
        _barImage->setPosition(win.width / 2.f, 0.f);
        addChild(_barImage, kFlyerZ);
    }
    // The circle around the window's centre beyond which animals count as gone. On a 1024 x 768
    // window it is 768, well past the corners at 640.
    _fieldRadius = 0.75f * win.width;
    // The angle, seen from the centre, of the arc that lies beyond the window's top or bottom
    // edge. At 1024 x 768 it is 2 * acos(384 / 768), or 120 degrees in radians. acos needs a
    // window no taller than 1.5 times its width.
    _spawnAngle = 2.f * std::acos(win.height / (2.f * _fieldRadius));

    const char* background = kMapBackgrounds[mapIndex(GameData::shareData()->currentMap)];
    if (plume::Sprite* sky = plume::Sprite::create(background)) {
        sky->setPosition(win.width / 2.f, win.height / 2.f);
        addChild(sky);
    }
    if (WaterLayer* water = WaterLayer::create()) {
        addChild(water);
    }
    // With no run seed set, two fields opened within the same second start from the same seed.
    FieldRandom::reseedFromClock(static_cast<std::uint32_t>(KTTools::ktGetMillisecond()) / 1000u);
    return true;
}

void GameMainLayer::onEnter() {
    Layer::onEnter();
    // The key pairs this with unschedule() in onExit(), so the field ticks only while it is on
    // stage; both must use the same name.
    schedule([this](float dt) { gameLoop(dt); }, kTickSeconds, "gameLoop");
}

void GameMainLayer::onExit() {
    unschedule("gameLoop");
    Layer::onExit();
}

bool GameMainLayer::checkCollision(plume::Vec2 p1, plume::Size s1, plume::Vec2 p2, plume::Size s2, float f1,
                                   float f2) {
    return flight::boxesMeet(p1, s1, p2, s2, f1, f2);
}

// Hands the field over to formations. The animals in the list are told to fly straight so that
// they leave, because the first formation waits until _animalCount is down to zero. An animal
// still waiting out its delay is not in the list and gets no such order.
void GameMainLayer::readyForQueneShow() {
    _formationMode = true;
    for (const auto& animal : _animals) {
        animal->letAnimalStraightMove();
    }
    _formationCount = 0;
}

// The order matters: nets and beams catch before animals move, and bullets meet animals at their
// new places. A net opened by a bullet is first looked at on the next tick, as the nets have
// already been stepped.
void GameMainLayer::gameLoop(float) {
    const int ticks = _tickCount++;
    if (!_formationMode && ticks > kTicksOfFreeMode) {
        readyForQueneShow();
    }
    stepNets();
    stepLights();
    stepAnimals();
    stepBullets();
    spawn();
}

void GameMainLayer::stepNets() {
    sweepFieldList(
        *this, _nets, [](const Net& net) { return net.isCanRemove(); },
        [this](Net& net) {
            const float strength = net.getStrength();
            catchUnderNet(net, _animals, kNetBoxFactor,
                          [strength](AnimalItem& animal) { animal.catchByNet(strength); });
        });
}

void GameMainLayer::stepLights() {
    sweepFieldList(
        *this, _lights, [](const Light& light) { return light.isEnded(); },
        [this](Light& light) {
            catchInBeam(light, _animals, [](AnimalItem& animal) { animal.catchAction(false); });
        });
}

// Has its own loop because sweepFieldList() tests for removal before the visit, while here the
// test needs the position after the move. A dead animal stays where it is until isCanRemove()
// holds.
void GameMainLayer::stepAnimals() {
    const plume::Size win = winSize();
    const float cx = win.width / 2.f;
    const float cy = win.height / 2.f;
    for (std::size_t i = 0; i < _animals.size();) {
        AnimalItem* animal = _animals[i].get();
        const bool alive = !animal->isAnimalDead();
        if (alive) {
            animal->move();
        }
        const bool outside = animal->isOutofScene(cx, cy, _fieldRadius);
        // Animals may start outside the circle, so being outside counts as leaving only after one
        // tick inside has set this mark.
        if (alive && !outside && animal->getEntered() == 0) {
            animal->setEntered(1);
        }
        // An animal still on its way in is kept, except while the field is given to formations.
        if (animal->isCanRemove() || (outside && (animal->getEntered() != 0 || _formationMode))) {
            dropFromField(*this, _animals, i);
            // Must go with every removal; a count left too high would hold back births and keep
            // the next formation from ever starting.
            --_animalCount;
            continue;
        }
        ++i;
    }
}

// A bullet that hits is only marked during the scan and is dropped on the next tick. Its net goes
// into _nets, not the list being scanned, so the scan is not disturbed.
void GameMainLayer::stepBullets() {
    sweepFieldList(
        *this, _bullets, [](const Bullet& bullet) { return bullet.isHit() || bullet.isOutofScene(); },
        [this](Bullet& bullet) {
            flyBullet(bullet, _animals, kBulletBoxFactor, kAnimalBoxFactorForBullets, [this](Bullet& hit) {
                if (Net* net = Net::create(hit.getWeaponId(), hit.getLevel(), true, 0.f)) {
                    net->setPosition(hit.getPosition());
                    openNet(net);
                }
            });
        });
}

void GameMainLayer::openNet(Net* net) {
    joinField(*this, _nets, net, kNetZ);
}

void GameMainLayer::spawn() {
    if (_formationMode) {
        // Waiting animals are counted too, so a formation whose members join one by one is not
        // followed by another until its last member is gone.
        if (_animalCount < 1) {
            createAnimalQuene();
        }
        return;
    }
    animalCountControl();
}

void GameMainLayer::animalCountControl() {
    // Below the sure count always; below the most, on one tick in two (drawn only when it counts).
    if (_animalCount < kSureSpawnBelow || (_animalCount < kMostAnimals && FieldRandom::random01() > 0.5)) {
        birthAnimal();
    }
}

void GameMainLayer::birthAnimal() {
    _spawner.birthAnimal(*this);
}

void GameMainLayer::createAnimalQuene() {
    _spawner.createAnimalQuene(*this);
}

// Counts the animal and puts it on the layer at once, but lists it only after `delay` seconds.
// Until then it is neither moved, hit nor removed by the tick. It has to be a child already, since
// the layer keeps it while its delay action runs.
void GameMainLayer::addAnimal(AnimalItem* animal, float delay) {
    if (!animal) {
        return;
    }
    ++_animalCount;
    addChild(animal);
    if (delay <= 0.f) {
        _animals.emplace_back(animal);
        return;
    }
    animal->runAction(plume::Sequence::create(
        plume::DelayTime::create(delay), plume::CallFuncN::create(this, &GameMainLayer::addAnimalCallback)));
}

void GameMainLayer::addAnimalCallback(plume::Node* node) {
    if (auto* animal = dynamic_cast<AnimalItem*>(node)) {
        _animals.emplace_back(animal);
    }
}

void GameMainLayer::addBullet(int weaponId, int level, float x, float y, float rotation, float delay) {
    if (Bullet* bullet = Bullet::create(weaponId, level, x, y, rotation, delay)) {
        joinField(*this, _bullets, bullet, kFlyerZ);
    }
}

void GameMainLayer::addNet(int weaponId, int level, float x, float y, float delay) {
    if (Net* net = Net::create(weaponId, level, true, delay)) {
        net->setPosition(x, y);
        openNet(net);
    }
}

void GameMainLayer::addNetByCount(int count, int weaponId, int level) {
    // The nets open 0.1 s apart, so a count of 5 gives delays from 0 to 0.4 s.
    scatterNets(count, [&](float x, float y, float delay) { addNet(weaponId, level, x, y, delay); });
}

void GameMainLayer::addLight(const plume::Vec2& origin, float rotation) {
    if (Light* light = Light::create(origin.x, origin.y, rotation)) {
        light->setPosition(origin);
        joinField(*this, _lights, light, kFlyerZ);
    }
}

void GameMainLayer::addFlycoin(int amount, const plume::Vec2& position) {
    KTSoundEngine::getInstance()->playEffect("sound/effect_catch.mp3");
    // Making coins cannot change the multiplier, so one reading keeps the number equal to the coins.
    const int multiplier = GameData::shareData()->goldMultiplier;
    // Each coin carries the full amount: 10 with a multiplier of 2 makes two coins of 10, the
    // second 20 points right and 50 up, and the number shows 20.
    for (int i = 0; i < multiplier; ++i) {
        const plume::Vec2 at = position + plume::Vec2{20.f, 50.f} * static_cast<float>(i);
        if (FlyCoin* coin = FlyCoin::create(at, amount, false)) {
            addChild(coin, kFlyerZ);
        }
    }
    if (multiplier <= 0) {
        return; // nothing paid, nothing to show
    }
    FloatNum::addToField(*this, FloatNum::create(amount * multiplier, 2.f),
                         position + plume::Vec2{40.f, 0.f});
}

void GameMainLayer::addAEffect(int kind, plume::Vec2 position) {
    dropEffect(*this, _animals, kind, position);
}

void GameMainLayer::addFlyEgg(plume::Vec2 position) {
    KTSoundEngine::getInstance()->playEffect("sound/effect_catch.mp3");
    if (FlyEgg* egg = FlyEgg::create(position)) {
        addChild(egg, kFlyerZ);
    }
}

void GameMainLayer::hindBottomBar() {
    if (_barImage) {
        const plume::Size win = winSize();
        // Stops a slide still under way so that hiding and showing do not pull against each other.
        // Both targets are absolute, so the bar may start from anywhere between them.
        _barImage->stopAllActions();
        _barImage->runAction(
            plume::EaseBackIn::create(plume::MoveTo::create(0.5f, {win.width / 2.f, -win.height / 4.f})));
    }
}

void GameMainLayer::showBottomBar() {
    if (_barImage) {
        const plume::Size win = winSize();
        _barImage->stopAllActions();
        // Back to y = 0, the resting place init() gave the bar.
        _barImage->runAction(plume::EaseBackIn::create(plume::MoveTo::create(0.5f, {win.width / 2.f, 0.f})));
    }
}
