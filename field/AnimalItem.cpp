/*
 * Runs one animal of the field: its flight, shadow, animations, burning and freezing, and its
 * catch. move() advances _path and copies the result to the node. catchByNet() rolls the chance
 * and calls catchAction(), whose struggle animation ends in catchEndCallback(), where coins and
 * counts are given. _life ties these steps together by recording whether the animal is on its way
 * in, in the field, caught or finished. A once-a-second timer ends the burning and frozen states.
 */
#include "field/AnimalItem.h"

#include "data/GameData.h"
#include "data/KTTools.h"
#include "engine/core/actions/Actions.h"
#include "engine/core/base/Log.h"
#include "field/AnimalKindTable.h"
#include "field/FieldRandom.h"
#include "field/FieldServices.h"
#include "field/FieldTags.h"
#include "field/FlightMath.h"
#include "field/ParticlePresets.h"
#include "toolkit/KTAnimationManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The speed schedule advances by this fixed amount per step, not by measured time, so its
// durations are true seconds only at 20 steps a second.
constexpr float kTickSeconds = 0.05f;
constexpr std::int64_t kStatusMillis = 15000;
constexpr std::int64_t kResistanceMemoryMillis = 2000;
constexpr int kShadowOpacity = 120;
constexpr const char* kFireTexture = "particles/particle_fire.png";

// The richer the player, the harder every catch.
struct WealthFactor {
    unsigned minGold;
    float factor;
};
// Must stay sorted from the highest amount down, as the first row that fits wins. With 60000 gold
// the first two rows fail and the factor is 0.7; at 10000 or less it is 1.
constexpr WealthFactor kWealthFactors[] = {{500001u, 0.4f}, {200001u, 0.5f}, {50001u, 0.7f}, {10001u, 0.9f}};

float wealthFactor(unsigned gold) {
    for (const WealthFactor& step : kWealthFactors) {
        if (gold >= step.minGold) {
            return step.factor;
        }
    }
    return 1.f;
}

enum class KindMotion { Flight, MenuFlight, Struggle };

// The name selects a series of pictures: kind 3 struggles with "fish_3_1". Callers check the
// result for null.
plume::Animation* kindAnimation(KindMotion motion, int kind, int frames, float delay) {
    char name[32];
    switch (motion) {
    case KindMotion::Flight:
        std::snprintf(name, sizeof name, "fish_%d_0", kind);
        break;
    case KindMotion::MenuFlight:
        std::snprintf(name, sizeof name, "menu_bird_%d_0", kind);
        break;
    case KindMotion::Struggle:
        std::snprintf(name, sizeof name, "fish_%d_1", kind);
        break;
    }
    return KTAnimationManager::getInstance()->getAnimationByName(name, frames, delay);
}

} // namespace

AnimalItem* AnimalItem::create(int kind, float delay, bool menu) {
    return plume::createWith<AnimalItem>(&AnimalItem::initWithKind, kind, delay, menu);
}

bool AnimalItem::initWithKind(int kind, float delay, bool menu) {
    if (!Node::init()) {
        return false;
    }
    // An unknown kind becomes 0, so _kind can index the kind table and the catch counts without
    // further checks.
    _kind = kind >= 0 && kind < kAnimalKindCount ? kind : 0;
    _menu = menu;
    _resistance = static_cast<float>(animalKind(_kind).value);
    char frameName[32];
    std::snprintf(frameName, sizeof frameName, menu ? "menu_bird_%d_0_0.png" : "fish_%d_0_0.png", _kind);
    _picture = plume::Sprite::createWithSpriteFrameName(frameName);
    _shadow = plume::Sprite::createWithSpriteFrameName(frameName);
    if (!_picture || !_shadow) {
        plume::log("animal of kind %d has no picture %s", _kind, frameName);
        return false;
    }
    const plume::Size size = _picture->getContentSize();
    // Half the picture's diagonal less 30: an 80 by 60 picture gives 50 - 30 = 20.
    _shadowDistance = -30.f + std::sqrt(size.width * size.width / 4.f + size.height * size.height / 4.f);
    _shadow->setColor(plume::Color3B::BLACK);
    _shadow->setOpacity(kShadowOpacity);
    // As a child of the picture, the shadow is placed in the picture's own coordinates.
    _picture->addChild(_shadow, -1);
    addChild(_picture);
    placeShadow();
    // With a delay the first action waits; without one it starts during init, so the sprites must
    // be in place by now.
    if (delay > 0.f) {
        _picture->runAction(plume::Sequence::create(plume::DelayTime::create(delay),
                                                    plume::CallFunc::create(this, &AnimalItem::nextAction)));
    } else {
        nextAction();
    }
    return true;
}

