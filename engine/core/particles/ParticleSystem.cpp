/*
 * Simulates particles in a packed array: the first _particleCount entries are alive and the rest
 * are spare slots. initWithTotalParticles() sizes the pool and clears the parameters;
 * loadDictionary() calls it first and then fills the parameters from a dictionary. update() ages
 * and moves the live entries, emits new ones through addParticle(), and then checks the duration
 * and the auto-removal. The random spreads all draw from the single _random state, so the order of
 * the draws is part of what a seed repeats.
 */
#include "engine/core/particles/ParticleSystem.h"

#include "engine/core/assets/FileUtils.h"
#include "engine/core/assets/TextureCache.h"
#include "engine/core/base/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plume {

namespace {

std::uint32_t g_seedCounter = 0;

// A different but repeatable stream per system, in order of creation.
std::uint32_t nextDefaultSeed() {
    // The multiplications by odd numbers and the shifts are reversible in 32 bits, so different
    // counter values give different results. Only a counter that has wrapped to 0 yields 0, which
    // is replaced because randomMinus1To1() could never leave that state.
    std::uint32_t x = ++g_seedCounter * 0x9E3779B9u;
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    return x ? x : 0x9E3779B9u;
}

float clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

// Emission is counted in whole particles; this absorbs the rounding of float frame steps.
constexpr double kEmitEpsilon = 1e-6;

} // namespace

ParticleSystem::ParticleSystem() : _random(nextDefaultSeed()) {}

ParticleSystem::~ParticleSystem() = default;

// Leaves the texture, the auto-remove flag and the random state alone; only the emitter's
// parameters go back to their defaults.
void ParticleSystem::resetParameters() {
    _duration = DURATION_INFINITY;
    _emissionRate = 0.f;
    _life = _lifeVar = 0.f;
    _posVar = {};
    _sourcePosition = {};
    _gravity = {};
    _speed = _speedVar = 0.f;
    _tangentialAccel = _tangentialAccelVar = 0.f;
    _radialAccel = _radialAccelVar = 0.f;
    _angle = _angleVar = 0.f;
    _startSize = _startSizeVar = 0.f;
    _endSize = START_SIZE_EQUAL_TO_END_SIZE;
    _endSizeVar = 0.f;
    _startSpin = _startSpinVar = 0.f;
    _endSpin = _endSpinVar = 0.f;
    _startColor = {};
    _startColorVar = {0.f, 0.f, 0.f, 0.f};
    _endColor = {};
    _endColorVar = {0.f, 0.f, 0.f, 0.f};
    _blend = BlendMode::Alpha;
    _positionType = PositionType::FREE;
}

// The size is checked before anything changes. The emission rate is 0 afterwards, so nothing is
// emitted until a caller, preset or dictionary sets one.
bool ParticleSystem::initWithTotalParticles(int numberOfParticles) {
    if (numberOfParticles < 1 || numberOfParticles > kMaxParticles) {
        log("ParticleSystem: %d particles is not a usable pool size", numberOfParticles);
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    resetParameters();
    _totalParticles = numberOfParticles;
    _particles.assign(static_cast<std::size_t>(numberOfParticles), Particle{});
    _particleCount = 0;
    _active = true;
    _elapsed = 0.0;
    _emitCounter = 0.0;
    scheduleUpdate();
    return true;
}

// Clamps where initWithTotalParticles() refuses: 0 becomes 1 and 20000 becomes 10000. Growing can
// move the array, so a pointer taken earlier from getParticles() must be fetched again.
void ParticleSystem::setTotalParticles(int count) {
    count = std::clamp(count, 1, kMaxParticles);
    _totalParticles = count;
    _particles.resize(static_cast<std::size_t>(count));
    _particleCount = std::min(_particleCount, count);
}

void ParticleSystem::setTexture(Texture2D* texture) {
    _texture = texture;
}

// Clearing the counter drops any fraction of a particle still owed. The elapsed time stays
// readable, and resetSystem() starts emission again.
void ParticleSystem::stopSystem() {
    _active = false;
    _emitCounter = 0.0;
}

// Setting the count to 0 is enough to kill the particles, since addParticle() overwrites the old
// slots. The random state carries on, so the new run differs unless it is seeded again.
void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0.0;
    _emitCounter = 0.0;
    _particleCount = 0;
}

