// InstantActions.h -- actions that happen at once: call-backs, show, hide, place, remove-self.
//
// An instant action does its work on its first step and is then done. Inside a Sequence it happens
// on the frame at which the parts before it have finished.
//
// Call-backs may remove their own node or run new actions on it: the node stays alive until the
// frame's step of its actions returns, and actions started from a call-back first step on the next
// frame. Not here: waiting, which is DelayTime (ActionInterval).
#pragma once

#include "engine/core/actions/Action.h"
#include "engine/core/base/Types.h"

#include <concepts>
#include <functional>

namespace plume {

class ActionInstant : public FiniteTimeAction {
  public:
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

  protected:
    ActionInstant() = default;

  private:
    bool _done = false;
};

enum class VisibilityChange { SHOW, HIDE, TOGGLE };
void changeVisibility(Node* target, VisibilityChange change);

// Shows, hides or flips the node at once. The reverse of showing is hiding and back; of a flip, a flip.
template <VisibilityChange Change> class VisibilityAction : public ActionInstant {
  public:
    static VisibilityAction* create() { return createWith<VisibilityAction>(&VisibilityAction::init); }
    VisibilityAction* clone() const override { return create(); }
    ActionInstant* reverse() const override {
        constexpr VisibilityChange kOpposite = Change == VisibilityChange::SHOW   ? VisibilityChange::HIDE
                                               : Change == VisibilityChange::HIDE ? VisibilityChange::SHOW
                                                                                  : VisibilityChange::TOGGLE;
        return VisibilityAction<kOpposite>::create();
    }
    void update(float) override { changeVisibility(_target, Change); }

  protected:
    VisibilityAction() = default;

  private:
    bool init() { return true; }
};

using Show = VisibilityAction<VisibilityChange::SHOW>;
using Hide = VisibilityAction<VisibilityChange::HIDE>;
using ToggleVisibility = VisibilityAction<VisibilityChange::TOGGLE>;

// Sets the node's position.
class Place : public ActionInstant {
  public:
    static Place* create(Vec2 position);
    Place* clone() const override;
    Place* reverse() const override; // null: no reverse
    void update(float t) override;

  protected:
    Place() = default;

  private:
    bool initWithPosition(Vec2 position);
    Vec2 _position;
};

// Removes the node from its parent (by default with cleanup, which also stops this action).
class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override; // null: no reverse
    void update(float t) override;

  protected:
    RemoveSelf() = default;

  private:
    bool initWithCleanup(bool cleanup);
    bool _cleanup = true;
};

class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void()> callback);
    // Calls object->method() (a member of the object's class or of a base); the object is not
    // retained (it is usually the target or its parent).
    template <typename T, typename C>
    requires std::derived_from<T, C>
    static CallFunc* create(T* object, void (C::*method)()) {
        C* self = object;
        return create([self, method] { (self->*method)(); });
    }
    bool initWithFunction(std::function<void()> callback);

    CallFunc* clone() const override;
    CallFunc* reverse() const override; // a copy: a call-back is its own reverse
    void update(float t) override;

  protected:
    CallFunc() = default;

  private:
    std::function<void()> _callback;
};

// Like CallFunc, with the target node as argument.
class CallFuncN : public ActionInstant {
  public:
    static CallFuncN* create(std::function<void(Node*)> callback);
    template <typename T, typename C>
    requires std::derived_from<T, C>
    static CallFuncN* create(T* object, void (C::*method)(Node*)) {
        C* self = object;
        return create([self, method](Node* node) { (self->*method)(node); });
    }
    bool initWithFunction(std::function<void(Node*)> callback);

    CallFuncN* clone() const override;
    CallFuncN* reverse() const override; // a copy
    void update(float t) override;

  protected:
    CallFuncN() = default;

  private:
    std::function<void(Node*)> _callback;
};

} // namespace plume