plume::Size AnimalItem::getAnimalSize() const {
    return _picture ? _picture->getContentSize() : plume::Size{};
}

void AnimalItem::initMoveArgs(MOVE_WAY way, float x, float y, float speed) {
    _path.way = way;
    _path.x = x;
    _path.y = y;
    _path.speed = speed;
    // The distance flown starts again from zero, so a reused path does not begin part-way along.
    _path.travelled = 0.f;
    setPosition(x, y);
    placeShadow();
}

void AnimalItem::initMoveArgs(MOVE_WAY way, float x, float y, const _birdSpeedRange& range) {
    // The plain overload sets the start speed, so the animal has a valid speed before the range's
    // first step.
    initMoveArgs(way, x, y, range.start);
    runSpeedAction(range);
}

// The ranges are copied into a fixed array, so the caller's span may go away after the call. A
// list that is too long loses its tail, and an empty one stops the schedule.
void AnimalItem::runSpeedActions(std::span<const _birdSpeedRange> ranges) {
    if (ranges.size() > _speedSchedule.size()) {
        plume::log("speed schedule of %zu ranges cut to %zu", ranges.size(), _speedSchedule.size());
        ranges = ranges.first(_speedSchedule.size());
    }
    std::copy(ranges.begin(), ranges.end(), _speedSchedule.begin());
    _speedScheduleCount = static_cast<int>(ranges.size());
    _scheduleIndex = 0;
    _scheduleTimer = 0.f;
    _scheduleRunning = _speedScheduleCount > 0;
}

// Replays the stored ranges from the first and resets the distance flown, but leaves the position
// and current speed as they are.
void AnimalItem::resetSpeedActions() {
    _scheduleIndex = 0;
    _scheduleTimer = 0.f;
    _scheduleRunning = _speedScheduleCount > 0;
    _path.travelled = 0.f;
}

// Needs a running schedule, as the index is used unchecked. The speed is taken at the start of the
// tick: an entry from 100 to 200 over 0.1 s gives 100, then 150, and the next entry takes over.
// After the last entry the speed stays at its last value.
float AnimalItem::scheduleStep() {
    // This reference keeps pointing at the current entry when the index moves on below.
    const _birdSpeedRange& entry = _speedSchedule[static_cast<std::size_t>(_scheduleIndex)];
    const float elapsed = _scheduleTimer;
    _scheduleTimer += kTickSeconds;
    if (entry.duration <= _scheduleTimer) {
        _scheduleTimer = 0.f;
        ++_scheduleIndex;
        if (_scheduleIndex >= _speedScheduleCount) {
            _scheduleRunning = false;
        }
    }
    // A zero-length entry would divide by zero: it holds its start speed for its one step.
    const float slope = entry.duration > 0.f ? (entry.end - entry.start) / entry.duration : 0.f;
    _path.speed = entry.start + slope * elapsed;
    return _path.speed;
}

// Not a plain read: while a schedule runs, each call uses up one tick of it, just as move() does.
float AnimalItem::calculateSpeed() {
    return _scheduleRunning ? scheduleStep() : _path.speed;
}

void AnimalItem::setAngle(float angle) {
    _path.heading = angle;
    // Headings turn the opposite way to node rotation, and a heading of 90 leaves the picture
    // unrotated.
    setRotation(90.f - angle);
}

void AnimalItem::setBezierArgs(const BezierConfig& config) {
    _path.setQuadratic(config);
}

void AnimalItem::setBirdBezierArgs(const _birdBezierConfig& config) {
    _path.setCubic(config);
}

void AnimalItem::move() {
    // Neither the schedule nor the path advances while frozen, so the flight resumes exactly where
    // it stopped.
    if (_frozen) {
        return;
    }
    // Comes before the path step so that the new speed counts in this tick.
    if (_scheduleRunning) {
        scheduleStep();
    }
    if (!_path.step() && _life != Life::Paid) {
        // Its curve is flown: it leaves the field, caught or not (a caught one still pays its catch).
        _life = isAnimalDead() ? Life::Paid : Life::FlownOff;
    }
    setRotation(90.f - _path.heading);
    setPosition(_path.x, _path.y);
    placeShadow();
}

