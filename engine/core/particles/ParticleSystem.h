// ParticleSystem.h -- a gravity-mode particle emitter with a fixed pool of particles.
//
// Each frame (update) live particles age and move, then new ones are emitted at `emissionRate` per
// second while fewer than `totalParticles` live. A particle starts at the emitter (plus a random
// offset within +-posVar) and moves at `speed` along `angle` (degrees counter-clockwise from +x),
// pulled by `gravity` and by radial (away from the emitter) and tangential (perpendicular to that)
// accelerations; over its `life` its size goes from start to end size, its spin from start to end
// spin, and its colour from start to end colour. Every "var" is a symmetric random spread
// (value + var * r, r in [-1, 1]); an end size of START_SIZE_EQUAL_TO_END_SIZE (-1) keeps the start
// size. A duration of DURATION_INFINITY (-1) emits until stopped; otherwise emission stops when the
// duration has passed, and with auto-remove the system leaves its parent once the last particle has
// died.
//
// Position types: FREE particles stay where they were emitted in the world when the emitter moves
// (trails); RELATIVE ones move with the emitter's parent but not with the emitter; GROUPED ones move
// with the emitter.
//
// The pool is allocated by initWithTotalParticles and never again while running: update and draw do
// not allocate. Randomness comes from the system's own generator; setRandomSeed makes a run
// repeatable. Presets derive from ParticleSystemQuad, override initWithTotalParticles(n), call the
// base and then set their values; like every class made by create(), they keep their constructor
// protected (engine/core/base/Ref.h).
//
// Does not: radius mode, emitter shapes other than a box, or sub-emitters.
#pragma once

#include "engine/core/assets/Value.h"
#include "engine/core/base/Ref.h"
#include "engine/core/base/Types.h"
#include "engine/core/render/Texture2D.h"
#include "engine/core/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plume {

class ParticleSystem : public Node {
  public:
    static constexpr float DURATION_INFINITY = -1.f;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.f;

    enum class PositionType : std::uint8_t { FREE, RELATIVE, GROUPED };

    struct Particle {
        Vec2 pos;      // offset from startPos (FREE/RELATIVE) or position in the emitter's space
        Vec2 startPos; // world (FREE) or parent space (RELATIVE) emitter position at birth
        Vec2 dir;      // velocity, points per second
        float radialAccel = 0.f;
        float tangentialAccel = 0.f;
        Color4F color;
        Color4F deltaColor; // per second
        float size = 0.f;
        float deltaSize = 0.f;
        float rotation = 0.f; // degrees clockwise
        float deltaRotation = 0.f;
        float timeToLive = 0.f;
    };

    ~ParticleSystem() override;

    // Makes the pool for `numberOfParticles` (at least 1) and resets every parameter to 0 (end
    // size: same as start; duration: forever; colours: white). Presets override and call the base.
    virtual bool initWithTotalParticles(int numberOfParticles);
    // A particle file (keys documented in ParticleSystemQuad.h); false (logged) when unusable.
    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(const ValueMap& dictionary, const std::string& textureDirectory);
    // Pools larger than this are refused (a damaged file must not take all memory).
    static constexpr int kMaxParticles = 10000;

    // Emission.
    int getTotalParticles() const { return _totalParticles; }
    // Resizes the pool (allocates; not for every frame). Live particles beyond the new size die.
    void setTotalParticles(int count);
    float getDuration() const { return _duration; }
    void setDuration(float seconds) { _duration = seconds; }
    float getEmissionRate() const { return _emissionRate; }
    void setEmissionRate(float perSecond) { _emissionRate = perSecond; }
    float getLife() const { return _life; }
    void setLife(float seconds) { _life = seconds; }
    float getLifeVar() const { return _lifeVar; }
    void setLifeVar(float seconds) { _lifeVar = seconds; }
    Vec2 getPosVar() const { return _posVar; }
    void setPosVar(Vec2 var) { _posVar = var; }
    // Where particles start, in the emitter's own space (normally (0, 0)).
    Vec2 getSourcePosition() const { return _sourcePosition; }
    void setSourcePosition(Vec2 p) { _sourcePosition = p; }

    // Gravity-mode motion.
    Vec2 getGravity() const { return _gravity; }
    void setGravity(Vec2 g) { _gravity = g; }
    float getSpeed() const { return _speed; }
    void setSpeed(float v) { _speed = v; }
    float getSpeedVar() const { return _speedVar; }
    void setSpeedVar(float v) { _speedVar = v; }
    float getTangentialAccel() const { return _tangentialAccel; }
    void setTangentialAccel(float v) { _tangentialAccel = v; }
    float getTangentialAccelVar() const { return _tangentialAccelVar; }
    void setTangentialAccelVar(float v) { _tangentialAccelVar = v; }
    float getRadialAccel() const { return _radialAccel; }
    void setRadialAccel(float v) { _radialAccel = v; }
    float getRadialAccelVar() const { return _radialAccelVar; }
    void setRadialAccelVar(float v) { _radialAccelVar = v; }
    float getAngle() const { return _angle; }
    void setAngle(float degrees) { _angle = degrees; }
    float getAngleVar() const { return _angleVar; }
    void setAngleVar(float degrees) { _angleVar = degrees; }

