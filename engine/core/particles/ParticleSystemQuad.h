// ParticleSystemQuad.h -- a ParticleSystem drawn as one textured, tinted square per particle.
//
// create(file) loads a particle file: a property-list dictionary with these keys (numbers may be
// <real>, <integer> or <string>; a missing key is 0 unless said otherwise):
//   maxParticles                      pool size (required, >= 1)
//   duration                          seconds of emission, -1 = forever
//   emissionRate                      particles per second (missing: maxParticles / particleLifespan)
//   particleLifespan, particleLifespanVariance          seconds
//   angle, angleVariance              degrees counter-clockwise from +x
//   speed, speedVariance              points per second
//   gravityx, gravityy                points per second squared
//   radialAcceleration, radialAccelVariance             (also radialAccelerationVariance)
//   tangentialAcceleration, tangentialAccelVariance     (also tangentialAccelerationVariance)
//   sourcePositionVariancex, sourcePositionVariancey    points
//   startParticleSize, startParticleSizeVariance        points
//   finishParticleSize, finishParticleSizeVariance      points; -1 = same as start
//   rotationStart, rotationStartVariance, rotationEnd, rotationEndVariance   degrees clockwise
//   startColorRed/Green/Blue/Alpha, startColorVarianceRed/Green/Blue/Alpha   0..1 (missing colour
//   finishColorRed/Green/Blue/Alpha, finishColorVarianceRed/Green/Blue/Alpha  parts of the start and
//                                                                             finish colours are 1)
//   blendAdditive                     bool: additive blending (missing: normal)
//   positionType                      0 free (default), 1 relative, 2 grouped
//   textureFileName                   the particle picture, next to the file or via the search paths
//   emitterType                       0 = gravity (the only mode; anything else is refused)
// A missing or malformed file, or a missing maxParticles, gives one log line naming the file and
// null. A texture that cannot be found is logged and the particles are drawn as plain squares.
#pragma once

#include "engine/core/particles/ParticleSystem.h"
#include "engine/core/render/DrawList.h"

#include <string>

namespace plume {

class ParticleSystemQuad : public ParticleSystem {
  public:
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);

    void draw(DrawList& drawList, const AffineTransform& nodeToWorld) override;

  protected:
    ParticleSystemQuad() = default;
};

} // namespace plume