// One xorshift step, then the top 24 bits, which a float holds exactly, are scaled to [-1, 1). For
// example, 8388608 * 2 / 16777216 - 1 = 0; the largest value, 16777215, lands just below 1.
float ParticleSystem::randomMinus1To1() {
    std::uint32_t x = _random;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    _random = x;
    return static_cast<float>(x >> 8) * (2.f / 16777216.f) - 1.f;
}

// The square root of the area scale: factors 2 and 3 on the axes give sqrt(6), about 2.45.
// Rotation does not change it, and fabs keeps a mirrored node, whose determinant is negative, from
// giving NaN.
float ParticleSystem::uniformScaleOf(const AffineTransform& t) {
    return std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
}

// The caller must make sure there is room (_particleCount below the pool size). The slot may hold
// a dead particle's data, so each field has to be set here.
void ParticleSystem::addParticle(const AffineTransform& nodeToWorld, Vec2 positionInParent) {
    Particle& p = _particles[static_cast<std::size_t>(_particleCount++)];
    p.timeToLive = std::max(_life + _lifeVar * randomMinus1To1(), 0.f);
    // Only the divisor for the per-second changes below; it keeps a life of 0 from dividing by
    // zero. Such a particle dies in the next update.
    const float life = std::max(p.timeToLive, 1e-6f);

    p.pos.x = _sourcePosition.x + _posVar.x * randomMinus1To1();
    p.pos.y = _sourcePosition.y + _posVar.y * randomMinus1To1();
    switch (_positionType) {
    case PositionType::FREE:
        p.startPos = nodeToWorld.apply(Vec2{});
        // startPos is in world units here, so the offset must be scaled to match. Only the scale
        // is applied to it, not the emitter's rotation.
        p.pos *= uniformScaleOf(nodeToWorld);
        break;
    case PositionType::RELATIVE:
        p.startPos = positionInParent;
        break;
    case PositionType::GROUPED:
        // With no birth position, pos alone places the particle in the emitter's space, so it
        // follows the emitter.
        p.startPos = {};
        break;
    }

    // Braces evaluate their items left to right, so the draws come in the order r, g, b, a. A
    // channel draws even when its variance is 0, so changing a variance does not shift later
    // draws.
    const Color4F start{clamp01(_startColor.r + _startColorVar.r * randomMinus1To1()),
                        clamp01(_startColor.g + _startColorVar.g * randomMinus1To1()),
                        clamp01(_startColor.b + _startColorVar.b * randomMinus1To1()),
                        clamp01(_startColor.a + _startColorVar.a * randomMinus1To1())};
    const Color4F end{clamp01(_endColor.r + _endColorVar.r * randomMinus1To1()),
                      clamp01(_endColor.g + _endColorVar.g * randomMinus1To1()),
                      clamp01(_endColor.b + _endColorVar.b * randomMinus1To1()),
                      clamp01(_endColor.a + _endColorVar.a * randomMinus1To1())};
    p.color = start;
    // Change per second between the clamped ends: alpha from 1 to 0 over a life of 2 gives -0.5.
    p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};

    p.size = std::max(_startSize + _startSizeVar * randomMinus1To1(), 0.f);
    // An exact match with the marker -1; the end variance is then ignored and no number is drawn.
    // Other negative end sizes are clamped to 0.
    if (_endSize == START_SIZE_EQUAL_TO_END_SIZE) {
        p.deltaSize = 0.f;
    } else {
        const float endSize = std::max(_endSize + _endSizeVar * randomMinus1To1(), 0.f);
        p.deltaSize = (endSize - p.size) / life;
    }

    p.rotation = _startSpin + _startSpinVar * randomMinus1To1();
    const float endSpin = _endSpin + _endSpinVar * randomMinus1To1();
    p.deltaRotation = (endSpin - p.rotation) / life;

    // Degrees to radians: 90 becomes pi / 2, so the particle starts straight up, along +y.
    const float angle = (_angle + _angleVar * randomMinus1To1()) * std::numbers::pi_v<float> / 180.f;
    const float speed = _speed + _speedVar * randomMinus1To1();
    p.dir = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.radialAccel = _radialAccel + _radialAccelVar * randomMinus1To1();
    p.tangentialAccel = _tangentialAccel + _tangentialAccelVar * randomMinus1To1();
}

