/*
 * Uses props by touch through a small state machine that frame() advances: Idle waits for its time
 * and opens the column, Opening waits until the column rests and chooses a prop, Dragging moves a
 * finger toward the birds, and Closing folds the column and draws the next time. _down, _at and
 * _liftNextFrame carry the finger from one frame to the next. Uses are counted from the buttons'
 * clocks, apart from these steps.
 */
#include "autoplay/AutoplayProps.h"

#include "app/GameScene.h"
#include "engine/core/scene/MenuItem.h"
#include "field/AnimalItem.h"
#include "field/GameMainLayer.h"
#include "hud/GameTopLayer.h"
#include "hud/SkillButton.h"

#include <algorithm>
#include <vector>

namespace plumewing {

namespace {

constexpr double kColumnSettleSeconds = 1.0;
constexpr int kDragFrames = 12;
constexpr float kFlockRadius = 180.f;

plume::Vec2 onScreen(const plume::Node& node) {
    return node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

} // namespace

double AutoplayProps::uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(_random);
}

// Only puts the finger down; the next frame() lifts it at the same place, before it does anything
// else.
void AutoplayProps::press(TouchInput& input, plume::Vec2 at) {
    input.touchBegan(kTouchId, at);
    _down = true;
    _liftNextFrame = true;
    _at = at;
}

// With no finger down and the step Idle this changes nothing, so frame() can call it again and
// again while the bar is hidden. Otherwise the use is given up, and the next one is set 20 to 50
// seconds after the current step began, not after this call.
void AutoplayProps::letGo(TouchInput& input) {
    if (_down) {
        input.touchEnded(kTouchId, _at);
        _down = false;
    }
    _liftNextFrame = false;
    if (_step != Step::Idle) {
        _step = Step::Idle;
        _nextUse = _stepAt + uniform(20.0, 50.0);
    }
}

bool AutoplayProps::frame(GameScene& scene, double now, TouchInput& input) {
    if (_liftNextFrame) {
        input.touchEnded(kTouchId, _at);
        _down = false;
        _liftNextFrame = false;
    }
    GameTopLayer* top = scene.getTopLayer();
    if (!top || !top->getPropMenuButton()) {
        return false;
    }
    // Comes before the bar check, so a clock that starts while the bar is hidden is counted too.
    countUses(*top);
    if (!scene.isBarShown()) {
        letGo(input);
        return false;
    }
    switch (_step) {
    case Step::Idle:
        if (now < _nextUse) {
            return false;
        }
        _stepAt = now;
        if (!top->isPropPanelOpen()) {
            press(input, onScreen(*top->getPropMenuButton()));
        }
        _step = Step::Opening;
        return true;
    case Step::Opening:
        if (now - _stepAt >= kColumnSettleSeconds && top->isPropPanelOpen() && !top->isPropPanelMoving()) {
            // On success choose() has already set _step, to Dragging for ice and fire or to
            // Closing for a tapped prop; only a false result has to be turned into Closing here.
            _step = choose(scene, *top, input) ? _step : Step::Closing;
            _stepAt = now;
        }
        return true;
    case Step::Dragging: {
        ++_dragFrame;
        // Frame 3 of 12 gives t = 0.25, a quarter of the way. Frame 12 gives 1, and the finger is
        // lifted at _dragTo.
        const float t = std::min(1.f, static_cast<float>(_dragFrame) / kDragFrames);
        _at = _dragFrom + (_dragTo - _dragFrom) * t;
        if (_dragFrame < kDragFrames) {
            input.touchMoved(kTouchId, _at);
        } else {
            input.touchEnded(kTouchId, _at);
            _down = false;
            _step = Step::Closing;
            _stepAt = now;
        }
        return true;
    }
    case Step::Closing:
        if (now - _stepAt < kColumnSettleSeconds || top->isPropPanelMoving()) {
            return true;
        }
        // The same button opens and folds the column, so one that is already folded must not be
        // pressed, or it would open again.
        if (top->isPropPanelOpen()) {
            press(input, onScreen(*top->getPropMenuButton()));
        }
        _step = Step::Idle;
        _nextUse = now + uniform(25.0, 60.0);
        return true;
    }
    return false;
}

void AutoplayProps::countUses(GameTopLayer& top) {
    // A prop is used when its clock starts to sweep: counted from the screen, so a use is neither
    // missed nor counted twice whichever touch made it.
    for (int i = 0; i < GameTopLayer::kPropButtons; ++i) {
        const SkillButton* button = top.getPropButton(i);
        const bool cooling = button && button->isCooling();
        _used += cooling && !_cooling[static_cast<std::size_t>(i)] ? 1 : 0;
        _cooling[static_cast<std::size_t>(i)] = cooling;
    }
}

bool AutoplayProps::choose(GameScene& scene, GameTopLayer& top, TouchInput& input) {
    // What a player sees as usable: not greyed, no clock sweeping over it.
    std::vector<SkillButton*> lit;
    for (int i = 0; i < GameTopLayer::kPropButtons; ++i) {
        if (SkillButton* button = top.getPropButton(i);
            button && !button->isEmpty() && !button->isCooling()) {
            lit.push_back(button);
        }
    }
    if (lit.empty()) {
        return false;
    }
    // With three props lit, a draw of 2.4 becomes index 2. The cap on the next line covers a draw
    // that rounds up to 3.0, which would index past the end.
    const auto pick = static_cast<std::size_t>(uniform(0.0, static_cast<double>(lit.size())));
    SkillButton* button = lit[std::min(pick, lit.size() - 1)];
    const int index = button->getIndex();
    if (index != SkillButton::kIce && index != SkillButton::kFire) {
        press(input, onScreen(*button));
        _step = Step::Closing;
        return true;
    }
    _dragFrom = onScreen(*button);
    _dragTo = thickestFlock(scene);
    _dragFrame = 0;
    input.touchBegan(kTouchId, _dragFrom);
    _down = true;
    _at = _dragFrom;
    _step = Step::Dragging;
    return true;
}

// Without a field, or with no living bird inside the bounds below, the drag goes to the fixed
// point set here.
plume::Vec2 AutoplayProps::thickestFlock(GameScene& scene) const {
    plume::Vec2 best{568.f, 380.f};
    int bestCount = -1;
    GameMainLayer* field = scene.getMainLayer();
    if (!field) {
        return best;
    }
    std::vector<plume::Vec2> birds;
    for (const auto& child : field->getChildren()) {
        if (auto* bird = dynamic_cast<AnimalItem*>(child.get()); bird && !bird->isAnimalDead()) {
            const plume::Vec2 at = bird->getPosition();
            if (at.x > 0.f && at.x < 1136.f && at.y > 150.f && at.y < 600.f) {
                birds.push_back(at);
            }
        }
    }
    // Each bird in turn is the centre of a circle and counts itself, so any bird beats the
    // starting -1. On a tie the earlier one stays. The work grows with the square of the number of
    // birds, but it is done once per drag, not per frame.
    for (const plume::Vec2& centre : birds) {
        const auto count = std::count_if(birds.begin(), birds.end(), [&](const plume::Vec2& other) {
            return (other - centre).length() < kFlockRadius;
        });
        if (count > bestCount) {
            bestCount = static_cast<int>(count);
            best = centre;
        }
    }
    return best;
}

} // namespace plumewing
