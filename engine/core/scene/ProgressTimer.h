// ProgressTimer.h -- shows part of a sprite's picture: a filling bar or a clock-like sweep.
//
// BAR: the visible part is a rectangle that grows from `midpoint` (fractions of the picture, (0,
// 0.5) = from the left edge) along the axes whose `barChangeRate` is 1; an axis with rate 0 is
// always shown whole. RADIAL: a sweep around `midpoint` starting at 12 o'clock and going clockwise
// (anticlockwise with reverse direction) through percentage / 100 of a full turn, drawn as
// triangles. The picture comes from the sprite (frame, rotation, flips), the colour and opacity
// from this node. Percentage is clamped to 0..100. Drawing never allocates.
#pragma once

#include "engine/core/actions/ProgressActions.h"
#include "engine/core/base/Ref.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/scene/Node.h"
#include "engine/core/scene/Sprite.h"

#include <cstdint>

namespace plume {

// ProgressTo / ProgressFromTo drive it through ProgressTarget.
class ProgressTimer : public Node, public ProgressTarget {
  public:
    enum class Type : std::uint8_t { RADIAL, BAR };

    // Null when `sprite` is null.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setType(Type type);
    Type getType() const { return _type; }
    void setPercentage(float percentage) override;
    float getPercentage() const override { return _percentage; }
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return _midpoint; }
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return _barChangeRate; }
    void setReverseDirection(bool reverse);
    bool isReverseDirection() const { return _reverse; }
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite.get(); }

    void draw(DrawList& drawList, const AffineTransform& nodeToWorld) override;

    // The outline of the shown part in the node's space, in drawing order (a fan from the first point
    // for RADIAL, the corners bottom-left, bottom-right, top-right, top-left for BAR); tests and
    // hit-testing read it. Up to 8 points.
    int shownOutline(Vec2 (&points)[8]) const;

  protected:
    ProgressTimer() = default;

  private:
    RefPtr<Sprite> _sprite;
    Type _type = Type::RADIAL;
    float _percentage = 0.f;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1.f, 1.f};
    bool _reverse = false;
};

} // namespace plume
