/*
 * Runs actions that take time, alone, in turn, together or repeated. step() adds the frame's delta
 * to _elapsed and passes the progress from 0 to 1 to update(), and the composite actions turn that
 * progress back into seconds to drive their parts. Parts are driven through startWithTarget(),
 * update() and stop(), not through step(); RepeatForever is the exception and steps its inner
 * action directly. Composites track which parts are started or finished, so that each start is
 * matched by one stop.
 */
#include "engine/core/actions/ActionInterval.h"

#include "engine/core/base/Log.h"

#include <algorithm>
#include <cmath>

namespace plume {

namespace {
// Copies the non-null parts; a trailing null is the customary end marker, others are mistakes.
bool collectParts(const char* what, std::span<FiniteTimeAction* const> parts,
                  std::vector<RefPtr<FiniteTimeAction>>& out) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i]) {
            out.emplace_back(parts[i]);
        } else if (i + 1 != parts.size()) {
            log("%s: part %zu is null and is skipped", what, i);
        }
    }
    if (out.empty()) {
        log("%s: no parts", what);
        return false;
    }
    return true;
}
} // namespace

// ---- ActionInterval -------------------------------------------------------------------------

bool ActionInterval::initWithDuration(float seconds) {
    // A negative length counts as 0, which makes the action done on its first step.
    _duration = std::max(0.f, seconds);
    _elapsed = 0.f;
    return true;
}

bool ActionInterval::isDone() const {
    return _elapsed + kActionTimeEpsilon >= _duration;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.f;
}

float ActionInterval::progress() const {
    // Also catches a duration of 0 before the division below.
    if (_elapsed + kActionTimeEpsilon >= _duration) {
        return 1.f;
    }
    return std::clamp(_elapsed / _duration, 0.f, 1.f);
}

void ActionInterval::step(float dt) {
    // Not capped at the duration: after a long frame _elapsed may lie beyond it, while progress()
    // stays at 1.
    _elapsed += dt;
    update(progress());
}

// ---- DelayTime ------------------------------------------------------------------------------

DelayTime* DelayTime::create(float seconds) {
    return createWith<DelayTime>(&DelayTime::initWithDuration, seconds);
}

DelayTime* DelayTime::clone() const {
    return create(_duration);
}

DelayTime* DelayTime::reverse() const {
    // Waiting is the same in both directions, so the reverse is a plain copy.
    return create(_duration);
}

void DelayTime::update(float) {}

// ---- Sequence and Spawn --------------------------------------------------------------------

template <PartsRun Run>
PartsAction<Run>* PartsAction<Run>::createWithParts(std::span<FiniteTimeAction* const> parts) {
    return createWith<PartsAction>(&PartsAction::initWithParts, parts);
}

template <PartsRun Run> bool PartsAction<Run>::initWithParts(std::span<FiniteTimeAction* const> parts) {
    if (!collectParts(kName, parts, _parts)) {
        return false;
    }
    // ends[i] is the second at which part i finishes: lengths of 1, 2 and 0.5 s give ends of 1, 3
    // and 3.5, and a duration of 3.5 s.
    if constexpr (Run == PartsRun::IN_TURN) {
        float end = 0.f;
        for (auto& part : _parts) {
            end += part->getDuration();
            _state.ends.push_back(end);
        }
        return initWithDuration(end);
    } else {
        // Parts that run together last as long as the longest: 1 s and 3 s give 3 s.
        float longest = 0.f;
        for (auto& part : _parts) {
            longest = std::max(longest, part->getDuration());
        }
        _state.finished.assign(_parts.size(), false);
        return initWithDuration(longest);
    }
}

template <PartsRun Run> PartsAction<Run>* PartsAction<Run>::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(_parts.size());
    for (auto& part : _parts) {
        // The parts are cloned too, since an action object holds the state of one run and cannot
        // serve two composites at once.
        copies.push_back(part->clone());
    }
    return createWithParts(copies);
}

template <PartsRun Run> PartsAction<Run>* PartsAction<Run>::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(_parts.size());
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        // Undoing a sequence starts from its end: A then B becomes B reversed, then A reversed.
        // Parts that run together keep their order.
        const auto& part = Run == PartsRun::IN_TURN ? _parts[_parts.size() - 1 - i] : _parts[i];
        FiniteTimeAction* r = part->reverse();
        // One part without a reverse makes the whole reverse null, as leaving it out would not
        // undo the action.
        if (!r) {
            log("%s::reverse: a part has no reverse", kName);
            return nullptr;
        }
        reversed.push_back(r);
    }
    return createWithParts(reversed);
}

template <PartsRun Run> void PartsAction<Run>::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Parts in turn are not started here but in update(), when their time comes, so that each one
    // starts from the state the part before it left on the target.
    if constexpr (Run == PartsRun::IN_TURN) {
        _state.current = 0;
        _state.currentStarted = false;
    } else {
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            _state.finished[i] = false;
            _parts[i]->startWithTarget(target);
        }
    }
}

template <PartsRun Run> void PartsAction<Run>::stop() {
    if constexpr (Run == PartsRun::IN_TURN) {
        // Only the part now running needs a stop: those before it were stopped as they finished,
        // and those after it were never started.
        if (_state.current < _parts.size() && _state.currentStarted) {
            _parts[_state.current]->stop();
        }
        _state.currentStarted = false;
    } else {
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            if (!_state.finished[i]) {
                _parts[i]->stop();
                // Marked as finished so that a second stop() does not stop the part again.
                _state.finished[i] = true;
            }
        }
    }
    ActionInterval::stop();
}