// Switches between the outside and inside form of the same state, so a caught animal stays caught.
// FlownOff and Paid are left as they are.
void AnimalItem::setEntered(int entered) {
    if (entered != 0) {
        _life = _life == Life::OnTheWayIn         ? Life::InTheField
                : _life == Life::CaughtOnTheWayIn ? Life::Caught
                                                  : _life;
    } else {
        _life = _life == Life::InTheField ? Life::OnTheWayIn
                : _life == Life::Caught   ? Life::CaughtOnTheWayIn
                                          : _life;
    }
}

bool AnimalItem::isOutofScene(float cx, float cy, float r) const {
    return _path.isOutside(cx, cy, r);
}

void AnimalItem::placeShadow() {
    if (!_picture || !_shadow) {
        return;
    }
    const plume::Size size = _picture->getContentSize();
    // Adding the rotation cancels the turn the shadow inherits, so it falls to the same side on
    // screen at any heading. This must therefore run after the rotation is set.
    const float angle = flight::radians(getRotation() + _shadowAngle);
    _shadow->setPosition(size.width / 2.f + _shadowDistance * std::cos(angle),
                         size.height / 2.f + _shadowDistance * std::sin(angle));
}

void AnimalItem::stopPictureActions() {
    _picture->stopAllActions();
    _shadow->stopAllActions();
}

void AnimalItem::flyAction() {
    stopPictureActions();
    plume::Animation* flap = kindAnimation(_menu ? KindMotion::MenuFlight : KindMotion::Flight, _kind,
                                           animalKind(_kind).flightFrames, 0.1f);
    if (!flap) {
        return;
    }
    // Built once and repeated, so a flapping flock costs no allocation per wing beat.
    auto beat = [flap] {
        return plume::RepeatForever::create(
            plume::Sequence::create(plume::Animate::create(flap), plume::DelayTime::create(0.2f)));
    };
    // Picture and shadow get an action each, started together so that their wings stay in step.
    _picture->runAction(beat());
    _shadow->runAction(beat());
}

void AnimalItem::volplaneAction() {
    stopPictureActions();
    plume::Animation* glide = kindAnimation(KindMotion::Struggle, _kind, 4, 0.1f);
    if (!glide) {
        return;
    }
    // Only the picture's sequence carries the callback, so nextAction runs once per glide.
    _picture->runAction(plume::Sequence::create(plume::Animate::create(glide),
                                                plume::CallFunc::create(this, &AnimalItem::nextAction)));
    _shadow->runAction(plume::Animate::create(glide));
}

void AnimalItem::catchByNet(float strength) {
    const std::int64_t now = KTTools::ktGetMillisecond();
    const float value = static_cast<float>(animalKind(_kind).value);
    // After more than 2 s without a net the animal is fully rested. Within that time each hit
    // wears it down: strength 10 leaves 90% of its resistance, strength 20 leaves 81%.
    if (now > _lastNetTime + kResistanceMemoryMillis) {
        _resistance = value;
    } else {
        _resistance *= std::pow(0.9f, strength / 10.f);
        // Counts half seconds since the last net. A gap of 1000 to 1499 ms gives back a factor of
        // 1.1, and 1500 to 1999 ms gives 1.21.
        const std::int64_t quarter = (now - _lastNetTime) / 500;
        if (quarter == 2 || quarter == 3) {
            _resistance *= std::pow(1.1f, static_cast<float>(quarter - 1));
        }
    }
    // Recovery can never lift the resistance above the kind's own value.
    _resistance = std::min(_resistance, value);
    _lastNetTime = now;

    // Strength 10 against resistance 20 gives 0.15. Burning or frozen makes it 0.225, and both
    // together count once; with 60000 gold it ends at 0.1575.
    float chance = strength / _resistance * 0.3f;
    if (_burning || _frozen) {
        chance *= 1.5f;
    }
    chance *= wealthFactor(GameData::shareData()->gold.getValue());
    if (FieldRandom::random01() < static_cast<double>(chance)) {
        catchAction(false);
    }

    // The spray comes with each net that hits this kind, whether or not the roll above caught it.
    if (_kind == kTreasureKind) {
        // The weakest net (0.8) would spray coins worth nothing, shown as a row of "x0": every coin
        // of the spray is worth at least one gold.
        const int coinAmount = std::max(1, static_cast<int>(strength));
        FieldServices* scene = FieldServices::of(*this);
        for (int i = 0; i < 8; ++i) {
            // Offsets run from -80 to 99 around the animal.
            const int dx = static_cast<int>(FieldRandom::random01() * 1000.0) % 180 - 80;
            const int dy = static_cast<int>(FieldRandom::random01() * 1000.0) % 180 - 80;
            if (scene) {
                scene->addFlyCoin(coinAmount, plume::Vec2{_path.x + static_cast<float>(dx),
                                                          _path.y + static_cast<float>(dy)});
            }
        }
    }
}

