/*
 * Advances the game one frame per mainLoop call and moves scenes on and off the stage. A
 * replacement waits in _nextScene until applyPendingScene promotes it at the start of an animating
 * frame, so it does not happen in the middle of timers, actions or drawing. The flags set by
 * pause, stopAnimation and end are read by mainLoop, and each cuts off a different share of its
 * work. Size queries and settings pass through to the retained view.
 */
#include "engine/core/app/Director.h"

#include "engine/core/app/ActionManager.h"
#include "engine/core/app/Scheduler.h"
#include "engine/core/base/Log.h"
#include "engine/core/base/MainThreadQueue.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/scene/Scene.h"

namespace plume {

Director* Director::getInstance() {
    // Never destroyed: nodes released by static destructors at exit still reach the scheduler.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : _scheduler(new Scheduler()), _actionManager(new ActionManager()),
      _eventDispatcher(new EventDispatcher()), _drawList(new DrawList()) {}

void Director::mainLoop(float dt) {
    // Runs before the flags are read, so a posted call-back that calls end or startAnimation takes
    // effect within this same call.
    MainThreadQueue::getInstance().runPending();
    if (_ended) {
        // Repeats on each call after end, but once the running scene is gone it finds nothing to
        // do.
        purgeScenes();
    }
    // Returning here leaves a pending scene waiting, the frame count unchanged and the draw list
    // holding the last picture.
    if (!_animating || _ended) {
        AutoreleasePool::getInstance().clear();
        return;
    }
    // A clock that stepped back, or a delta that is not a number at all, moves no time: one NaN
    // would stick in every timer and action for good.
    if (!(dt >= 0.f)) {
        dt = 0.f;
    }
    applyPendingScene();

    _deltaTime = dt;
    if (dt > 0.f) {
        const float instant = 1.f / dt;
        // Moving average with a tenth of the weight on the newest frame: at 60, one frame of 1/30
        // s gives 54 + 3 = 57. The first measured frame sets the value directly.
        _frameRate = _frameRate <= 0.f ? instant : _frameRate * 0.9f + instant * 0.1f;
    }
    if (!_paused) {
        _scheduler->update(dt);
        _actionManager->update(dt);
    }
    ++_totalFrames;

    // Cleared even without a running scene, so a backend then gets an empty list and not the
    // previous frame's triangles.
    _drawList->clear(getWinSize());
    if (_runningScene) {
        _runningScene->visit(*_drawList, AffineTransform::identity(), false);
    }
    AutoreleasePool::getInstance().clear();
}

void Director::applyPendingScene() {
    if (!_nextScene) {
        return;
    }
    // Taken out of _nextScene before any hook runs, so a replaceScene made by an exit or enter
    // hook is kept as a new request for the next frame.
    RefPtr<Scene> next = std::move(_nextScene);
    if (RefPtr<Scene> old = _runningScene) {
        // The old scene is still the running one while it leaves; the next one is known by then.
        _enteringScene = next;
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        _enteringScene = nullptr;
    }
    // Assigned before onEnter so that the hooks already see the new scene as the running one.
    _runningScene = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: null scene ignored");
        return;
    }
    // A pending scene counts as well as a running one; the call then becomes a replacement and the
    // scene does not enter at once.
    if (_runningScene || _nextScene) {
        replaceScene(scene);
        return;
    }
    _runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: null scene ignored");
        return;
    }
    // Asking for the scene already on stage cancels a pending replacement and does not restart the
    // scene.
    if (scene == _runningScene.get()) {
        _nextScene = nullptr;
        return;
    }
    _nextScene = scene;
}

void Director::purgeScenes() {
    _nextScene = nullptr;
    // The local reference keeps the scene alive through its hooks. A scene that is not running
    // skips the exit hooks but is still cleaned up.
    if (RefPtr<Scene> old = _runningScene) {
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        old->cleanup();
        _runningScene = nullptr;
    }
}

void Director::stopAnimation() {
    _animating = false;
}

void Director::startAnimation() {
    _animating = true;
}

void Director::pause() {
    _paused = true;
}

void Director::resume() {
    _paused = false;
}

void Director::end() {
    _ended = true;
}

void Director::setAnimationInterval(double seconds) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative values.
    if (!(seconds > 0.0)) {
        log("Director: frame interval %f ignored", seconds);
        return;
    }
    _animationInterval = seconds;
}

void Director::setView(View* view) {
    _view = view;
}

// Only the two size setters come through here; the size getters make no view and return default
// values while there is none.
View& Director::viewOrDefault() {
    if (!_view) {
        _view = View::create("main");
    }
    return *_view;
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    viewOrDefault().setDesignResolutionSize(width, height, policy);
}

void Director::setFrameSize(float width, float height) {
    viewOrDefault().setFrameSize(width, height);
}

Size Director::getFrameSize() const {
    return _view ? _view->getFrameSize() : Size{};
}

Size Director::getWinSize() const {
    return _view ? _view->getDesignResolutionSize() : Size{};
}

Size Director::getVisibleSize() const {
    return _view ? _view->getVisibleSize() : Size{};
}

Vec2 Director::getVisibleOrigin() const {
    return _view ? _view->getVisibleOrigin() : Vec2{};
}

DrawList& Director::getDrawList() {
    return *_drawList;
}

void Director::reset() {
    // The scenes go first because their exit hooks may still use the services; whatever those
    // hooks schedule, post or autorelease is then dropped by the calls below.
    purgeScenes();
    _eventDispatcher->removeAllEventListeners();
    _eventDispatcher->cancelAllTouches();
    _scheduler->unscheduleAll();
    _scheduler->setTimeScale(1.f);
    _actionManager->removeAllActions();
    MainThreadQueue::getInstance().clear();
    AutoreleasePool::getInstance().clear();
    _drawList->clear(Size{});
    _view = nullptr;
    _animationInterval = 1.0 / 60.0;
    _totalFrames = 0;
    _deltaTime = 0.f;
    _frameRate = 0.f;
    _animating = true;
    _paused = false;
    _displayStats = false;
    _ended = false;
}

} // namespace plume
