// EffectAction.h -- the one way to write an action: a small struct that says what the action does to
// its node (its effect); Tween<Effect> and Instant<Effect> make the action of it.
//
//     // Moves the node by `delta`.
//     struct Move {
//         static constexpr const char* kName = "MoveBy";               // for log lines
//         using Forms = CreateForms<void(float duration, Vec2 delta)>; // the action's create(...)s
//         Vec2 delta;                        // made of the create parameters after the duration
//         Vec2 from{};                       // what one run remembers
//         void start(Node& node);            // optional: reads the node when the action starts
//         void apply(Node& node, float t);   // sets the node for progress t in [0, 1]
//         std::optional<Move> reversed() const; // optional: the effect that undoes this one
//         void finish(Node& node);           // optional: runs when the action stops
//         float duration() const;            // optional: the effect knows its own duration
//         bool usable() const;               // optional: false (logged) makes create return null
//     };
//     using MoveBy = Tween<Move>;            // MoveBy::create(0.5f, {10.f, 0.f})
//
// A Tween lasts a duration, the first parameter of each of its forms unless the effect has
// duration() (Animate plays as long as its animation). An Instant happens at once: its forms have
// no duration and its effect's apply(Node&) is called once. The effect is built with braces from
// the parameters that follow the duration, so an aggregate needs no constructor.
//
// EffectAction writes create, clone, reverse and the stepping once for every effect:
// - each run starts from a fresh copy of the effect as made, so a clone or a reverse taken while
//   the action runs is the action as created;
// - reverse() makes the action of reversed()'s effect; it returns null where reversed() is empty
//   (the effect has logged why) or where the effect has no reversed() (it logs "<kName> has no
//   reverse"). It is of the action's own type unless the effect reverses into another one (FadeIn
//   into FadeOut): then it is the Tween's or Instant's base.
#pragma once

#include "engine/core/actions/ActionInstant.h"
#include "engine/core/actions/ActionInterval.h"
#include "engine/core/base/Log.h"

#include <type_traits>
#include <utility>

namespace plume {

class Node;

// The create functions of an action, as function types: one create per signature, with exactly
// these parameters, so `{x, y}` and literals convert as they would for a hand-written create.
template <typename... Signatures> struct CreateForms {};

template <typename Action, typename Signature> struct CreateForm;
template <typename Action, typename... Params> struct CreateForm<Action, void(Params...)> {
    static Action* create(Params... params) { return Action::make(params...); }
};

template <typename Action, typename Forms> struct CreatesFrom;
template <typename Action, typename... Signatures>
struct CreatesFrom<Action, CreateForms<Signatures...>> : CreateForm<Action, Signatures>... {
    using CreateForm<Action, Signatures>::create...;
};

// The effect an effect's reversed() gives; the effect itself where it has none.
template <typename Effect> struct ReversedEffect { using type = Effect; };
template <typename Effect>
requires requires(const Effect& effect) {
    effect.reversed();
}
struct ReversedEffect<Effect> {
    using type = typename decltype(std::declval<const Effect&>().reversed())::value_type;
};

// An effect that says how long it lasts; its forms have no duration.
template <typename Effect>
concept TimesItself = requires(const Effect& effect) {
    effect.duration();
};

template <typename Timing, typename Effect>
class EffectAction : public Timing, public CreatesFrom<EffectAction<Timing, Effect>, typename Effect::Forms> {
    static constexpr bool kTimed = std::is_same_v<Timing, ActionInterval>;
    using ReverseEffect = typename ReversedEffect<Effect>::type;
    using Reverse = std::conditional_t<std::is_same_v<ReverseEffect, Effect>, EffectAction, Timing>;

  public:
    EffectAction* clone() const override { return remake(_made); }

    Reverse* reverse() const override {
        if constexpr (requires(const Effect& effect) { effect.reversed(); }) {
            const auto effect = _made.reversed();
            return effect ? remake(*effect) : nullptr;
        } else {
            log("%s has no reverse", Effect::kName);
            return nullptr;
        }
    }

    void startWithTarget(Node* target) override {
        Timing::startWithTarget(target);
        _running = _made;
        if constexpr (requires(Effect & effect) { effect.start(*target); }) {
            _running.start(*target);
        }
    }

    void stop() override {
        if constexpr (requires(Effect & effect, Node & node) { effect.finish(node); }) {
            if (this->_target) {
                _running.finish(*this->_target);
            }
        }
        Timing::stop();
    }

    void update(float t) override {
        if (!this->_target) {
            return;
        }
        if constexpr (kTimed) {
            _running.apply(*this->_target, t);
        } else {
            _running.apply(*this->_target);
        }
    }

  protected:
    EffectAction() = default;

  private:
    template <typename, typename> friend struct CreateForm;
    template <typename, typename> friend class EffectAction;

    static constexpr bool kDurationGiven = kTimed && !TimesItself<Effect>;

    static EffectAction* make(float duration, auto... parameters) requires kDurationGiven {
        return createWith<EffectAction>(&EffectAction::init, duration, Effect{parameters...});
    }
    static EffectAction* make(auto... parameters) requires(!kDurationGiven) {
        return createWith<EffectAction>(&EffectAction::init, 0.f, Effect{parameters...});
    }

    template <typename Made> auto* remake(const Made& effect) const {
        if constexpr (EffectAction<Timing, Made>::kDurationGiven) {
            return EffectAction<Timing, Made>::make(this->_duration, effect);
        } else {
            return EffectAction<Timing, Made>::make(effect);
        }
    }

    bool init(float duration, const Effect& effect) {
        if constexpr (requires { effect.usable(); }) {
            if (!effect.usable()) {
                return false;
            }
        }
        _made = effect;
        if constexpr (TimesItself<Effect>) {
            return this->initWithDuration(effect.duration());
        } else if constexpr (kTimed) {
            return this->initWithDuration(duration);
        } else {
            return true;
        }
    }

    Effect _made{};
    Effect _running{};
};

template <typename Effect> using Tween = EffectAction<ActionInterval, Effect>;
template <typename Effect> using Instant = EffectAction<ActionInstant, Effect>;

} // namespace plume
