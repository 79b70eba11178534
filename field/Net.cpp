/*
 * Shows a net picture that stays at scale 0 until its delay is over, then pops open and moves
 * through its life by timed callbacks. These callbacks only set flags; catching animals and
 * removing the net are left to the owner that polls them. The weapon and level choose both the
 * picture and the strength.
 */
#include "field/Net.h"

#include "engine/core/actions/Actions.h"
#include "field/ParticlePresets.h"
#include "field/WeaponFrames.h"
#include "field/WeaponTable.h"
#include "toolkit/KTSoundEngine.h"

Net* Net::create(int weaponId, int level, bool catching, float delay) {
    return plume::createWith<Net>(&Net::initWithNet, weaponId, level, catching, delay);
}

bool Net::initWithNet(int weaponId, int level, bool catching, float delay) {
    if (!Node::init()) {
        return false;
    }
    _weaponId = weaponId;
    _level = level;
    _catching = catching;
    _sprite = plume::Sprite::createWithSpriteFrameName(weaponFrameName(kNetFrame, weaponId, level).text);
    // Without its picture the net fails to set up, so the opening step can use _sprite unchecked.
    if (!_sprite) {
        return false;
    }
    addChild(_sprite);
    _strength = netStrength(weaponId, level);
    _sprite->setScale(0.f);
    // With no delay the net opens during setup, before it has a parent, so the strength and the
    // zero scale must be set first.
    if (delay > 0.f) {
        runAction(plume::Sequence::create(plume::DelayTime::create(delay),
                                          plume::CallFunc::create(this, &Net::activeCallback)));
    } else {
        activeCallback();
    }
    return true;
}

void Net::activeCallback() {
    KTSoundEngine::getInstance()->playEffect("sound/effect_hit.mp3");
    _opened = true;
    plume::FiniteTimeAction* open = plume::EaseBackOut::create(plume::ScaleTo::create(0.1f, 1.f));
    if (_catching) {
        // A catching net can be removed after 0.1 s of opening and 0.5 s of fading, 0.6 s in all;
        // the other kind already after 0.1 s.
        _sprite->runAction(plume::Sequence::create(open, plume::CallFunc::create(this, &Net::animCallback),
                                                   plume::FadeOut::create(0.5f),
                                                   plume::CallFunc::create(this, &Net::fadeOutCallback)));
    } else {
        _sprite->runAction(
            plume::Sequence::create(open, plume::CallFunc::create(this, &Net::fadeOutCallback)));
    }
    if (ParticleBijo* burst = ParticleBijo::create()) {
        burst->useTexture("particles/particle_five_pointed.png");
        addChild(burst);
    }
}

void Net::animCallback() {
    _catchNow = true;
}

void Net::fadeOutCallback() {
    _canRemove = true;
}

// The node itself is given no size here, so the picture's size stands in for it.
plume::Size Net::getContentSize() const {
    return _sprite ? _sprite->getContentSize() : plume::Size{};
}
