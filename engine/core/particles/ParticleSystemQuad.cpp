#include "engine/core/particles/ParticleSystemQuad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plume {

namespace {

std::uint8_t channel(float v, float opacity) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * opacity * 255.f));
}

} // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return createWith<ParticleSystemQuad>(&ParticleSystemQuad::initWithFile, plistFile);
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    return createWith<ParticleSystemQuad>(&ParticleSystemQuad::initWithTotalParticles, numberOfParticles);
}

void ParticleSystemQuad::draw(DrawList& drawList, const AffineTransform& nodeToWorld) {
    if (_particleCount == 0 || getDisplayedOpacity() == 0) {
        return;
    }
    const float scale = uniformScaleOf(nodeToWorld);
    const float opacity = static_cast<float>(getDisplayedOpacity()) / 255.f;
    AffineTransform parentToWorld;
    if (_positionType == PositionType::RELATIVE) {
        parentToWorld = nodeToWorld * getParentToNodeTransform();
    }
    const Texture2D* texture = _texture.get();
    for (int i = 0; i < _particleCount; ++i) {
        const Particle& p = _particles[static_cast<std::size_t>(i)];
        Vec2 center;
        switch (_positionType) {
        case PositionType::FREE:
            center = p.startPos + p.pos;
            break;
        case PositionType::RELATIVE:
            center = parentToWorld.apply(p.startPos + p.pos);
            break;
        case PositionType::GROUPED:
            center = nodeToWorld.apply(p.pos);
            break;
        }
        const float half = p.size * 0.5f * scale;
        if (half <= 0.f) {
            continue;
        }
        const Color4B color{channel(p.color.r, 1.f), channel(p.color.g, 1.f), channel(p.color.b, 1.f),
                            channel(p.color.a, opacity)};
        // Spin is clockwise, like node rotation.
        Vec2 ex{half, 0.f};
        Vec2 ey{0.f, half};
        if (p.rotation != 0.f) {
            const float r = -p.rotation * std::numbers::pi_v<float> / 180.f;
            const float c = std::cos(r);
            const float s = std::sin(r);
            ex = {half * c, half * s};
            ey = {-half * s, half * c};
        }
        DrawVertex corners[4] = {
            {center - ex - ey, {0.f, 1.f}, color},
            {center + ex - ey, {1.f, 1.f}, color},
            {center + ex + ey, {1.f, 0.f}, color},
            {center - ex + ey, {0.f, 0.f}, color},
        };
        drawList.addQuad(texture, _blend, corners);
    }
}

} // namespace plume
