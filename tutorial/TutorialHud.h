// TutorialHud.h -- the still copy of the hunting HUD that the tutorial explains.
//
// Every element is a plain picture (nothing in it reacts by itself) tagged with the number of the
// step that explains it; the tutorial raises one element at a time above the dimming. Gold, level
// and bars show made-up values, never the player's own. A missing picture is logged by the sprite
// cache and leaves its element out; the tutorial then skips what it cannot point at.
#pragma once

namespace plume {
class Node;
}

// Adds the copy to `layer`: background, top bar, prop column, bottom bar, cannon fan and bird chart.
// The cannon itself (tag 14) is the tutorial's own and is not part of the copy.
void addTutorialHud(plume::Node* layer);
