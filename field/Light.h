// Light.h -- the lightning cannon's beam: a band along the cannon's line that strikes once.
//
// On the field layer's next tick every animal (but the egg carrier) inside the band is caught; the
// beam then plays its animation, fades and asks to be removed. The band is the whole line through
// the origin, within one eighth of the window width of it, and only inside the window.
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/scene/Node.h"

class Light : public plume::Node {
  public:
    static Light* create(float x, float y, float rotation);

    void effectEndCallback() { _ended = true; }
    bool isInLightArea(const plume::Vec2& p) const;

    bool isEnded() const { return _ended; }
    bool isStrikePending() const { return _strikePending; }
    void clearStrikePending() { _strikePending = false; }

  protected:
    Light() = default;

  private:
    bool initWithBeam(float x, float y, float rotation);

    bool _strikePending = true;
    bool _ended = false;
    float _x = 0.f, _y = 0.f;
    float _rotation = 0.f;
    // The beam's line A*X + B*Y + C = 0.
    double _lineA = 0.0, _lineB = -1.0, _lineC = 0.0;
};
