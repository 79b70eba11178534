// TutorialSteps.h -- what each of the tutorial's steps asks of the player.
//
// Step -1 is the welcome before the first tap and step 18 the closing words; steps 0 to 17 each light
// up the HUD element whose tag is the step number. A step either moves on at any tap, or waits for a
// tap on its element; a try-out step then waits until the player has made the element work (its goal
// progress) and moves on about half a second later.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kTutorialWelcomeStep = -1;
inline constexpr int kTutorialLastTipStep = 16; // the tips cover steps 0 to 16
inline constexpr int kTutorialChartStep = 17;
inline constexpr int kTutorialEndStep = 18;
// The camera's step: taught only where the platform shares pictures.
inline constexpr int kTutorialCameraStep = 2;

// Where the hand points while a step waits.
enum class TutorialHand : std::uint8_t {
    Centre,        // the screen centre, with "tap to go on"
    Upper,         // (w/2, 3h/4), with "tap to go on", clear of the bar it is about
    OnElement,     // pulsing on the element: tap it
    DragOnElement, // sliding from the element: drag it
    Hidden,
};

enum class TutorialTap : std::uint8_t {
    AnyTap,      // any tap moves on
    OnElement,   // a tap on the element starts it; taps elsewhere fire the cannon
    DragElement, // a press on the element starts a drag, its lift drops the step's area there
};

// What the step's element does when it is tapped (touchHandleByIndex).
enum class TutorialAction : std::uint8_t {
    None,            // nothing of its own
    OpenProps,       // the prop button turns and the prop column pops out
    DoubleGold,      // double gold on; the player fires
    Ice,             // double gold off; the drag then drops an ice area
    Fire,            // the drag drops a fire area
    Lightning,       // the lightning cannon is mounted; the player fires
    NetVolley,       // twenty nets fall at once
    BetDown,         // one bet level down, wrapping from 0 to 4
    BetUp,           // one bet level up, wrapping from 4 to 0
    OpenFan,         // the cannon fan opens
    PickThirdCannon, // the fan closes on the third cannon
};

// What counts as progress toward the step's goal.
enum class TutorialGoal : std::uint8_t {
    None,
    DoubleGoldCatch, // each catch while double gold is on
    Freeze,          // a frozen bird while the ice drag is on
    Burn,            // a burning bird while the fire drag is on
    Strike,          // each catch in a beam once the strike has started
    Volley,          // each catch under the volley's nets, and the volley's end
};

struct TutorialStep {
    TutorialHand hand;
    TutorialTap tap;
    TutorialAction action;
    TutorialGoal goal;
    int goalProgress; // progress that completes the try-out; 0: none
    int area;         // the area a drag drops (SkillEffect's kind: 1 ice, 2 fire); 0: none
    bool waves;       // birds keep crossing the sky
};

namespace tutorialrows {
using Hand = TutorialHand;
using Tap = TutorialTap;
using Action = TutorialAction;
using Goal = TutorialGoal;

// hand, tap, what the tap does, goal, its progress, the area a drag drops, birds flying
inline constexpr std::array<TutorialStep, kTutorialEndStep> kTutorialSteps = {{
    {Hand::Centre, Tap::AnyTap, Action::None, Goal::None, 0, 0, true},                        // 0 level bar
    {Hand::Centre, Tap::AnyTap, Action::None, Goal::None, 0, 0, true},                        // 1 egg button
    {Hand::Centre, Tap::AnyTap, Action::None, Goal::None, 0, 0, true},                        // 2 camera
    {Hand::Centre, Tap::AnyTap, Action::None, Goal::None, 0, 0, true},                        // 3 clock
    {Hand::OnElement, Tap::OnElement, Action::OpenProps, Goal::None, 0, 0, true},             // 4 prop button
    {Hand::OnElement, Tap::OnElement, Action::DoubleGold, Goal::DoubleGoldCatch, 2, 0, true}, // 5
    {Hand::DragOnElement, Tap::DragElement, Action::Ice, Goal::Freeze, 2, 1, true},           // 6 ice
    {Hand::DragOnElement, Tap::DragElement, Action::Fire, Goal::Burn, 2, 2, true},            // 7 fire
    {Hand::OnElement, Tap::OnElement, Action::Lightning, Goal::Strike, 2, 0, true},           // 8 lightning
    {Hand::OnElement, Tap::OnElement, Action::NetVolley, Goal::Volley, 2, 0, true},           // 9 net volley
    {Hand::Upper, Tap::AnyTap, Action::None, Goal::None, 0, 0, false},                   // 10 gold button
    {Hand::Upper, Tap::AnyTap, Action::None, Goal::None, 0, 0, false},                   // 11 gold counter
    {Hand::OnElement, Tap::OnElement, Action::BetDown, Goal::None, 0, 0, false},         // 12 bet down
    {Hand::OnElement, Tap::OnElement, Action::BetUp, Goal::None, 0, 0, false},           // 13 bet up
    {Hand::OnElement, Tap::OnElement, Action::OpenFan, Goal::None, 0, 0, false},         // 14 cannon
    {Hand::OnElement, Tap::OnElement, Action::PickThirdCannon, Goal::None, 0, 0, false}, // 15 third cannon
    {Hand::Upper, Tap::AnyTap, Action::None, Goal::None, 0, 0, false},                   // 16 power bar
    {Hand::Hidden, Tap::AnyTap, Action::None, Goal::None, 0, 0, false},                  // 17 bird chart
}};
} // namespace tutorialrows

using tutorialrows::kTutorialSteps;

// The step's row, or null for the welcome and the end.
inline const TutorialStep* tutorialStep(int step) {
    return step >= 0 && step < kTutorialEndStep ? &kTutorialSteps[static_cast<std::size_t>(step)] : nullptr;
}

// The step's goal; none for the welcome and the end.
inline TutorialGoal tutorialGoal(int step) {
    const TutorialStep* row = tutorialStep(step);
    return row ? row->goal : TutorialGoal::None;
}

// Birds cross the sky from the welcome until the try-outs are over.
inline bool tutorialWavesFly(int step) {
    const TutorialStep* row = tutorialStep(step);
    return row ? row->waves : step == kTutorialWelcomeStep;
}
