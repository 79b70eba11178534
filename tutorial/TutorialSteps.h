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
    AnyTap,    // any tap moves on
    OnElement, // a tap on the element starts it; taps elsewhere fire the cannon
};

struct TutorialStep {
    TutorialHand hand;
    TutorialTap tap;
    int goal; // progress that completes the try-out; 0: none
};

inline constexpr std::array<TutorialStep, kTutorialEndStep> kTutorialSteps = {{
    {TutorialHand::Centre, TutorialTap::AnyTap, 0},           // 0 level bar
    {TutorialHand::Centre, TutorialTap::AnyTap, 0},           // 1 egg button
    {TutorialHand::Centre, TutorialTap::AnyTap, 0},           // 2 camera
    {TutorialHand::Centre, TutorialTap::AnyTap, 0},           // 3 clock
    {TutorialHand::OnElement, TutorialTap::OnElement, 0},     // 4 prop button: the panel opens
    {TutorialHand::OnElement, TutorialTap::OnElement, 2},     // 5 double gold: catch something
    {TutorialHand::DragOnElement, TutorialTap::OnElement, 2}, // 6 ice: freeze something
    {TutorialHand::DragOnElement, TutorialTap::OnElement, 2}, // 7 fire: burn something
    {TutorialHand::OnElement, TutorialTap::OnElement, 2},     // 8 lightning: strike something
    {TutorialHand::OnElement, TutorialTap::OnElement, 2},     // 9 net volley
    {TutorialHand::Upper, TutorialTap::AnyTap, 0},            // 10 gold button
    {TutorialHand::Upper, TutorialTap::AnyTap, 0},            // 11 gold counter
    {TutorialHand::OnElement, TutorialTap::OnElement, 0},     // 12 bet down
    {TutorialHand::OnElement, TutorialTap::OnElement, 0},     // 13 bet up
    {TutorialHand::OnElement, TutorialTap::OnElement, 0},     // 14 cannon: the fan opens
    {TutorialHand::OnElement, TutorialTap::OnElement, 0},     // 15 third cannon button: the fan closes
    {TutorialHand::Upper, TutorialTap::AnyTap, 0},            // 16 power bar
    {TutorialHand::Hidden, TutorialTap::AnyTap, 0},           // 17 bird chart
}};

// The step's row, or null for the welcome and the end.
inline const TutorialStep* tutorialStep(int step) {
    return step >= 0 && step < kTutorialEndStep ? &kTutorialSteps[static_cast<std::size_t>(step)] : nullptr;
}
