/*
 * Stores call-backs in two vectors that own the entries in scheduling order, while a map from
 * target to state holds the pause flag and raw pointers to those entries. Scheduling appends an
 * entry and links it to its target's state; unscheduling unlinks it and marks it dead but leaves
 * its memory in place. update walks both vectors, skips dead, paused and just-added entries, and
 * has sweep free the dead ones when the outermost pass ends. A call-back can therefore remove its
 * own entry without destroying the function object it is running in.
 */
#include "engine/core/app/Scheduler.h"

#include "engine/core/actions/Action.h"
#include "engine/core/base/Log.h"

#include <algorithm>

namespace plume {

// Entries point straight at this state, which holds up because unordered_map keeps element
// addresses through a rehash. Before a state is erased, its entries must be killed, which nulls
// those pointers.
struct Scheduler::TargetState {
    bool paused = false;
    // Live timers and updates of this target; the state goes when both are gone.
    std::vector<Timer*> timers;
    UpdateEntry* update = nullptr;
};

struct Scheduler::Timer {
    SchedulerCallback callback;
    const void* target = nullptr;
    TargetState* state = nullptr;
    std::string key;
    float interval = 0.f;
    float delay = 0.f;
    float elapsed = 0.f;
    unsigned repeat = REPEAT_FOREVER;
    unsigned timesFired = 0;
    bool waitingForDelay = false;
    bool dead = false;
    // Serial of the pass that added the timer, or 0 when it was added between passes. The serial
    // is at least 1 during a pass, so 0 holds nothing back.
    std::uint64_t addedInFrame = 0;
};

struct Scheduler::UpdateEntry {
    SchedulerCallback callback;
    const void* target = nullptr;
    TargetState* state = nullptr;
    bool dead = false;
    std::uint64_t addedInFrame = 0;
};

Scheduler::Scheduler() {
    _timers.reserve(64);
    _updates.reserve(64);
}

Scheduler::~Scheduler() = default;

// The paused argument counts only when the state is new: a target that already has entries keeps
// its own pause flag.
Scheduler::TargetState& Scheduler::stateFor(const void* target, bool paused) {
    auto [it, inserted] = _targets.try_emplace(target);
    if (inserted) {
        it->second.paused = paused;
    }
    return it->second;
}

// Erasing the state also forgets the pause flag, so the next schedule call for the target sets it
// afresh.
void Scheduler::releaseStateIfUnused(const void* target) {
    auto it = _targets.find(target);
    if (it != _targets.end() && it->second.timers.empty() && !it->second.update) {
        _targets.erase(it);
    }
}

// Does not touch the target's own list: the caller must unlink the timer there or drop the whole
// state.
void Scheduler::killTimer(Timer& timer) {
    timer.dead = true;
    timer.state = nullptr;
    _needsSweep = true;
}

void Scheduler::killUpdate(UpdateEntry& entry) {
    entry.dead = true;
    entry.state = nullptr;
    _needsSweep = true;
}

void Scheduler::schedule(SchedulerCallback callback, const void* target, float interval, unsigned repeat,
                         float delay, bool paused, std::string_view key) {
    if (!callback || !target) {
        log("Scheduler: timer \"%.*s\" without call-back or target ignored", static_cast<int>(key.size()),
            key.data());
        return;
    }
    // If the replaced timer was the target's last entry, its state goes too, and the paused
    // argument then decides the flag again.
    unschedule(key, target);
    TargetState& state = stateFor(target, paused);
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->state = &state;
    timer->key = key;
    timer->interval = std::max(0.f, interval);
    timer->delay = std::max(0.f, delay);
    timer->repeat = repeat;
    timer->waitingForDelay = delay > 0.f;
    timer->addedInFrame = _updating ? _frameSerial : 0;
    state.timers.push_back(timer.get());
    _timers.push_back(std::move(timer));
}

void Scheduler::unschedule(std::string_view key, const void* target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) {
        return;
    }
    auto& timers = it->second.timers;
    for (auto t = timers.begin(); t != timers.end(); ++t) {
        if ((*t)->key == key) {
            killTimer(**t);
            timers.erase(t);
            break;
        }
    }
    releaseStateIfUnused(target);
}

bool Scheduler::isScheduled(std::string_view key, const void* target) const {
    auto it = _targets.find(target);
    if (it == _targets.end()) {
        return false;
    }
    return std::any_of(it->second.timers.begin(), it->second.timers.end(),
                       [&](const Timer* t) { return t->key == key; });
}

