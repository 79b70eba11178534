#include "field/ParticlePresets.h"

#include "engine/core/assets/TextureCache.h"

#include <array>

namespace {

using plume::Color4F;
using plume::Vec2;

constexpr float kSame = plume::ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE;
constexpr float kForever = plume::ParticleSystem::DURATION_INFINITY;

struct PresetValues {
    int particles;
    float duration;
    // Emission rate = particles * rateFactor.
    float rateFactor;
    Vec2 gravity;
    float speed, speedVar;
    float tangentialAccel, tangentialAccelVar;
    float radialAccel, radialAccelVar;
    float angle, angleVar;
    float life, lifeVar;
    Vec2 posVar;
    float startSize, startSizeVar;
    float endSize, endSizeVar;
    Color4F startColor, startColorVar, endColor, endColorVar;
};

// Bursts emit briefly at a high rate so that many of them can overlap without piling up particles.
// Each preset in the order of PresetValues: how it emits and moves, then its sizes and colours.
// clang-format off
constexpr std::array<PresetValues, 7> kPresets{{
    // Bullet trail.
    {30, kForever, 2.f, {0, 0}, 60, 20, 0, 0, 0, 0, 90, 360, 0.5f, 0.3f, {0, 0},
     20, 10, kSame, 0, {0.9f, 0.4f, 0.1f, 1}, {0.1f, 0.1f, 0.1f, 0},
     {0.9f, 0.9f, 0.9f, 0}, {0.2f, 0.2f, 0.2f, 0}},
    // Net opening.
    {150, 0.2f, 1.f / 0.4f, {0, 0}, 240, 100, 0, 0, 0, 0, 90, 360, 0.4f, 0.2f, {0, 0},
     30, 10, kSame, 0, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1},
     {0.1f, 0.1f, 0.1f, 0.2f}, {0.1f, 0.1f, 0.1f, 0.2f}},
    // Cannon change.
    {100, 0.2f, 1.f / 0.4f, {0, 0}, 240, 0, 0, 0, 0, 0, 90, 360, 0.4f, 0, {0, 0},
     10, 0, 30, 0, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.5f},
     {0, 0, 0, 1}, {0, 0, 0, 0}},
    // Coin and egg sparkle.
    {30, kForever, 1.f / 0.4f, {0, -100}, 100, 60, 0, 0, 0, 0, 90, 360, 0.4f, 0.2f, {15, 15},
     10, 10, kSame, 0, {0.9f, 0.4f, 0.1f, 1}, {0.1f, 0.1f, 0.1f, 0},
     {0.9f, 0.9f, 0.9f, 0}, {0.2f, 0.2f, 0.2f, 0}},
    // Golden egg of the egg bonus.
    {200, kForever, 1.f / 0.4f, {0, -100}, 100, 60, 0, 0, 5, 10, 90, 180, 0.4f, 0.2f, {50, 70},
     10, 10, kSame, 0, {0.9f, 0.4f, 0.1f, 1}, {0.1f, 0.1f, 0.1f, 0},
     {0.9f, 0.9f, 0.9f, 0}, {0.2f, 0.2f, 0.2f, 0}},
    // Fire on a burning animal (its user sets the position spread to the animal's size).
    {60, kForever, 1.f / 0.6f, {0, 0}, 20, 10, 0, 1, 0, 1, 90, 360, 0.6f, 0.3f, {0, 0},
     30, 20, kSame, 0, {1, 0, 0, 1}, {0, 0, 0, 0.1f},
     {0.8f, 0.3f, 0.1f, 1}, {0, 0, 0, 0}},
    // Frost on a frozen animal.
    {60, kForever, 1.f / 0.6f, {0, 0}, 20, 10, 0, 0, 0, 0, 90, 360, 0.6f, 0.3f, {0, 0},
     30, 20, kSame, 0, {0, 0, 1, 1}, {0, 0, 0, 0.1f},
     {0.1f, 0.3f, 0.8f, 1}, {0, 0, 0, 0}},
}};
// clang-format on

const PresetValues& valuesOf(ParticlePresetId id) {
    return kPresets[static_cast<std::size_t>(id)];
}

} // namespace

int ParticlePreset::particleCountOf(ParticlePresetId id) {
    return valuesOf(id).particles;
}

bool ParticlePreset::initWithTotalParticles(int numberOfParticles) {
    if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles)) {
        return false;
    }
    const PresetValues& v = valuesOf(_id);
    setDuration(v.duration);
    setEmissionRate(static_cast<float>(numberOfParticles) * v.rateFactor);
    setGravity(v.gravity);
    setSpeed(v.speed);
    setSpeedVar(v.speedVar);
    setTangentialAccel(v.tangentialAccel);
    setTangentialAccelVar(v.tangentialAccelVar);
    setRadialAccel(v.radialAccel);
    setRadialAccelVar(v.radialAccelVar);
    setAngle(v.angle);
    setAngleVar(v.angleVar);
    setLife(v.life);
    setLifeVar(v.lifeVar);
    setPosVar(v.posVar);
    setStartSize(v.startSize);
    setStartSizeVar(v.startSizeVar);
    setEndSize(v.endSize);
    setEndSizeVar(v.endSizeVar);
    setStartColor(v.startColor);
    setStartColorVar(v.startColorVar);
    setEndColor(v.endColor);
    setEndColorVar(v.endColorVar);
    setBlendAdditive(true);
    return true;
}

void ParticlePreset::useTexture(const std::string& textureFile) {
    setTexture(plume::TextureCache::getInstance().addImage(textureFile));
    setPositionType(PositionType::FREE);
    setAutoRemoveOnFinish(true);
}