// Marks the animal caught at once, but pays only when the struggle ends.
void AnimalItem::catchAction(bool noPay) {
    _noPay = noPay;
    // Also drops any callback still waiting on the picture, such as a delayed nextAction.
    stopPictureActions();
    plume::Animation* struggle = kindAnimation(KindMotion::Struggle, _kind, 4, 0.15f);
    if (_life == Life::OnTheWayIn) {
        _life = Life::CaughtOnTheWayIn;
    } else if (_life == Life::InTheField) {
        _life = Life::Caught;
    } else if (_life == Life::FlownOff) {
        _life = Life::Paid; // gone already: it struggles and pays as it is taken away
    }
    if (!struggle) {
        // With no animation to wait for, the catch is settled immediately.
        catchEndCallback();
        return;
    }
    _picture->runAction(
        plume::Sequence::create(plume::Repeat::create(plume::Animate::create(struggle), 2),
                                plume::CallFunc::create(this, &AnimalItem::catchEndCallback)));
    _shadow->runAction(plume::Repeat::create(plume::Animate::create(struggle), 2));
}

// Finishes the catch. The life state ends in either case; _noPay skips only the coins, the egg and
// the counts.
void AnimalItem::catchEndCallback() {
    _life = isAnimalDead() ? Life::Paid : Life::FlownOff;
    if (_noPay) {
        return;
    }
    const plume::Vec2 position{_path.x, _path.y};
    // Without a scene no coins fly, but the catch is still counted below.
    if (FieldServices* scene = FieldServices::of(*this)) {
        scene->addFlyCoin(animalKind(_kind).value, position);
        if (_kind == kEggCarrierKind) {
            scene->addFlyEgg(position);
        }
    }
    GameData* data = GameData::shareData();
    data->catchTotal += 1;
    data->catchCount[static_cast<std::size_t>(_kind)] += 1;
    // Called last, after both counts have changed.
    data->dataChanged();
}

void AnimalItem::addStatusEffect(int tag, ParticlePreset* (*make)()) {
    // A second attack only restarts the 15 s: one effect per state, so none outlives its state.
    if (getChildByTag(tag)) {
        return;
    }
    // If no effect can be made, the state still applies, only without particles.
    if (ParticlePreset* effect = make()) {
        effect->useTexture(kFireTexture);
        const plume::Size size = getAnimalSize();
        effect->setPosVar({size.width / 3.f, size.height / 3.f});
        addChild(effect, 0, tag);
    }
}

void AnimalItem::fireAttack() {
    addStatusEffect(kTagAnimalFire, []() -> ParticlePreset* { return ParticleCrazy::create(); });
    _burnStart = KTTools::ktGetMillisecond();
    _burning = true;
    enableLogicSchedule();
}

void AnimalItem::iceAttack() {
    addStatusEffect(kTagAnimalFrost, []() -> ParticlePreset* { return ParticleSlow::create(); });
    _freezeStart = KTTools::ktGetMillisecond();
    // Stops move() and raises the catch chance; the wing animation is not stopped here.
    _frozen = true;
    enableLogicSchedule();
}

void AnimalItem::enableLogicSchedule() {
    // Burning and freezing share one timer, so a second attack must not schedule it again.
    if (_statusTimerOn) {
        return;
    }
    schedule([this](float dt) { logiceLoop(dt); }, 1.0f, "status");
    _statusTimerOn = true;
}

void AnimalItem::disableLogicSchedule() {
    unschedule("status");
    _statusTimerOn = false;
}

void AnimalItem::logiceLoop(float) {
    if (!_statusTimerOn) {
        return;
    }
    const std::int64_t now = KTTools::ktGetMillisecond();
    // Checked only once a second, so a state can outlast its 15 s by about a second.
    if (_burning && now - _burnStart >= kStatusMillis) {
        _burning = false;
        removeChildByTag(kTagAnimalFire);
    }
    if (_frozen) {
        if (now - _freezeStart < kStatusMillis) {
            // Still frozen, so the timer must stay on; burning has already been dealt with above.
            return;
        }
        _frozen = false;
        removeChildByTag(kTagAnimalFrost);
    }
    // The timer ends only when neither state is left, since one can outlast the other.
    if (!_burning && !_frozen) {
        disableLogicSchedule();
    }
}
