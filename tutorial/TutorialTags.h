// TutorialTags.h -- tags of the tutorial layer's children that are not step numbers.
//
// The HUD copy's elements carry the number of the step that explains them (0 to 17); these tags name
// the rest.
#pragma once

#include <array>

inline constexpr int kTagTutorialCannon = 14;
inline constexpr int kTagTutorialBirdChart = 17;
inline constexpr int kTagTutorialPropPanel = 65296;
// The five cannon buttons of the fan; the third is the element of step 15.
inline constexpr std::array<int, 5> kTagTutorialCannonButtons = {65297, 65298, 15, 65300, 65301};
// The first prop button of the column (double gold); the others follow it.
inline constexpr int kTagTutorialFirstProp = 5;
// The dimming behind the bird chart.
inline constexpr int kTagTutorialChartDimming = 65281;
// The lightning cannon's charge, on the cannon.
inline constexpr int kTagTutorialCharge = 65313;
// The hand's circle, picture and words.
inline constexpr int kTagHandCircle = 65329;
inline constexpr int kTagHandPicture = 65330;
inline constexpr int kTagHandLabel = 65331;