void Scheduler::scheduleUpdate(SchedulerCallback callback, const void* target, bool paused) {
    if (!callback || !target) {
        log("Scheduler: update without call-back or target ignored");
        return;
    }
    TargetState& state = stateFor(target, paused);
    // The replacement is appended, so the target's update moves to the end of the running order.
    if (state.update) {
        killUpdate(*state.update);
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->callback = std::move(callback);
    entry->target = target;
    entry->state = &state;
    entry->addedInFrame = _updating ? _frameSerial : 0;
    state.update = entry.get();
    _updates.push_back(std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto it = _targets.find(target);
    if (it == _targets.end() || !it->second.update) {
        return;
    }
    killUpdate(*it->second.update);
    it->second.update = nullptr;
    releaseStateIfUnused(target);
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    auto it = _targets.find(target);
    return it != _targets.end() && it->second.update != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    auto it = _targets.find(target);
    if (it == _targets.end()) {
        return;
    }
    for (Timer* t : it->second.timers) {
        killTimer(*t);
    }
    if (it->second.update) {
        killUpdate(*it->second.update);
    }
    _targets.erase(it);
}

void Scheduler::unscheduleAll() {
    for (auto& t : _timers) {
        killTimer(*t);
    }
    for (auto& u : _updates) {
        killUpdate(*u);
    }
    _targets.clear();
    // During a pass, update still holds references to entries, so freeing is left to its end; the
    // kills above have already set _needsSweep.
    if (!_updating) {
        sweep();
    }
}

// Does nothing for a target without entries: the pause is not remembered for entries scheduled
// later.
void Scheduler::pauseTarget(const void* target) {
    auto it = _targets.find(target);
    if (it != _targets.end()) {
        it->second.paused = true;
    }
}

void Scheduler::resumeTarget(const void* target) {
    auto it = _targets.find(target);
    if (it != _targets.end()) {
        it->second.paused = false;
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto it = _targets.find(target);
    return it != _targets.end() && it->second.paused;
}

// Dead timers can stay in the vector until the next sweep, so they are left out; paused ones
// count.
std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(
        std::count_if(_timers.begin(), _timers.end(), [](const auto& t) { return !t->dead; }));
}

void Scheduler::update(float dt) {
    dt *= _timeScale;
    ++_frameSerial;
    // A call-back may call update again. Only the outermost pass clears the flag and sweeps, since
    // the loops further out still refer to their entries.
    const bool outer = !_updating;
    _updating = true;

    // Indexes, not iterators: call-backs may append. Entries are never destroyed before the sweep.
    for (std::size_t i = 0; i < _updates.size(); ++i) {
        UpdateEntry& u = *_updates[i];
        // The dead test must come first, because a killed entry has a null state.
        if (u.dead || u.addedInFrame == _frameSerial || u.state->paused) {
            continue;
        }
        u.callback(dt);
    }

    for (std::size_t i = 0; i < _timers.size(); ++i) {
        Timer& t = *_timers[i];
        if (t.dead || t.addedInFrame == _frameSerial || t.state->paused) {
            continue;
        }
        t.elapsed += dt;
        const float due = t.waitingForDelay ? t.delay : t.interval;
        // The tolerance absorbs float rounding, so a sum of frame deltas that lands a hair under
        // the interval still fires on this frame and not one later.
        if (t.elapsed + kActionTimeEpsilon < due) {
            continue;
        }
        // The call-back gets the whole time counted, and the overshoot is not carried over: with a
        // 0.1 s interval and 0.06 s frames it gets 0.12, then counts from zero and fires again at
        // 0.24.
        const float passed = t.elapsed;
        t.elapsed = 0.f;
        t.waitingForDelay = false;
        ++t.timesFired;
        // With repeat 2, the third firing makes timesFired 3, which exceeds 2 and ends the timer;
        // with repeat 0 the first firing is the last.
        const bool last = t.repeat != REPEAT_FOREVER && t.timesFired > t.repeat;
        if (last) {
            // Removed before the call so that the call-back may schedule the same key again.
            const void* target = t.target;
            auto it = _targets.find(target);
            if (it != _targets.end()) {
                auto& list = it->second.timers;
                list.erase(std::remove(list.begin(), list.end(), &t), list.end());
            }
            killTimer(t);
            t.callback(passed);
            // Checked after the call because the call-back may have scheduled something new for
            // this target, in which case the state stays.
            releaseStateIfUnused(target);
        } else {
            t.callback(passed);
        }
    }

    if (outer) {
        _updating = false;
        if (_needsSweep) {
            sweep();
        }
    }
}

// Destroys the dead entries, so it must not run while a pass is under way. erase_if keeps the
// survivors in order, and with it the running order.
void Scheduler::sweep() {
    _needsSweep = false;
    std::erase_if(_timers, [](const auto& t) { return t->dead; });
    std::erase_if(_updates, [](const auto& u) { return u->dead; });
}

} // namespace plume
