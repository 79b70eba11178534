/*
 * Runs a placed burst from a small table of kinds. Creation takes hold of the kind's sheet and
 * queues the start behind the delay; the start shows picture and sound and queues the end, which
 * takes the node off its parent. The area attack stands outside this chain: it needs only the
 * centre and radius stored at creation, so it works before the burst is visible. The destructor
 * gives the sheet back.
 */
#include "field/SkillEffect.h"

#include "engine/core/actions/Actions.h"
#include "engine/core/assets/AnimationCache.h"
#include "engine/core/scene/Sprite.h"
#include "field/AnimalItem.h"
#include "toolkit/KTAnimationManager.h"
#include "toolkit/KTSoundEngine.h"
#include "toolkit/KTTextureManager.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {

struct EffectKind {
    const char* sheet;
    const char* image;
    const char* animation;
    int frames;
    int radius;
    const char* sound;
};

// Kinds 0 and 3 are reserved and empty.
constexpr std::array<EffectKind, 4> kEffectKinds{{
    {nullptr, nullptr, nullptr, 0, 0, nullptr},
    {"res/ice_effect.plist", "res/ice_effect.png", "ice_effect", 9, 180, "sound/effect_iceball.mp3"},
    {"res/fire_effect.plist", "res/fire_effect.png", "fire_effect", 8, 180, "sound/effect_fireball.wav"},
    {nullptr, nullptr, nullptr, 0, 0, nullptr},
}};

// A frame's length is this times the speed, so a larger speed plays slower: 2 gives 0.2 s a frame.
constexpr float kFrameSecondsPerSpeed = 0.1f;
constexpr float kFadeSeconds = 2.f;

// The kind's entry, or null for a kind with nothing to show (out of the table included).
const EffectKind* effectKind(int kind) {
    // The bounds are tested first, so the table is read only with a valid index.
    if (kind < 0 || kind >= static_cast<int>(kEffectKinds.size()) || !kEffectKinds[kind].sheet) {
        return nullptr;
    }
    return &kEffectKinds[static_cast<std::size_t>(kind)];
}

} // namespace

SkillEffect* SkillEffect::create(int kind, int x, int y, float delay, float speed) {
    return plume::createWith<SkillEffect>(&SkillEffect::initWithKind, kind, x, y, delay, speed);
}

bool SkillEffect::initWithKind(int kind, int x, int y, float delay, float speed) {
    if (!Node::init()) {
        return false;
    }
    _kind = kind;
    _x = x;
    _y = y;
    _speed = speed;
    // A kind without an entry still succeeds: its range stays 0, and the node waits, ends and
    // leaves like the others.
    if (const EffectKind* entry = effectKind(kind)) {
        KTTextureManager::getInstance()->addTextureByPlistFile(entry->sheet, entry->image);
        _holdsSheet = true;
        _range = entry->radius;
    }
    runAction(plume::Sequence::create(plume::DelayTime::create(delay),
                                      plume::CallFunc::create(this, &SkillEffect::startEffect)));
    return true;
}

SkillEffect::~SkillEffect() {
    const EffectKind* entry = effectKind(_kind);
    if (!_holdsSheet || !entry) {
        return;
    }
    KTTextureManager* textures = KTTextureManager::getInstance();
    // Released before the lookup below, which then tells whether another burst still holds the
    // sheet.
    textures->removeTextureByPlistFile(entry->sheet, entry->image);
    // The cached flip-book holds the sheet's frames: once the sheet is gone, let them go with it,
    // and the next burst builds it again from the sheet it loads.
    if (!textures->findTexture(entry->sheet)) {
        plume::AnimationCache::getInstance().removeAnimation(entry->animation);
    }
}

float SkillEffect::showSeconds() const {
    const EffectKind* entry = effectKind(_kind);
    const int frames = entry ? entry->frames : 0;
    // Ice at speed 1 shows for 9 * 0.1 + 2 = 2.9 s; a kind without an entry lasts the 2 s fade
    // alone.
    return static_cast<float>(frames) * _speed * kFrameSecondsPerSpeed + kFadeSeconds;
}

void SkillEffect::startEffect() {
    // A second start would add another picture, sound and end timer.
    if (_started) {
        return;
    }
    _started = true;
    setPosition(static_cast<float>(_x), static_cast<float>(_y));
    const EffectKind* entry = effectKind(_kind);
    if (entry) {
        KTSoundEngine::getInstance()->playEffect(entry->sound);
        const float frameSeconds = _speed * kFrameSecondsPerSpeed;
        char firstFrame[64];
        std::snprintf(firstFrame, sizeof firstFrame, "%s_0.png", entry->animation);
        plume::Sprite* burst = plume::Sprite::createWithSpriteFrameName(firstFrame);
        if (burst && burst->getContentSize().width > 0.f) {
            // Half the picture's width counts as its radius, so a 240 wide frame is scaled by 180
            // / 120 = 1.5. The width test above keeps the divisor from being zero.
            burst->setScale(static_cast<float>(_range) / (burst->getContentSize().width * 0.5f));
            addChild(burst);
            plume::Animation* frames = KTAnimationManager::getInstance()->getAnimationByName(
                entry->animation, entry->frames, frameSeconds);
            // The flip-book keeps its full time even when frames are missing from the sheet.
            plume::FiniteTimeAction* play =
                plume::DelayTime::create(static_cast<float>(entry->frames) * frameSeconds);
            if (frames) {
                // A spawn lasts as long as its longer part, so the fade never begins before the
                // full frame time is over.
                play = plume::Spawn::create(plume::Animate::create(frames), play);
            }
            burst->runAction(plume::Sequence::create(play, plume::FadeOut::create(kFadeSeconds)));
        }
    }
    // The end is timed on the node itself, so a burst without its picture still ends on time.
    runAction(plume::Sequence::create(plume::DelayTime::create(showSeconds()),
                                      plume::CallFunc::create(this, &SkillEffect::skillEffectEndCallback)));
}

void SkillEffect::attackMonster(const std::vector<plume::RefPtr<AnimalItem>>& animals) {
    if (_finished || _range <= 0) {
        return;
    }
    for (const plume::RefPtr<AnimalItem>& animal : animals) {
        const plume::Vec2 at = animal->getPosition();
        // Measured from the stored centre, not the node's position, which is set only at the
        // start. Offsets of 108 and 144 give exactly 180 and miss; 100 and 100 give about 141 and
        // hit.
        const double dx = static_cast<double>(at.x) - _x;
        const double dy = static_cast<double>(at.y) - _y;
        // Strictly inside: a bird on the rim is not reached.
        if (!(std::sqrt(dx * dx + dy * dy) < static_cast<double>(_range))) {
            continue;
        }
        if (_kind == kFire) {
            animal->fireAttack();
        } else if (_kind == kIce) {
            animal->iceAttack();
        }
    }
}

void SkillEffect::skillEffectEndCallback() {
    if (_finished) {
        return;
    }
    _finished = true;
    // Comes last because the parent may hold the final reference, and removal could then destroy
    // this node.
    removeFromParentAndCleanup(true);
}