// A step of zero or less does nothing at all, not even the auto-removal check. Emission comes
// after the ageing loop, so a new particle keeps its full life until the next update.
void ParticleSystem::update(float dt) {
    if (dt <= 0.f) {
        return;
    }
    // Age and move the live particles; a dead one is replaced by the last, so the pool stays packed.
    for (int i = 0; i < _particleCount;) {
        Particle& p = _particles[static_cast<std::size_t>(i)];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) {
            // With 3 live and slot 0 dead, slot 2 is copied to slot 0 and the count becomes 2. i
            // stays put because the particle moved in has not been aged yet. The order of the
            // particles is not kept.
            p = _particles[static_cast<std::size_t>(_particleCount - 1)];
            --_particleCount;
            continue;
        }
        // Measured from the particle's own birth origin, since pos is an offset. The tangent is
        // the radial direction turned 90 degrees counter-clockwise: (1, 0) gives (0, 1).
        const Vec2 radial = p.pos.normalized();
        const Vec2 tangential{-radial.y, radial.x};
        const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + _gravity;
        // Velocity changes first and the position uses the new value: from rest, gravity -100 and
        // dt 0.1 give a velocity of -10 and a move of -1.
        p.dir += accel * dt;
        p.pos += p.dir * dt;
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(p.size + p.deltaSize * dt, 0.f);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    if (_active) {
        if (_emissionRate > 0.f && _particleCount < _totalParticles) {
            // Fractions carry over between frames: a rate of 30 at 60 frames per second adds 0.5,
            // so one particle appears every second update.
            _emitCounter += static_cast<double>(dt) * static_cast<double>(_emissionRate);
            if (_emitCounter + kEmitEpsilon >= 1.0) {
                // Worked out only when something is emitted, and once per update, so this frame's
                // particles share one emitter position.
                const AffineTransform nodeToWorld = getNodeToWorldTransform();
                const Vec2 inParent = getPosition() - getAnchorPointInPoints();
                // The epsilon matters for steps such as 0.01f at a rate of 100, which adds
                // slightly less than 1; the particle still comes out on time and the counter ends
                // just below zero.
                while (_particleCount < _totalParticles && _emitCounter + kEmitEpsilon >= 1.0) {
                    addParticle(nodeToWorld, inParent);
                    _emitCounter -= 1.0;
                }
            }
            if (_particleCount >= _totalParticles) {
                // A full pool drops what it could not emit instead of bursting when room appears.
                _emitCounter = std::min(_emitCounter, 1.0);
            }
        }
        _elapsed += static_cast<double>(dt);
        // Checked after emitting, so a duration of 0 still emits during one update. Any negative
        // duration runs on without end.
        if (_duration >= 0.f && _elapsed + kEmitEpsilon >= static_cast<double>(_duration)) {
            stopSystem();
        }
    }

    // Also reached after a manual stopSystem(). Requiring a parent leaves a detached system alone
    // and keeps the removal from running twice.
    if (!_active && _particleCount == 0 && _autoRemoveOnFinish && getParent()) {
        // Stay alive until the end of the frame: the scheduler is still inside this call.
        retain();
        autorelease();
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

// The file's own directory is passed on so that its texture can be found beside it.
bool ParticleSystem::initWithFile(const std::string& plistFile) {
    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(plistFile)) {
        log("ParticleSystem: particle file not found '%s'", plistFile.c_str());
        return false;
    }
    const ValueMap dictionary = files.getValueMapFromFile(plistFile);
    if (dictionary.empty()) {
        return false; // FileUtils has logged why
    }
    return loadDictionary(dictionary, FileUtils::directoryOf(plistFile), plistFile);
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, const std::string& textureDirectory) {
    return loadDictionary(dictionary, textureDirectory, "particle dictionary");
}

bool ParticleSystem::loadDictionary(const ValueMap& d, const std::string& textureDirectory,
                                    const std::string& nameForLog) {
    // A text such as "nan" or "inf" reads as a number; one would spread through every particle.
    auto number = [&](const char* key, float fallback = 0.f) {
        // An absent key takes the fallback silently; a present but non-finite value takes it with
        // a log line.
        const Value& v = valueForKey(d, key);
        if (v.isNull()) {
            return fallback;
        }
        const float f = v.asFloat();
        if (!std::isfinite(f)) {
            log("ParticleSystem: '%s' has no usable number for %s; its default is used", nameForLog.c_str(),
                key);
            return fallback;
        }
        return f;
    };
    // The first key wins whenever it is present, even if its value turns out to be unusable.
    auto numberEither = [&](const char* key, const char* otherKey) {
        return valueForKey(d, key).isNull() ? number(otherKey) : number(key);
    };
    auto colour = [&](const char* prefix, float fallback) {
        const std::string p(prefix);
        return Color4F{number((p + "Red").c_str(), fallback), number((p + "Green").c_str(), fallback),
                       number((p + "Blue").c_str(), fallback), number((p + "Alpha").c_str(), fallback)};
    };

    // This and the pool size are checked before initWithTotalParticles(), so a rejected dictionary
    // changes nothing in the system.
    const Value& emitterType = valueForKey(d, "emitterType");
    if (!emitterType.isNull() && emitterType.asInt() != 0) {
        log("ParticleSystem: '%s' asks for emitter type %d; only gravity (0) is supported",
            nameForLog.c_str(), emitterType.asInt());
        return false;
    }
    const Value& maxParticles = valueForKey(d, "maxParticles");
    const int total = maxParticles.asInt();
    if (maxParticles.isNull() || total < 1 || total > kMaxParticles) {
        log("ParticleSystem: '%s' needs maxParticles between 1 and %d", nameForLog.c_str(), kMaxParticles);
        return false;
    }
    // Must come before the assignments below, because it resets the parameters they set. The call
    // is virtual, so a preset's override runs here and the dictionary then replaces its values.
    if (!initWithTotalParticles(total)) {
        return false;
    }
    _duration = number("duration", DURATION_INFINITY);
    _life = number("particleLifespan");
    _lifeVar = number("particleLifespanVariance");
    // The default rate fills the pool once per lifetime: 100 particles living 2 seconds give 50
    // per second. Without a positive life, the pool size itself is the rate, which avoids dividing
    // by zero.
    const float everyLife = _life > 0.f ? static_cast<float>(total) / _life : static_cast<float>(total);
    _emissionRate = number("emissionRate", everyLife);
    _angle = number("angle");
    _angleVar = number("angleVariance");
    _speed = number("speed");
    _speedVar = number("speedVariance");
    _gravity = {number("gravityx"), number("gravityy")};
    _radialAccel = number("radialAcceleration");
    _radialAccelVar = numberEither("radialAccelVariance", "radialAccelerationVariance");
    _tangentialAccel = number("tangentialAcceleration");
    _tangentialAccelVar = numberEither("tangentialAccelVariance", "tangentialAccelerationVariance");
    _posVar = {number("sourcePositionVariancex"), number("sourcePositionVariancey")};
    _startSize = number("startParticleSize");
    _startSizeVar = number("startParticleSizeVariance");
    _endSize = number("finishParticleSize", START_SIZE_EQUAL_TO_END_SIZE);
    _endSizeVar = number("finishParticleSizeVariance");
    _startSpin = number("rotationStart");
    _startSpinVar = number("rotationStartVariance");
    // Needs _startSpin to be read already. The fallback is the start value without its variance,
    // so a particle born at 120 from 90 +- 30 turns back towards 90.
    _endSpin = number("rotationEnd", _startSpin);
    _endSpinVar = number("rotationEndVariance");
    _startColor = colour("startColor", 1.f);
    _startColorVar = colour("startColorVariance", 0.f);
    _endColor = colour("finishColor", 1.f);
    _endColorVar = colour("finishColorVariance", 0.f);
    setBlendAdditive(valueForKey(d, "blendAdditive").asBool());
    // Numbers other than 1 and 2 mean FREE.
    switch (valueForKey(d, "positionType").asInt()) {
    case 1:
        _positionType = PositionType::RELATIVE;
        break;
    case 2:
        _positionType = PositionType::GROUPED;
        break;
    default:
        _positionType = PositionType::FREE;
        break;
    }

    const std::string textureName = valueForKey(d, "textureFileName").asString();
    if (!textureName.empty()) {
        FileUtils& files = FileUtils::getInstance();
        std::string path = textureName;
        // The directory and name are joined as they are, so the directory must end with its
        // separator: "fx/" and "a.png" give "fx/a.png". If nothing is there, the plain name is
        // tried.
        if (!FileUtils::isAbsolutePath(textureName) && files.isFileExist(textureDirectory + textureName)) {
            path = textureDirectory + textureName;
        }
        // A missing texture does not fail the load; the method still returns true.
        if (files.isFileExist(path)) {
            setTexture(TextureCache::getInstance().addImage(path)); // a broken image is logged there
        } else {
            log("ParticleSystem: texture '%s' of '%s' not found; particles are drawn as squares",
                textureName.c_str(), nameForLog.c_str());
        }
    }
    return true;
}

} // namespace plume
