// TransformActions.h -- actions that move, scale, rotate and jump a node.
//
// The "...By" moves and jumps stack: two of them running on one node (or a move plus the game's own
// setPosition calls) add up instead of fighting, because each applies only its own change since its
// previous step. The "...To" forms aim at an absolute value read when they start; RotateTo turns the
// short way round. Angles are degrees, clockwise, as for Node::setRotation.
//
//     MoveBy::create(duration, delta)            MoveTo::create(duration, destination)
//     RotateBy::create(duration, degrees)        RotateTo::create(duration, degrees)
//     JumpBy::create(duration, delta, height, jumps)
//     JumpTo::create(duration, destination, height, jumps)
//     ScaleTo::create(duration, scale)           ScaleTo::create(duration, scaleX, scaleY)
//     ScaleBy::create(duration, factor)          ScaleBy::create(duration, factorX, factorY)
//
// Each is a Tween of an effect (EffectAction); a "...To" is the Aimed form of its "...By".
#pragma once

#include "engine/core/actions/EffectAction.h"
#include "engine/core/base/Types.h"
#include "engine/core/scene/Node.h"

#include <optional>
#include <type_traits>

namespace plume {

// The node's position, moved by an offset from where a run started, shifted by whatever else moved
// the node since the previous step (another move, the game): what makes the "...By" moves stack.
class StackedPosition {
  public:
    void start(const Node& node) { _from = _previous = node.getPosition(); }
    void set(Node& node, Vec2 offset) {
        _from += node.getPosition() - _previous;
        const Vec2 next = _from + offset;
        node.setPosition(next);
        _previous = next;
    }
    Vec2 from() const { return _from; }

  private:
    Vec2 _from{};
    Vec2 _previous{};
};

// How high a hop of `height` is at progress t of `jumps` hops.
float hop(float height, unsigned jumps, float t);

// A "...By" effect aimed: made with the destination in place of the delta (and the By's other
// parameters), it works out the delta from where the node is when it starts (the By's wayTo).
// No reverse.
template <typename By> struct Aimed : By {
    static constexpr const char* kName = By::kAimedName;
    void start(Node& node) {
        const auto destination = this->delta;
        By::start(node);
        this->delta = By::wayTo(destination);
    }
    void reversed() const = delete;
};

// Moves by `delta`; with Hops, while hopping `jumps` times (0 counts as 1), each hop `height` points
// high (a parabola).
template <bool Hops> struct PathEffect {
    static constexpr const char* kName = Hops ? "JumpBy" : "MoveBy";
    static constexpr const char* kAimedName = Hops ? "JumpTo" : "MoveTo";
    using Forms =
        std::conditional_t<Hops, CreateForms<void(float duration, Vec2 delta, float height, unsigned jumps)>,
                           CreateForms<void(float duration, Vec2 delta)>>;
    Vec2 delta;
    float height = 0.f;
    unsigned jumps = 1;
    StackedPosition position{};
    void start(Node& node) { position.start(node); }
    void apply(Node& node, float t) {
        if constexpr (Hops) {
            position.set(node, {delta.x * t, delta.y * t + hop(height, jumps, t)});
        } else {
            position.set(node, delta * t);
        }
    }
    Vec2 wayTo(Vec2 destination) const { return destination - position.from(); }
    std::optional<PathEffect> reversed() const { return PathEffect{-delta, height, jumps}; }
};

using MoveBy = Tween<PathEffect<false>>;
using MoveTo = Tween<Aimed<PathEffect<false>>>;
using JumpBy = Tween<PathEffect<true>>;
using JumpTo = Tween<Aimed<PathEffect<true>>>;

// Turns by `delta` degrees from the rotation the node has when it starts.
struct RotateEffect {
    static constexpr const char* kName = "RotateBy";
    static constexpr const char* kAimedName = "RotateTo";
    using Forms = CreateForms<void(float duration, float deltaDegreesClockwise)>;
    float delta = 0.f;
    float from = 0.f;
    void start(Node& node) { from = node.getRotation(); }
    void apply(Node& node, float t) { node.setRotation(from + delta * t); }
    // The short way round.
    float wayTo(float destination) const;
    std::optional<RotateEffect> reversed() const { return RotateEffect{-delta}; }
};

using RotateBy = Tween<RotateEffect>;
using RotateTo = Tween<Aimed<RotateEffect>>;

// Scales to `scale` from the scale the node has when it starts. No reverse.
struct ScaleToEffect {
    static constexpr const char* kName = "ScaleTo";
    using Forms =
        CreateForms<void(float duration, float scale), void(float duration, float scaleX, float scaleY)>;
    ScaleToEffect() = default;
    explicit ScaleToEffect(float both) : scale{both, both} {}
    ScaleToEffect(float x, float y) : scale{x, y} {}
    void start(Node& node);
    void apply(Node& node, float t);

    Vec2 scale{1.f, 1.f};
    Vec2 from{1.f, 1.f};
    Vec2 change{};
};

// Multiplies the scale the node has when it starts by `scale`; a factor of zero has no reverse.
struct ScaleByEffect : ScaleToEffect {
    using ScaleToEffect::ScaleToEffect;
    void start(Node& node);
    std::optional<ScaleByEffect> reversed() const;
};

using ScaleTo = Tween<ScaleToEffect>;
using ScaleBy = Tween<ScaleByEffect>;

} // namespace plume
