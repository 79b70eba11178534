/*
 * Turns a percentage into an outline cut from a sprite's picture and queues it as textured
 * triangles. The setters only store values, clamped where they have a range; shownOutline derives
 * the outline from them afresh for each draw, so they may be called in any order. draw then maps
 * each outline point to a place in the picture and to world space. The sprite is held as a source
 * of picture, colour and opacity and is not added as a child.
 */
#include "engine/core/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace plume {

namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

// Adding 127 before dividing rounds to the nearest value instead of down: 100 * 10 gives 1127 /
// 255 = 4, where plain division gives 3.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127u) / 255u);
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createWith<ProgressTimer>(&ProgressTimer::initWithSprite, sprite);
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite || !Node::init()) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

// Null is ignored, so a sprite once set can be exchanged but not taken away.
void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite) {
        _sprite = sprite;
        setContentSize(sprite->getContentSize());
    }
}

void ProgressTimer::setType(Type type) {
    _type = type;
}

void ProgressTimer::setPercentage(float percentage) {
    // std::clamp hands NaN back unchanged, because its comparisons fail, so NaN becomes 0 first.
    _percentage = std::clamp(std::isnan(percentage) ? 0.f : percentage, 0.f, 100.f);
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    _midpoint = {std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    _barChangeRate = {std::clamp(rate.x, 0.f, 1.f), std::clamp(rate.y, 0.f, 1.f)};
}

// Matters for RADIAL only; the BAR branch of shownOutline returns before reading it.
void ProgressTimer::setReverseDirection(bool reverse) {
    _reverse = reverse;
}

int ProgressTimer::shownOutline(Vec2 (&points)[8]) const {
    if (!_sprite || _percentage <= 0.f) {
        return 0;
    }
    const Rect r = _sprite->getQuadRect();
    const float p = _percentage / 100.f;
    if (_type == Type::BAR) {
        // Along an axis with change rate 1 the shown part grows with p, keeping the midpoint fixed.
        const float fx = 1.f - _barChangeRate.x * (1.f - p);
        const float fy = 1.f - _barChangeRate.y * (1.f - p);
        // With p = 0.25, rate 1, midpoint 0.5 and width 100, fx is 0.25 and x0 moves in by 100 *
        // 0.5 * 0.75 = 37.5, so the bar spans 37.5 to 62.5. With rate 0, fx is 1 and the full
        // width stays.
        const float x0 = r.getMinX() + r.size.width * _midpoint.x * (1.f - fx);
        const float y0 = r.getMinY() + r.size.height * _midpoint.y * (1.f - fy);
        const float x1 = x0 + r.size.width * fx;
        const float y1 = y0 + r.size.height * fy;
        points[0] = {x0, y0};
        points[1] = {x1, y0};
        points[2] = {x1, y1};
        points[3] = {x0, y1};
        return 4;
    }
    const Vec2 c{r.getMinX() + r.size.width * _midpoint.x, r.getMinY() + r.size.height * _midpoint.y};
    const float sign = _reverse ? -1.f : 1.f;
    // Angle of a point as the hand of a clock sees it: from 12 o'clock, in the sweep's direction.
    auto sweepAngle = [&](Vec2 q) {
        // Passing x before y measures the angle from the upward axis; the sign mirrors x for a
        // reversed sweep.
        float a = std::atan2(sign * (q.x - c.x), q.y - c.y);
        if (a < 0.f) {
            a += kTwoPi;
        }
        return a;
    };
    // Follows the hand from the midpoint to the nearest edge ahead of it. An axis along which the
    // hand barely moves is skipped, since it would mean dividing by almost zero.
    auto rayToEdge = [&](float angle) {
        const Vec2 d{sign * std::sin(angle), std::cos(angle)};
        float t = std::numeric_limits<float>::max();
        if (d.x > 1e-6f) {
            t = std::min(t, (r.getMaxX() - c.x) / d.x);
        } else if (d.x < -1e-6f) {
            t = std::min(t, (r.getMinX() - c.x) / d.x);
        }
        if (d.y > 1e-6f) {
            t = std::min(t, (r.getMaxY() - c.y) / d.y);
        } else if (d.y < -1e-6f) {
            t = std::min(t, (r.getMinY() - c.y) / d.y);
        }
        return c + d * std::max(t, 0.f);
    };

    const float end = p * kTwoPi;
    int n = 0;
    points[n++] = c;
    points[n++] = Vec2{c.x, r.getMaxY()};
    // The corners in the order the hand passes them.
    Vec2 corners[4] = {{r.getMaxX(), r.getMaxY()},
                       {r.getMaxX(), r.getMinY()},
                       {r.getMinX(), r.getMinY()},
                       {r.getMinX(), r.getMaxY()}};
    // A reversed hand meets the left corners first; the fan needs its points in sweep order.
    if (_reverse) {
        std::swap(corners[0], corners[3]);
        std::swap(corners[1], corners[2]);
    }
    for (const Vec2& corner : corners) {
        const float a = sweepAngle(corner);
        // On a square with a central midpoint and p = 0.5, the corners at 45 and 135 degrees pass
        // and those at 225 and 315 do not.
        if (a > 0.f && a < end) {
            points[n++] = corner;
        }
    }
    // A full turn ends exactly on its starting point, free of rounding in the sine.
    points[n++] = p >= 1.f ? Vec2{c.x, r.getMaxY()} : rayToEdge(end);
    return n;
}

void ProgressTimer::draw(DrawList& drawList, const AffineTransform& nodeToWorld) {
    if (!_sprite || !_sprite->getTexture() || getDisplayedOpacity() == 0) {
        return;
    }
    Vec2 points[8];
    const int n = shownOutline(points);
    if (n < 3) {
        return;
    }
    const Rect r = _sprite->getQuadRect();
    if (r.size.width <= 0.f || r.size.height <= 0.f) {
        return;
    }
    const Color3B own = getDisplayedColor();
    const Color3B pic = _sprite->getColor();
    const Color4B color(multiply(own.r, pic.r), multiply(own.g, pic.g), multiply(own.b, pic.b),
                        multiply(getDisplayedOpacity(), _sprite->getOpacity()));
    DrawVertex vertices[8];
    for (int i = 0; i < n; ++i) {
        const float s = (points[i].x - r.getMinX()) / r.size.width;
        const float t = (points[i].y - r.getMinY()) / r.size.height;
        vertices[i] = {nodeToWorld.apply(points[i]), _sprite->uvAt(s, t), color};
    }
    // Room for a fan of 8 points: 6 triangles of 3 indices.
    std::uint16_t indices[18];
    int count = 0;
    if (_type == Type::BAR) {
        const std::uint16_t quad[6] = {0, 1, 2, 0, 2, 3};
        std::copy(std::begin(quad), std::end(quad), indices);
        count = 6;
    } else {
        for (int i = 1; i + 1 < n; ++i) {
            indices[count++] = 0;
            indices[count++] = static_cast<std::uint16_t>(i);
            indices[count++] = static_cast<std::uint16_t>(i + 1);
        }
    }
    drawList.addTriangles(_sprite->getTexture(), _sprite->getBlendMode(),
                          std::span<const DrawVertex>(vertices, static_cast<std::size_t>(n)),
                          std::span<const std::uint16_t>(indices, static_cast<std::size_t>(count)));
}

} // namespace plume
