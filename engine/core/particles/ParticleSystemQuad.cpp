#include "engine/core/particles/ParticleSystemQuad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace plume {

namespace {

// Below this side (design points, about pixels at the design size) a particle is drawn as its whole
// square even when its picture has an outline. The outline leaves out a fifth of the square's pixels
// but costs four more triangles, and a rasteriser on the CPU (llvmpipe, SwiftShader) pays more for
// a triangle's set-up and binning than for the few pixels in a small particle's corners: outlining
// every particle of the heaviest field frame drew 9% fewer pixels and took a fifth longer there.
constexpr float kMinOutlinedSide = 48.f;

// A fan over an outline's corners, for up to eight of them.
constexpr std::array<std::uint16_t, 18> kFanIndices = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};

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
    static const Texture2D::VisibleOutline kWhole;
    const Texture2D::VisibleOutline& outline = texture ? texture->getVisibleOutline() : kWhole;
    std::array<DrawVertex, 8> fan;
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
        if (outline.count >= 3 && 2.f * half >= kMinOutlinedSide) {
            // Only the part of the square where the picture shows: the same picture, fewer pixels.
            for (std::size_t k = 0; k < outline.count; ++k) {
                const Vec2 uv = outline.corners[k];
                fan[k] = {center + ex * (2.f * uv.x - 1.f) + ey * (1.f - 2.f * uv.y), uv, color};
            }
            drawList.addTriangles(texture, _blend, std::span(fan.data(), outline.count),
                                  std::span(kFanIndices.data(), 3 * (outline.count - 2)));
            continue;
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
