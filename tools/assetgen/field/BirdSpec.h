// The look of one bird kind, seen from above and facing up: colours, proportions and the shapes
// of wings, tail, beak and crest. Proportions are fractions of the frame's side.
#pragma once

#include "tools/assetgen/core/Style.h"

namespace assetgen {

enum class WingShape { Round, Pointed, Broad, Blur };
enum class TailShape { Short, Fan, Fork, Streamers, Long, Flame, Ornate };
enum class BeakShape { Cone, Long, Hook, Flat, Huge, Triangle };
enum class CrestShape { None, Tuft, Crown, Plume, Flame, Ears, Cap };

struct BirdSpec {
    int size = 64; // the frame is size x size pixels
    Rgba body{};
    Rgba belly{};
    Rgba head{};
    Rgba wing{};
    Rgba wingTip{};
    Rgba wingBar{0, 0, 0, 0}; // alpha 0: none
    Rgba tail{};
    Rgba beak{};
    Rgba beakTip{};
    Rgba cheek{0, 0, 0, 0}; // alpha 0: none
    Rgba crest{};
    double bodyLen = 0.5;
    double bodyWidth = 0.3;
    double headR = 0.14;
    double neck = 0.0; // extra distance between body and head (long-necked birds)
    double span = 0.9; // full wingspan at rest
    double chord = 0.24;
    double sweepDeg = 8;
    WingShape wingShape = WingShape::Round;
    TailShape tailShape = TailShape::Fan;
    double tailLen = 0.18;
    BeakShape beakShape = BeakShape::Cone;
    double beakLen = 0.08;
    CrestShape crestShape = CrestShape::None;
    bool legs = false; // legs trailing behind the tail
    Rgba legColor{};
    bool carriesEgg = false;
    bool golden = false;
    bool owlFace = false;
};

// The twenty kinds, in kind order.
const BirdSpec& birdSpec(int kind);

} // namespace assetgen
