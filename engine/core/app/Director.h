// Director.h -- the frame loop, the running scene, and the engine's per-process services.
//
// One frame, mainLoop(dt):
//   1. call-backs posted to the MainThreadQueue run (also while the frame loop is stopped);
//   2. a pending scene replacement happens: the old scene leaves the stage (onExit, cleanup), then
//      the new one enters (onEnter);
//   3. update call-backs and timers (Scheduler), then actions (ActionManager), unless paused;
//   4. the running scene is visited into the draw list, which backends then render;
//   5. the autorelease pool is drained.
// replaceScene only records the request: the running scene stays current until the next frame
// starts. While the frame loop is stopped (stopAnimation), mainLoop runs only step 1 and the pool.
//
// The shell owns the window and the clock that calls mainLoop; the Director owns neither.
#pragma once

#include "engine/core/app/View.h"
#include "engine/core/base/Ref.h"
#include "engine/core/base/Types.h"

#include <cstdint>

namespace plume {

class ActionManager;
class DrawList;
class EventDispatcher;
class Scene;
class Scheduler;

class Director {
  public:
    static Director* getInstance();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    void mainLoop(float dt);

    // Starts the first scene at once (it enters the stage now). With a scene already running, it
    // behaves as replaceScene.
    void runWithScene(Scene* scene);
    // Takes effect at the start of the next frame; a second request before then wins.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene.get(); }
    // True while a replacement waits for the next frame.
    bool isSceneReplacementPending() const { return static_cast<bool>(_nextScene); }
    // The scene that takes over from the running one: the pending replacement, or, while the old
    // scene leaves the stage, the one about to enter. Null when none is coming. What the leaving
    // scene's exit raises for the player to see (a notice) belongs there.
    Scene* getNextScene() const { return _nextScene ? _nextScene.get() : _enteringScene.get(); }

    // The frame loop: stopped, mainLoop does no timers, actions or drawing.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return _animating; }
    // Paused, time stands still for timers and actions but the scene is still drawn.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    // Asks the shell to quit after this frame: the running scene leaves the stage.
    void end();
    bool hasEnded() const { return _ended; }

    // Seconds between frames that the shell should aim for.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _animationInterval; }
    void setDisplayStats(bool show) { _displayStats = show; }
    bool isDisplayStats() const { return _displayStats; }

    // The view is made by the shell (or a test) and retained here.
    void setView(View* view);
    View* getView() const { return _view.get(); }
    // Forwarded to the view (one named "main" is made when there is none yet).
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    void setFrameSize(float width, float height);
    Size getFrameSize() const;
    // The design size: the space every position of the game is in.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    DrawList& getDrawList();
    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    std::uint64_t getTotalFrames() const { return _totalFrames; }
    // The delta of the last frame, and frames per second averaged over recent frames.
    float getDeltaTime() const { return _deltaTime; }
    float getFrameRate() const { return _frameRate; }

    // For tests and shutdown: the running and pending scenes leave the stage and are released, every
    // timer, action and listener is dropped, the pool is drained, and settings return to defaults.
    void reset();

  private:
    Director();
    ~Director() = default;
    void applyPendingScene();
    void purgeScenes();
    View& viewOrDefault();

    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;
    RefPtr<Scene> _enteringScene;
    RefPtr<View> _view;
    Scheduler* _scheduler;
    ActionManager* _actionManager;
    EventDispatcher* _eventDispatcher;
    DrawList* _drawList;
    double _animationInterval = 1.0 / 60.0;
    std::uint64_t _totalFrames = 0;
    float _deltaTime = 0.f;
    float _frameRate = 0.f;
    bool _animating = true;
    bool _paused = false;
    bool _displayStats = false;
    bool _ended = false;
};

} // namespace plume
