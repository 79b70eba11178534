// FieldTags.h -- node tags that the field and its bars share with the rest of the game.
#pragma once

// A full-screen panel (store, pause) in the running scene; the back key looks for it.
inline constexpr int kTagOverlayPanel = 1044752;
// Short-lived children: a charge sprite, the fan's dimming, an animal's fire, a button's icon.
inline constexpr int kTagTransientA = 65297;
// Short-lived children: an animal's frost, a weapon button's icon.
inline constexpr int kTagTransientB = 65298;