template <PartsRun Run> void PartsAction<Run>::update(float t) {
    const float now = t >= 1.f ? _duration : t * _duration;
    // A call-back part may remove this action from its node; the parts after it must not run then.
    const bool managed = isManaged();
    if constexpr (Run == PartsRun::IN_TURN) {
        // One long frame may finish several parts. With ends of 1, 3 and 3.5 and now at 3.2, the
        // first two are completed and the third gets (3.2 - 3) / 0.5 = 0.4. Parts of no length are
        // run on the way, in order.
        while (_state.current < _parts.size()) {
            FiniteTimeAction* part = _parts[_state.current].get();
            const float start = _state.current == 0 ? 0.f : _state.ends[_state.current - 1];
            const float end = _state.ends[_state.current];
            if (!_state.currentStarted) {
                part->startWithTarget(_target);
                _state.currentStarted = true;
            }
            // At full progress every part is completed, whatever rounding did to the summed ends.
            if (t >= 1.f || now + kActionTimeEpsilon >= end) {
                part->update(1.f);
                part->stop();
                ++_state.current;
                _state.currentStarted = false;
                // The value from the start is needed as well: an action nested in another is not
                // managed itself, and testing only the present value would end it after its first
                // part.
                if (managed && !isManaged()) {
                    return;
                }
                continue;
            }
            const float length = part->getDuration();
            part->update(length > 0.f ? std::clamp((now - start) / length, 0.f, 1.f) : 1.f);
            return;
        }
    } else {
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            if (_state.finished[i]) {
                continue;
            }
            FiniteTimeAction* part = _parts[i].get();
            const float length = part->getDuration();
            // A part of no length always finishes here, so the division below never divides by 0.
            // With parts of 1 s and 3 s and now at 1.5, the first finishes and the second gets
            // 0.5.
            if (t >= 1.f || now + kActionTimeEpsilon >= length) {
                part->update(1.f);
                part->stop();
                _state.finished[i] = true;
            } else {
                part->update(std::clamp(now / length, 0.f, 1.f));
            }
            if (managed && !isManaged()) {
                return;
            }
        }
    }
}

// The member bodies are in this source file, so both variants are instantiated here for the rest
// of the program to link against.
template class PartsAction<PartsRun::IN_TURN>;
template class PartsAction<PartsRun::TOGETHER>;

// ---- Repeat ---------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createWith<Repeat>(&Repeat::initWithAction, action, times);
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat: null action");
        return false;
    }
    _inner = action;
    _times = times;
    // Three passes of 0.5 s give 1.5 s; zero passes give an action of no length.
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const {
    return create(_inner->clone(), _times);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = _inner->reverse();
    if (!r) {
        log("Repeat::reverse: the repeated action has no reverse");
        return nullptr;
    }
    return create(r, _times);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    // With zero passes the inner action is never started, and stop() then leaves it alone too.
    if (_times > 0) {
        _inner->startWithTarget(target);
    }
}

void Repeat::stop() {
    if (_completed < _times) {
        _inner->stop();
    }
    ActionInterval::stop();
}

bool Repeat::isDone() const {
    // Counts passes, not time, so the action is not done until the last pass has been completed.
    return _completed >= _times;
}

void Repeat::restartInner() {
    // Brings the pass to its full end state before stopping it, even if the frame jumped past that
    // moment.
    _inner->update(1.f);
    _inner->stop();
    ++_completed;
    if (_completed < _times) {
        _inner->startWithTarget(_target);
    }
}

void Repeat::update(float t) {
    const float length = _inner->getDuration();
    const bool managed = isManaged();
    // An inner action of no length runs all its passes in this one update, which also keeps the
    // division further down from dividing by 0.
    if (length <= 0.f) {
        while (_completed < _times) {
            restartInner();
            if (managed && !isManaged()) {
                return;
            }
        }
        return;
    }
    const float now = t >= 1.f ? _duration : t * _duration;
    // Catches up on every pass the frame has gone past. With a length of 0.5 and now at 1.2, two
    // passes are completed and the third is set to (1.2 - 1.0) / 0.5 = 0.4.
    while (_completed < _times &&
           (t >= 1.f || now + kActionTimeEpsilon >= length * static_cast<float>(_completed + 1))) {
        restartInner();
        if (managed && !isManaged()) {
            return;
        }
    }
    if (_completed < _times) {
        _inner->update(std::clamp((now - length * static_cast<float>(_completed)) / length, 0.f, 1.f));
    }
}

// ---- RepeatForever --------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createWith<RepeatForever>(&RepeatForever::initWithAction, action);
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: null action");
        return false;
    }
    _inner = action;
    // There is no end to measure progress against, so the duration stays 0 and step() works from
    // the inner action's own time.
    return initWithDuration(0.f);
}

RepeatForever* RepeatForever::clone() const {
    return create(_inner->clone());
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = _inner->reverse();
    if (!r) {
        log("RepeatForever::reverse: the repeated action has no reverse");
        return nullptr;
    }
    return create(r);
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    _inner->step(dt);
    if (!_inner->isDone()) {
        return;
    }
    const float length = _inner->getDuration();
    // Read before the restart, which sets the elapsed time back to 0. The inner action may count
    // as done slightly early, within kActionTimeEpsilon, so a negative remainder is raised to 0.
    float carry = std::max(0.f, _inner->getElapsed() - length);
    _inner->startWithTarget(_target);
    if (length > 0.f && carry > 0.f) {
        // After a very long frame, keep the phase rather than replaying every missed pass.
        _inner->step(std::fmod(carry, length));
    }
}

} // namespace plume
