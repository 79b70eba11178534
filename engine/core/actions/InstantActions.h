// InstantActions.h -- actions that happen at once: call-backs, show, hide, place, remove-self.
//
// An instant action does its work on its first step and is then done (ActionInstant). Inside a
// Sequence it happens on the frame at which the parts before it have finished. Each is an Instant of
// an effect (EffectAction), but for the call-backs, which also take an object and its method.
//
// Call-backs may remove their own node or run new actions on it: the node stays alive until the
// frame's step of its actions returns, and actions started from a call-back first step on the next
// frame. Not here: waiting, which is DelayTime (ActionInterval).
#pragma once

#include "engine/core/actions/ActionInstant.h"
#include "engine/core/actions/EffectAction.h"
#include "engine/core/base/Types.h"

#include <concepts>
#include <functional>
#include <optional>

namespace plume {

enum class VisibilityChange { SHOW, HIDE, TOGGLE };
void changeVisibility(Node& node, VisibilityChange change);

// Shows, hides or flips the node. The reverse of showing is hiding and back; of a flip, a flip.
template <VisibilityChange Change> struct VisibilityEffect {
    static constexpr VisibilityChange kOpposite = Change == VisibilityChange::SHOW ? VisibilityChange::HIDE
                                                  : Change == VisibilityChange::HIDE
                                                      ? VisibilityChange::SHOW
                                                      : VisibilityChange::TOGGLE;
    using Forms = CreateForms<void()>;
    void apply(Node& node) const { changeVisibility(node, Change); }
    std::optional<VisibilityEffect<kOpposite>> reversed() const { return VisibilityEffect<kOpposite>{}; }
};

using Show = Instant<VisibilityEffect<VisibilityChange::SHOW>>;
using Hide = Instant<VisibilityEffect<VisibilityChange::HIDE>>;
using ToggleVisibility = Instant<VisibilityEffect<VisibilityChange::TOGGLE>>;

// Place::create(position) sets the node's position. No reverse.
struct PlaceEffect {
    static constexpr const char* kName = "Place";
    using Forms = CreateForms<void(Vec2 position)>;
    Vec2 position;
    void apply(Node& node) const;
};

using Place = Instant<PlaceEffect>;

// RemoveSelf::create(cleanup = true) removes the node from its parent (with cleanup, which also
// stops this action). No reverse.
struct RemoveSelfEffect {
    static constexpr const char* kName = "RemoveSelf";
    using Forms = CreateForms<void(), void(bool cleanup)>;
    bool cleanup = true;
    void apply(Node& node) const;
};

using RemoveSelf = Instant<RemoveSelfEffect>;

// Calls a function: CallFunc with no arguments, CallFuncN with the target node. The reverse is a
// copy: a call-back is its own reverse.
template <typename Signature> class CallbackAction;
template <typename... Args> class CallbackAction<void(Args...)> : public ActionInstant {
  public:
    static CallbackAction* create(std::function<void(Args...)> callback) {
        return createWith<CallbackAction>(&CallbackAction::initWithFunction, std::move(callback));
    }
    // Calls object->method(...) (a member of the object's class or of a base); the object is not
    // retained (it is usually the target or its parent).
    template <typename T, typename C>
    requires std::derived_from<T, C>
    static CallbackAction* create(T* object, void (C::*method)(Args...)) {
        C* self = object;
        return create([self, method](Args... args) { (self->*method)(args...); });
    }
    bool initWithFunction(std::function<void(Args...)> callback) {
        _callback = std::move(callback);
        return true;
    }

    CallbackAction* clone() const override { return create(_callback); }
    CallbackAction* reverse() const override { return create(_callback); }
    void update(float) override {
        if (!_callback) {
            return;
        }
        if constexpr (sizeof...(Args) == 0) {
            _callback();
        } else {
            _callback(_target);
        }
    }

  protected:
    CallbackAction() = default;

  private:
    std::function<void(Args...)> _callback;
};

using CallFunc = CallbackAction<void()>;
using CallFuncN = CallbackAction<void(Node*)>;

} // namespace plume