    // Look.
    float getStartSize() const { return _startSize; }
    void setStartSize(float v) { _startSize = v; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setStartSizeVar(float v) { _startSizeVar = v; }
    float getEndSize() const { return _endSize; }
    void setEndSize(float v) { _endSize = v; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setEndSizeVar(float v) { _endSizeVar = v; }
    float getStartSpin() const { return _startSpin; }
    void setStartSpin(float v) { _startSpin = v; }
    float getStartSpinVar() const { return _startSpinVar; }
    void setStartSpinVar(float v) { _startSpinVar = v; }
    float getEndSpin() const { return _endSpin; }
    void setEndSpin(float v) { _endSpin = v; }
    float getEndSpinVar() const { return _endSpinVar; }
    void setEndSpinVar(float v) { _endSpinVar = v; }
    const Color4F& getStartColor() const { return _startColor; }
    void setStartColor(const Color4F& c) { _startColor = c; }
    const Color4F& getStartColorVar() const { return _startColorVar; }
    void setStartColorVar(const Color4F& c) { _startColorVar = c; }
    const Color4F& getEndColor() const { return _endColor; }
    void setEndColor(const Color4F& c) { _endColor = c; }
    const Color4F& getEndColorVar() const { return _endColorVar; }
    void setEndColorVar(const Color4F& c) { _endColorVar = c; }
    void setBlendAdditive(bool additive) { _blend = additive ? BlendMode::Additive : BlendMode::Alpha; }
    bool isBlendAdditive() const { return _blend == BlendMode::Additive; }
    void setBlendMode(BlendMode mode) { _blend = mode; }
    BlendMode getBlendMode() const { return _blend; }
    // Null: particles are drawn as plain squares.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture.get(); }

    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }

    // Stops emitting; live particles finish their lives.
    void stopSystem();
    // Kills every particle and starts emitting from the beginning.
    void resetSystem();
    bool isActive() const { return _active; }
    bool isFull() const { return _particleCount >= _totalParticles; }
    int getParticleCount() const { return _particleCount; }
    float getElapsed() const { return static_cast<float>(_elapsed); }
    const Particle* getParticles() const { return _particles.data(); }

    void setRandomSeed(std::uint32_t seed) { _random = seed ? seed : 0x9E3779B9u; }

    void update(float dt) override;

  protected:
    ParticleSystem();

    // Spread in [-1, 1].
    float randomMinus1To1();
    void addParticle(const AffineTransform& nodeToWorld, Vec2 positionInParent);
    // The world scale of the emitter, used to size FREE / RELATIVE particles.
    static float uniformScaleOf(const AffineTransform& t);

    std::vector<Particle> _particles;
    int _particleCount = 0;
    int _totalParticles = 0;
    RefPtr<Texture2D> _texture;
    BlendMode _blend = BlendMode::Alpha;
    PositionType _positionType = PositionType::FREE;

  private:
    void resetParameters();
    bool loadDictionary(const ValueMap& dictionary, const std::string& textureDirectory,
                        const std::string& nameForLog);

    bool _active = true;
    bool _autoRemoveOnFinish = false;
    double _elapsed = 0.0;
    double _emitCounter = 0.0;
    std::uint32_t _random;

    float _duration = DURATION_INFINITY;
    float _emissionRate = 0.f;
    float _life = 0.f, _lifeVar = 0.f;
    Vec2 _posVar;
    Vec2 _sourcePosition;
    Vec2 _gravity;
    float _speed = 0.f, _speedVar = 0.f;
    float _tangentialAccel = 0.f, _tangentialAccelVar = 0.f;
    float _radialAccel = 0.f, _radialAccelVar = 0.f;
    float _angle = 0.f, _angleVar = 0.f;
    float _startSize = 0.f, _startSizeVar = 0.f;
    float _endSize = START_SIZE_EQUAL_TO_END_SIZE, _endSizeVar = 0.f;
    float _startSpin = 0.f, _startSpinVar = 0.f;
    float _endSpin = 0.f, _endSpinVar = 0.f;
    Color4F _startColor, _startColorVar{0.f, 0.f, 0.f, 0.f};
    Color4F _endColor, _endColorVar{0.f, 0.f, 0.f, 0.f};
};

} // namespace plume
