// KTExitableLayer.h -- the base of the overlay panels (pause, store, settings, achievements, ...).
//
// It claims the touches that its began handler accepts (all, unless a subclass says otherwise) so
// the screen below does not see them, and it closes with a shrinking animation. The opener is told
// at the start of closing, so its screen comes back while the overlay shrinks. The back key closes
// the overlay through onQuit() when it is the topmost panel, and never reaches the screen below.
// The opener is held (counted) from setExitCallback until the layer is cleaned up.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/scene/Layer.h"

namespace plume {
class Event;
class Touch;
} // namespace plume

// A member function of the opener, run when the overlay starts closing.
using KTExitFunction = void (plume::Ref::*)();

class KTExitableLayer : public plume::Layer {
  public:
    // Marks an overlay panel in the running scene.
    static constexpr int kOverlayTag = 1044752;

    static KTExitableLayer* create();
    bool init() override;

    virtual void onQuit();
    // Leaves the parent once the closing animation is over.
    virtual void quitCallback();
    virtual void setExitCallback(plume::Ref* target, KTExitFunction function);
    virtual bool onTouchBeganHandler(plume::Touch* touch, plume::Event* event);
    // Also lets go of the opener, so that a panel added under its own opener does not keep both alive.
    void cleanup() override;

    template <typename T> void setExitCallback(T* target, void (T::*function)()) {
        setExitCallback(static_cast<plume::Ref*>(target), static_cast<KTExitFunction>(function));
    }
    bool isQuitting() const { return quitting; }

  protected:
    KTExitableLayer() = default;

    // The opening: from nothing to `scale` in 0.5 s, overshooting a little as it arrives.
    void popIn(float scale = 1.f);
    // A close button's closing: the closing sound, then the closing itself, once (a second press or a
    // back key while the panel shrinks sounds nothing).
    void closeWithSound();

    // Set when closing starts; subclasses ignore their buttons while it is set.
    bool quitting = false;

  private:
    plume::RefPtr<plume::Ref> _exitTarget;
    KTExitFunction _exitFunction = nullptr;
};
