// KTBackdrop.h -- a screen's background picture, stretched over the whole window.
#pragma once

namespace plume {
class Node;
class Sprite;
} // namespace plume

// Adds the picture behind everything else of `parent` (z -1), stretched to the window on each axis as
// the design space is. A missing picture is logged by the sprite and gives null: the screen then stays
// empty rather than failing.
plume::Sprite* ktAddBackdrop(plume::Node* parent, const char* imageFile);
