// ParticlePresets.h -- the field's seven particle effects: bullet trails, net and cannon bursts, coin
// and egg sparkles, fire and frost.
//
// Each preset is a quad particle system whose values are fixed when it is set up with its particle
// count (the table in ParticlePresets.cpp). The user gives it a texture, places it and usually lets
// it remove itself when finished. create() gives null when the engine cannot set the system up.
#pragma once

#include "engine/core/particles/ParticleSystemQuad.h"

#include <string>

enum class ParticlePresetId { Bullet, Bijo, ChangeWeapon, Gold, Egg, Crazy, Slow };

class ParticlePreset : public plume::ParticleSystemQuad {
  public:
    // The usual placement in one call: texture by file, free position type, removed when finished.
    // A missing texture is logged by the cache and the particles are drawn as plain squares.
    void useTexture(const std::string& textureFile);

    // The pool size of a preset.
    static int particleCountOf(ParticlePresetId id);

  protected:
    explicit ParticlePreset(ParticlePresetId id) : _id(id) {}
    bool initWithTotalParticles(int numberOfParticles) override;

  private:
    ParticlePresetId _id;
};

template <ParticlePresetId Id> class ParticlePresetOf : public ParticlePreset {
  public:
    static ParticlePresetOf* create() {
        return plume::createWith<ParticlePresetOf>(&ParticlePresetOf::initPreset, particleCountOf(Id));
    }

  protected:
    ParticlePresetOf() : ParticlePreset(Id) {}

  private:
    bool initPreset(int numberOfParticles) { return initWithTotalParticles(numberOfParticles); }
};

using ParticleBullet = ParticlePresetOf<ParticlePresetId::Bullet>;
using ParticleBijo = ParticlePresetOf<ParticlePresetId::Bijo>;
using ParticleChangeWeapon = ParticlePresetOf<ParticlePresetId::ChangeWeapon>;
using ParticleGold = ParticlePresetOf<ParticlePresetId::Gold>;
using ParticleEgg = ParticlePresetOf<ParticlePresetId::Egg>;
using ParticleCrazy = ParticlePresetOf<ParticlePresetId::Crazy>;
using ParticleSlow = ParticlePresetOf<ParticlePresetId::Slow>;
