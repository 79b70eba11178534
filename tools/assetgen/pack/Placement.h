// Which sheet each frame goes to. The table is written by hand from who shows a frame and which
// sheets are loaded at that moment; the generator refuses to run when the table and the drawing
// code disagree.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace assetgen {

// `frame` is an exact frame name ("hammer.png") or a pattern: '#' stands for one or more digits
// ("gold_#.png" takes gold_0.png to gold_4.png) and a final '*' for any rest ("fish_3_*"). A row must take at
// least one frame, and a frame must be taken by exactly one row. `sheet` is the sheet's base name: "common"
// becomes res/common.plist.
struct PlacementRow {
    const char* frame;
    const char* sheet;
};

// The sheets the game loads, and nothing else.
std::span<const char* const> knownSheets();

extern const std::span<const PlacementRow> kFieldPlacement;

// The rows of both tables, field first.
std::vector<PlacementRow> allPlacementRows();

} // namespace assetgen
