// Letterbox.h -- where the design picture sits on an output of any shape.
//
// The picture keeps the design's shape: it is the largest rectangle of whole pixels with that shape
// that fits the output, centred, and what is left over on two sides are bars. The renderer draws
// through it and the event pump reads positions through it, so the point a player sees under the
// pointer and the point the game hears are the same at every window size.
//
// Output pixels have their origin at the top-left and y down; design points have theirs at the
// bottom-left and y up.
//
// Does not: draw the bars (the renderer fills them), or know any window.
#pragma once

#include "engine/core/base/Types.h"

#include <optional>

namespace plume {

class Letterbox {
  public:
    // The picture of `design` on an output of `output` pixels; an empty picture when either is empty.
    static Letterbox fit(Size design, Size output);

    // The picture in output pixels (origin top-left); whole pixels.
    Rect picture() const { return _picture; }
    Size output() const { return _output; }
    bool hasBars() const { return !(_picture.size == _output); }

    // An output point as a design point, or nothing when it lies in a bar. The picture's edges (and
    // half a pixel beyond) are part of it, so its corners are (0, 0) and the design's far corner.
    std::optional<Vec2> toDesign(Vec2 outputPoint) const;
    // The same without the bound: a drag that leaves the picture goes on past its edge.
    Vec2 toDesignUnbounded(Vec2 outputPoint) const;
    // A design point as an output point.
    Vec2 toOutput(Vec2 designPoint) const;

  private:
    Size _design;
    Size _output;
    Rect _picture;
};

} // namespace plume
