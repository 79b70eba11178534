// EngineHarness.h -- drives the engine headless for engine and game tests.
//
// Construct one per test (it is a plain object, usable as a fixture member). It installs a manual
// clock and a capturing log sink, resets the Director, gives it a view with the 1136 x 640 design
// size, and undoes all of that when destroyed. Time moves only through stepFrames / advanceSeconds,
// which advance the clock by exactly the time they hand to Director::mainLoop.
#pragma once

#include "engine/core/base/Clock.h"
#include "engine/core/base/Log.h"
#include "engine/core/base/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace plume {
class Node;
class Scene;
} // namespace plume

namespace plume::test {

class EngineHarness {
  public:
    static constexpr float kFrame = 1.f / 60.f;
    static constexpr float kDesignWidth = 1136.f;
    static constexpr float kDesignHeight = 640.f;

    EngineHarness();
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    // Director::runWithScene, then one frame so that the scene is drawn once.
    void runScene(Scene* scene);

    // n frames of 1/60 s.
    void stepFrames(int n = 1);
    // As many 1/60 s frames as fit in `seconds` (rounded to the nearest frame).
    void advanceSeconds(double seconds);
    // One frame of an arbitrary length.
    void stepFrame(float dt);
    std::int64_t frameCount() const { return _frames; }

    // Touches in design points, by id; they reach listeners at once (as a backend delivers them,
    // between frames).
    void touchBegan(int id, Vec2 point);
    void touchMoved(int id, Vec2 point);
    void touchEnded(int id, Vec2 point);
    void touchCancelled(int id, Vec2 point);
    // Began and ended at the same point, with one frame in between.
    void tap(Vec2 point, int id = 0);
    // Drag from `from` to `to` in `steps` moves, one frame each.
    void drag(Vec2 from, Vec2 to, int steps = 4, int id = 0);
    void keyPressed(int keyCode);
    void keyReleased(int keyCode);
    // Press and release of the back key (key code 6).
    void pressBack();

    ManualClock& clock() { return _clock; }
    const std::vector<std::string>& logLines() const { return _log; }
    bool logContains(std::string_view text) const;
    std::size_t logCount(std::string_view text) const;
    void clearLog() { _log.clear(); }

  private:
    ManualClock _clock;
    std::vector<std::string> _log;
    LogSink _previousSink;
    std::int64_t _frames = 0;
};

// Adds a listener on `node` that claims every touch reaching it and counts their beginnings in
// `count`, to show whether something above the node lets touches through. `count` must outlive the
// listener (the node, or the harness).
void countTouchesReaching(Node* node, int& count);

} // namespace plume::test
