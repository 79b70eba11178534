// TransformActions.h -- actions that move, scale, rotate and jump a node.
//
// The "...By" moves and jumps stack: two of them running on one node (or a move plus the game's own
// setPosition calls) add up instead of fighting, because each applies only its own change since its
// previous step. The "...To" forms aim at an absolute value read when they start; RotateTo turns the
// short way round. Angles are degrees, clockwise, as for Node::setRotation.
#pragma once

#include "engine/core/actions/ActionInterval.h"
#include "engine/core/base/Types.h"

namespace plume {

class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float duration, Vec2 delta);
    bool initWithDuration(float duration, Vec2 delta);

    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    MoveBy() = default;

    Vec2 _delta;
    Vec2 _start;
    Vec2 _previous;
};

class MoveTo : public MoveBy {
  public:
    static MoveTo* create(float duration, Vec2 destination);
    bool initWithDuration(float duration, Vec2 destination);

    MoveTo* clone() const override;
    // No reverse: logs and returns null.
    MoveTo* reverse() const override;
    void startWithTarget(Node* target) override;

  protected:
    MoveTo() = default;

  private:
    Vec2 _destination;
};

class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    ScaleTo* clone() const override;
    ScaleTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    ScaleTo() = default;

    float _startX = 1.f, _startY = 1.f;
    float _endX = 1.f, _endY = 1.f;
    float _deltaX = 0.f, _deltaY = 0.f;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);

    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

  protected:
    ScaleBy() = default;
};

class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float deltaDegreesClockwise);
    bool initWithDuration(float duration, float deltaDegreesClockwise);

    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    RotateBy() = default;

    float _delta = 0.f;
    float _start = 0.f;
};

class RotateTo : public RotateBy {
  public:
    static RotateTo* create(float duration, float degreesClockwise);
    bool initWithDuration(float duration, float degreesClockwise);

    RotateTo* clone() const override;
    // No reverse: logs and returns null.
    RotateTo* reverse() const override;
    void startWithTarget(Node* target) override;

  protected:
    RotateTo() = default;

  private:
    float _destination = 0.f;
};

// Moves by `delta` while hopping `jumps` times, each hop `height` points high (a parabola).
class JumpBy : public ActionInterval {
  public:
    static JumpBy* create(float duration, Vec2 delta, float height, unsigned jumps);
    bool initWithDuration(float duration, Vec2 delta, float height, unsigned jumps);

    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    JumpBy() = default;

    Vec2 _delta;
    float _height = 0.f;
    unsigned _jumps = 1;
    Vec2 _start;
    Vec2 _previous;
};

class JumpTo : public JumpBy {
  public:
    static JumpTo* create(float duration, Vec2 destination, float height, unsigned jumps);
    bool initWithDuration(float duration, Vec2 destination, float height, unsigned jumps);

    JumpTo* clone() const override;
    JumpTo* reverse() const override;
    void startWithTarget(Node* target) override;

  protected:
    JumpTo() = default;

  private:
    Vec2 _destination;
};

} // namespace plume
