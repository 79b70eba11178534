/*
 * Runs the engine on a clock that moves only when a test steps it. Each step first advances that
 * clock and then runs one turn of the Director's main loop, while touches and keys go straight to
 * the event dispatcher between steps. The clock, the log sink and the Director are shared by the
 * whole process, so two harnesses alive at once would disturb each other.
 */
#include "support/EngineHarness.h"

#include "engine/core/app/BackendServices.h"
#include "engine/core/input/Event.h"
#include "engine/core/input/EventDispatcher.h"
#include "engine/core/input/EventListenerTouch.h"
#include "engine/core/scene/Scene.h"

#include <cmath>

namespace plume::test {

EngineHarness::EngineHarness() {
    Clock::install(&_clock);
    _previousSink = setLogSink([this](const std::string& line) { _log.push_back(line); });
    Director* director = Director::getInstance();
    director->reset();
    // The view has the design size, so EXACT_FIT scales by 1 and touch points are plain design
    // coordinates.
    director->setView(View::create("Plumewing test", {kDesignWidth, kDesignHeight}));
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::EXACT_FIT);
}

EngineHarness::~EngineHarness() {
    // The Director lets go of its scenes while the test clock and sink are still in place; the
    // sink then goes back before `_log`, which it writes to, is destroyed.
    Director::getInstance()->reset();
    setLogSink(std::move(_previousSink));
    Clock::install(nullptr);
}

void EngineHarness::runScene(Scene* scene) {
    Director::getInstance()->runWithScene(scene);
    stepFrames(1);
}

void EngineHarness::stepFrame(float dt) {
    // Rounded to whole milliseconds on each call: a sixtieth becomes 17, so sixty calls move the
    // clock 1020 ms. stepFrames() avoids that drift.
    _clock.advanceMillis(static_cast<std::int64_t>(std::llround(static_cast<double>(dt) * 1000.0)));
    Director::getInstance()->mainLoop(dt);
    ++_frames;
}

void EngineHarness::stepFrames(int n) {
    // The clock moves in whole milliseconds; keep it in step with the frames over long runs.
    for (int i = 0; i < n; ++i) {
        // Taking the difference of two running totals spreads the rounding: the first three frames
        // move the clock 16, 17 and 17 ms, 50 together.
        const std::int64_t before = (_frames * 1000) / 60;
        const std::int64_t after = ((_frames + 1) * 1000) / 60;
        _clock.advanceMillis(after - before);
        Director::getInstance()->mainLoop(kFrame);
        ++_frames;
    }
}

void EngineHarness::advanceSeconds(double seconds) {
    // Goes to the nearest whole frame: 0.3 seconds is 18 frames, and 0.005 is none.
    stepFrames(static_cast<int>(std::lround(seconds * 60.0)));
}

namespace {
void sendTouch(TouchPhase phase, int id, Vec2 point) {
    const TouchPoint touch{id, point};
    // The span points at the local `touch`, so it is valid only during this call.
    Director::getInstance()->getEventDispatcher()->dispatchTouches(phase,
                                                                   std::span<const TouchPoint>(&touch, 1));
}
} // namespace

void EngineHarness::touchBegan(int id, Vec2 point) {
    sendTouch(TouchPhase::Began, id, point);
}
void EngineHarness::touchMoved(int id, Vec2 point) {
    sendTouch(TouchPhase::Moved, id, point);
}
void EngineHarness::touchEnded(int id, Vec2 point) {
    sendTouch(TouchPhase::Ended, id, point);
}
void EngineHarness::touchCancelled(int id, Vec2 point) {
    sendTouch(TouchPhase::Cancelled, id, point);
}

void EngineHarness::tap(Vec2 point, int id) {
    touchBegan(id, point);
    // A frame passes with the finger down, so the scene updates between press and release.
    stepFrames(1);
    touchEnded(id, point);
    stepFrames(1);
}

void EngineHarness::drag(Vec2 from, Vec2 to, int steps, int id) {
    touchBegan(id, from);
    stepFrames(1);
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps the moves fall at 0.25, 0.5, 0.75 and 1, the last one on `to`. With 0 steps
        // there are no moves, only the release at `to`.
        touchMoved(id, Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        stepFrames(1);
    }
    touchEnded(id, to);
    stepFrames(1);
}

void EngineHarness::keyPressed(int keyCode) {
    Director::getInstance()->getEventDispatcher()->dispatchKey(keyCode, true);
}

void EngineHarness::keyReleased(int keyCode) {
    Director::getInstance()->getEventDispatcher()->dispatchKey(keyCode, false);
}

void EngineHarness::pressBack() {
    keyPressed(EventKeyboard::KEY_BACK);
    keyReleased(EventKeyboard::KEY_BACK);
}

void countTouchesReaching(Node* node, int& count) {
    auto* listener = EventListenerTouchOneByOne::create();
    // `count` is captured by reference and must outlive the listener.
    listener->onTouchBegan = [&count](Touch*, Event*) {
        ++count;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

bool EngineHarness::logContains(std::string_view text) const {
    return logCount(text) > 0;
}

std::size_t EngineHarness::logCount(std::string_view text) const {
    std::size_t n = 0;
    for (const auto& line : _log) {
        // Counts lines, not occurrences: a line holding the text twice adds one, and an empty text
        // matches every line.
        if (line.find(text) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

} // namespace plume::test
