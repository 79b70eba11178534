// The twenty bird kinds. Frame size grows with the kind's value (kind 0 pays 1 gold, the rare
// kind 19 pays 100), so a glance tells the player what a bird is worth; each kind also has its
// own outline (wing cut, tail, beak, crest) so that flocks stay readable when they mix.
#include "tools/assetgen/field/BirdSpec.h"

#include <array>

namespace assetgen {
namespace {

using namespace palette;

// One entry per kind, in kind order; what an entry leaves out keeps BirdSpec's default.
// clang-format off
constexpr std::array<BirdSpec, 20> kKinds{{
    // 0: a round little chick, sunny yellow, stubby wings.
    {.size = 58, .body = hex(0xffd84a), .belly = hex(0xfff2a8), .head = hex(0xffd23a), .wing = hex(0xffc22a),
     .wingTip = hex(0xf59a1a), .tail = hex(0xf5a91e), .beak = hex(0xff9a2e), .beakTip = hex(0xe0621c),
     .cheek = hex(0xff8a7a, 0.7), .crest = hex(0xffc22a), .bodyLen = 0.46, .bodyWidth = 0.4, .headR = 0.17,
     .span = 0.88, .chord = 0.26, .sweepDeg = 4, .wingShape = WingShape::Round, .tailShape = TailShape::Short,
     .tailLen = 0.1, .beakShape = BeakShape::Cone, .beakLen = 0.07, .crestShape = CrestShape::Tuft},
    // 1: bluebird, sky blue with a peach breast.
    {.size = 70, .body = hex(0x3f9be8), .belly = hex(0xffb27a), .head = hex(0x3a8fe0), .wing = hex(0x4aa8f0),
     .wingTip = hex(0x2460b8), .wingBar = hex(0xbfe6ff, 0.9), .tail = hex(0x2f78cc), .beak = hex(0x4a3a30),
     .beakTip = hex(0x2a1a10), .cheek = hex(0xffffff, 0), .crest = hex(0x3a8fe0), .bodyLen = 0.44,
     .bodyWidth = 0.32, .headR = 0.14, .span = 0.92, .chord = 0.24, .sweepDeg = 10,
     .wingShape = WingShape::Round, .tailShape = TailShape::Fan, .tailLen = 0.17,
     .beakShape = BeakShape::Cone, .beakLen = 0.06},
    // 2: lovebird, leaf green with a rosy face (also the menu's bird).
    {.size = 70, .body = hex(0x6cc24a), .belly = hex(0xc8ef6a), .head = hex(0xff8a5c), .wing = hex(0x5cb83e),
     .wingTip = hex(0x2f7ec8), .tail = hex(0x3a9ad8), .beak = hex(0xff5a4a), .beakTip = hex(0xc8302a),
     .cheek = hex(0xffd0a0, 0.8), .crest = hex(0xff8a5c), .bodyLen = 0.46, .bodyWidth = 0.33, .headR = 0.15,
     .span = 0.9, .chord = 0.25, .sweepDeg = 14, .wingShape = WingShape::Round, .tailShape = TailShape::Short,
     .tailLen = 0.14, .beakShape = BeakShape::Hook, .beakLen = 0.07},
    // 3: swallow, deep navy with a rust face, sickle wings and a forked tail.
    {.size = 84, .body = hex(0x2a4a9a), .belly = hex(0xfff0dc), .head = hex(0x2c4fa0), .wing = hex(0x31549e),
     .wingTip = hex(0x1c2e68), .tail = hex(0x243e86), .beak = hex(0x3a2a22), .beakTip = hex(0x1a100a),
     .cheek = hex(0xe8622c, 0.95), .crest = hex(0x2c4fa0), .bodyLen = 0.4, .bodyWidth = 0.22, .headR = 0.11,
     .span = 0.98, .chord = 0.17, .sweepDeg = 26, .wingShape = WingShape::Pointed,
     .tailShape = TailShape::Fork, .tailLen = 0.3, .beakShape = BeakShape::Cone, .beakLen = 0.04},
    // 4: duck, emerald head, white collar, chestnut body, flat orange bill.
    {.size = 94, .body = hex(0xb87a4a), .belly = hex(0xf0d8b8), .head = hex(0x2f9a5a), .wing = hex(0xc49466),
     .wingTip = hex(0x7a5232), .wingBar = hex(0x3a64d8, 0.95), .tail = hex(0x5a3a24), .beak = hex(0xffb02e),
     .beakTip = hex(0xf08a1e), .cheek = hex(0xffffff, 0), .crest = hex(0xffffff), .bodyLen = 0.46,
     .bodyWidth = 0.3, .headR = 0.12, .neck = 0.05, .span = 0.94, .chord = 0.22, .sweepDeg = 18,
     .wingShape = WingShape::Pointed, .tailShape = TailShape::Short, .tailLen = 0.1,
     .beakShape = BeakShape::Flat, .beakLen = 0.1},
    // 5: rose dove, soft pink with plum wingtips and a broad fan tail.
    {.size = 102, .body = hex(0xf2a6c2), .belly = hex(0xffe0ea), .head = hex(0xf0a0be), .wing = hex(0xf6bcd2),
     .wingTip = hex(0x9a4f9e), .wingBar = hex(0xb8609e, 0.6), .tail = hex(0xd888b0), .beak = hex(0xff8a7a),
     .beakTip = hex(0xd85a5a), .cheek = hex(0xffffff, 0), .crest = hex(0xf0a0be), .bodyLen = 0.42,
     .bodyWidth = 0.3, .headR = 0.12, .span = 0.94, .chord = 0.25, .sweepDeg = 10,
     .wingShape = WingShape::Round, .tailShape = TailShape::Fan, .tailLen = 0.22,
     .beakShape = BeakShape::Cone, .beakLen = 0.05},
    // 6: toucan, ink-black with a white bib and an enormous sunset beak.
    {.size = 116, .body = hex(0x2e2a3a), .belly = hex(0xffd84a), .head = hex(0x332e40), .wing = hex(0x3a3448),
     .wingTip = hex(0x1e1a28), .tail = hex(0x2a2636), .beak = hex(0xffb02e), .beakTip = hex(0xe84a1c),
     .cheek = hex(0x7ad0ff, 0.95), .crest = hex(0x332e40), .bodyLen = 0.38, .bodyWidth = 0.28, .headR = 0.12,
     .span = 0.84, .chord = 0.24, .sweepDeg = 6, .wingShape = WingShape::Round, .tailShape = TailShape::Short,
     .tailLen = 0.16, .beakShape = BeakShape::Huge, .beakLen = 0.24},
    // 7: kingfisher, turquoise back, orange front, a long dagger bill.
    {.size = 126, .body = hex(0x1fb0c8), .belly = hex(0xff9a3e), .head = hex(0x1aa0c0), .wing = hex(0x2fc2d8),
     .wingTip = hex(0x1a6ab0), .wingBar = hex(0x9af0ff, 0.7), .tail = hex(0x1a78b8), .beak = hex(0x3a2a30),
     .beakTip = hex(0x14101a), .cheek = hex(0xff9a3e, 0.95), .crest = hex(0x1aa0c0), .bodyLen = 0.38,
     .bodyWidth = 0.26, .headR = 0.12, .span = 0.86, .chord = 0.2, .sweepDeg = 16,
     .wingShape = WingShape::Pointed, .tailShape = TailShape::Short, .tailLen = 0.12,
     .beakShape = BeakShape::Long, .beakLen = 0.2},
    // 8: owl, amber and cream, round face, ear tufts, broad soft wings.
    {.size = 136, .body = hex(0xc0824a), .belly = hex(0xf6deb0), .head = hex(0xb87840), .wing = hex(0xcc9258),
     .wingTip = hex(0x8a5428), .wingBar = hex(0xf6deb0, 0.55), .tail = hex(0x9a6232), .beak = hex(0xffc24a),
     .beakTip = hex(0xd8891a), .cheek = hex(0xffffff, 0), .crest = hex(0x8a5428), .bodyLen = 0.44,
     .bodyWidth = 0.36, .headR = 0.17, .span = 0.94, .chord = 0.28, .sweepDeg = 6,
     .wingShape = WingShape::Round, .tailShape = TailShape::Fan, .tailLen = 0.13,
     .beakShape = BeakShape::Hook, .beakLen = 0.05, .crestShape = CrestShape::Ears, .owlFace = true},
    // 9: crane, white with black flight feathers, a red cap, long neck and trailing legs.
    {.size = 150, .body = hex(0xf6f2ea), .belly = hex(0xffffff), .head = hex(0xf4f0e8), .wing = hex(0xf8f4ec),
     .wingTip = hex(0x2a2a3a), .tail = hex(0x3a3444), .beak = hex(0xe8c84a), .beakTip = hex(0xb88a2a),
     .cheek = hex(0xffffff, 0), .crest = hex(0xe8313a), .bodyLen = 0.32, .bodyWidth = 0.2, .headR = 0.07,
     .neck = 0.12, .span = 0.98, .chord = 0.2, .sweepDeg = 4, .wingShape = WingShape::Broad,
     .tailShape = TailShape::Short, .tailLen = 0.08, .beakShape = BeakShape::Long, .beakLen = 0.11,
     .crestShape = CrestShape::Cap, .legs = true, .legColor = hex(0x3a3444)},
    // 10: eagle, chocolate body, white head, golden hooked beak, fingered wings.
    {.size = 154, .body = hex(0x7a4a2a), .belly = hex(0x8e5a34), .head = hex(0xfff8ec), .wing = hex(0x8a562e),
     .wingTip = hex(0x4a2a16), .tail = hex(0xfff4e0), .beak = hex(0xffc82e), .beakTip = hex(0xd8891a),
     .cheek = hex(0xffffff, 0), .crest = hex(0xfff8ec), .bodyLen = 0.38, .bodyWidth = 0.26, .headR = 0.1,
     .neck = 0.03, .span = 0.98, .chord = 0.24, .sweepDeg = 2, .wingShape = WingShape::Broad,
     .tailShape = TailShape::Fan, .tailLen = 0.16, .beakShape = BeakShape::Hook, .beakLen = 0.07},
    // 11: snow goose carrying a golden egg in its feet.
    {.size = 156, .body = hex(0xfdf6e8), .belly = hex(0xffffff), .head = hex(0xfdf6e8), .wing = hex(0xfaf0dc),
     .wingTip = hex(0x5a5a78), .tail = hex(0xe8dcc4), .beak = hex(0xff9a6a), .beakTip = hex(0xe86a4a),
     .cheek = hex(0xffffff, 0), .crest = hex(0xfdf6e8), .bodyLen = 0.4, .bodyWidth = 0.26, .headR = 0.09,
     .neck = 0.08, .span = 0.98, .chord = 0.21, .sweepDeg = 10, .wingShape = WingShape::Broad,
     .tailShape = TailShape::Short, .tailLen = 0.09, .beakShape = BeakShape::Flat, .beakLen = 0.07,
     .carriesEgg = true},
    // 12: scarlet macaw, red with yellow and blue wings and a long pointed tail.
    {.size = 150, .body = hex(0xe8313a), .belly = hex(0xff5a4a), .head = hex(0xe83a3a), .wing = hex(0xffc82e),
     .wingTip = hex(0x2a6ae0), .wingBar = hex(0x3ac26a, 0.85), .tail = hex(0xd8283a), .beak = hex(0xfff4e0),
     .beakTip = hex(0x4a3a30), .cheek = hex(0xffffff, 0.95), .crest = hex(0xe83a3a), .bodyLen = 0.34,
     .bodyWidth = 0.24, .headR = 0.11, .span = 0.92, .chord = 0.2, .sweepDeg = 16,
     .wingShape = WingShape::Pointed, .tailShape = TailShape::Long, .tailLen = 0.34,
     .beakShape = BeakShape::Hook, .beakLen = 0.09},
    // 13: hummingbird, emerald and magenta, a needle bill, wings in a blur.
    {.size = 140, .body = hex(0x2fc27a), .belly = hex(0xe83a9a), .head = hex(0x28b070), .wing = hex(0x9ae8d0),
     .wingTip = hex(0x4aa8c8), .tail = hex(0x1a8a6a), .beak = hex(0x2a2030), .beakTip = hex(0x1a1020),
     .cheek = hex(0xff6ac0, 0.9), .crest = hex(0x28b070), .bodyLen = 0.36, .bodyWidth = 0.22, .headR = 0.1,
     .span = 0.96, .chord = 0.2, .sweepDeg = 12, .wingShape = WingShape::Blur, .tailShape = TailShape::Fork,
     .tailLen = 0.16, .beakShape = BeakShape::Long, .beakLen = 0.26},
    // 14: golden pheasant, flame-orange with a gold crest and a long barred tail.
    {.size = 148, .body = hex(0xe8531c), .belly = hex(0xff8a2e), .head = hex(0xffc82e), .wing = hex(0x2a64b0),
     .wingTip = hex(0x8a2a1a), .wingBar = hex(0xffd84a, 0.8), .tail = hex(0xd8a04a), .beak = hex(0xfff0c0),
     .beakTip = hex(0xd8b070), .cheek = hex(0xffffff, 0), .crest = hex(0xffd84a), .bodyLen = 0.32,
     .bodyWidth = 0.24, .headR = 0.1, .span = 0.82, .chord = 0.22, .sweepDeg = 8,
     .wingShape = WingShape::Round, .tailShape = TailShape::Long, .tailLen = 0.4,
     .beakShape = BeakShape::Cone, .beakLen = 0.05, .crestShape = CrestShape::Tuft},
    // 15: puffin, black and white with a striped parrot beak and orange feet.
    {.size = 144, .body = hex(0x2e2a3a), .belly = hex(0xfffaf0), .head = hex(0xfffaf0), .wing = hex(0x3a3448),
     .wingTip = hex(0x1e1a28), .tail = hex(0x2a2636), .beak = hex(0xff7a2e), .beakTip = hex(0xe8313a),
     .cheek = hex(0xffffff, 0), .crest = hex(0x2e2a3a), .bodyLen = 0.42, .bodyWidth = 0.32, .headR = 0.15,
     .span = 0.8, .chord = 0.2, .sweepDeg = 14, .wingShape = WingShape::Pointed,
     .tailShape = TailShape::Short, .tailLen = 0.08, .beakShape = BeakShape::Triangle, .beakLen = 0.12,
     .crestShape = CrestShape::Cap, .legs = true, .legColor = hex(0xff8a2e)},
    // 16: blue jay, bright blue with a crest, white bars and a black collar.
    {.size = 140, .body = hex(0x3a7ae8), .belly = hex(0xeef6ff), .head = hex(0x3a84ee), .wing = hex(0x4a8ef2),
     .wingTip = hex(0x1e3e9a), .wingBar = hex(0xffffff, 0.9), .tail = hex(0x2e5ec8), .beak = hex(0x2e2a3a),
     .beakTip = hex(0x14101a), .cheek = hex(0x1a1a2a, 0.85), .crest = hex(0x4a8ef2), .bodyLen = 0.4,
     .bodyWidth = 0.28, .headR = 0.13, .span = 0.9, .chord = 0.24, .sweepDeg = 10,
     .wingShape = WingShape::Round, .tailShape = TailShape::Long, .tailLen = 0.26,
     .beakShape = BeakShape::Cone, .beakLen = 0.07, .crestShape = CrestShape::Tuft},
    // 17: cockatoo, cream white with a sulphur-yellow crest and a dark hooked beak.
    {.size = 146, .body = hex(0xfffaf0), .belly = hex(0xfff2c0), .head = hex(0xfffcf4), .wing = hex(0xfff8ea),
     .wingTip = hex(0xffe07a), .tail = hex(0xfff0c8), .beak = hex(0x4a4458), .beakTip = hex(0x2a2436),
     .cheek = hex(0xffb0b0, 0.5), .crest = hex(0xffd83a), .bodyLen = 0.4, .bodyWidth = 0.3, .headR = 0.14,
     .span = 0.92, .chord = 0.24, .sweepDeg = 8, .wingShape = WingShape::Round, .tailShape = TailShape::Fan,
     .tailLen = 0.18, .beakShape = BeakShape::Hook, .beakLen = 0.08, .crestShape = CrestShape::Plume},
    // 18: firebird, scarlet and orange with a tail of flames.
    {.size = 152, .body = hex(0xe8341c), .belly = hex(0xffb02e), .head = hex(0xf0481e), .wing = hex(0xff6a1e),
     .wingTip = hex(0xffd84a), .tail = hex(0xe8341c), .beak = hex(0xffe07a), .beakTip = hex(0xffb02e),
     .cheek = hex(0xffd84a, 0.8), .crest = hex(0xff8a1e), .bodyLen = 0.34, .bodyWidth = 0.24, .headR = 0.11,
     .span = 0.96, .chord = 0.22, .sweepDeg = 20, .wingShape = WingShape::Pointed,
     .tailShape = TailShape::Flame, .tailLen = 0.34, .beakShape = BeakShape::Hook, .beakLen = 0.06,
     .crestShape = CrestShape::Flame},
    // 19: the golden bird, rare and large, crowned, with an ornate eyed tail.
    {.size = 212, .body = hex(0xffc21e), .belly = hex(0xfff07a), .head = hex(0xffcc2e), .wing = hex(0xffd84a),
     .wingTip = hex(0xf4b03a), .wingBar = hex(0xfff6b0, 0.8), .tail = hex(0xffc82e), .beak = hex(0xfff4d6),
     .beakTip = hex(0xe8b060), .cheek = hex(0xff8a5a, 0.6), .crest = hex(0xffd84a), .bodyLen = 0.32,
     .bodyWidth = 0.24, .headR = 0.1, .span = 0.96, .chord = 0.22, .sweepDeg = 14,
     .wingShape = WingShape::Broad, .tailShape = TailShape::Ornate, .tailLen = 0.3,
     .beakShape = BeakShape::Hook, .beakLen = 0.08, .crestShape = CrestShape::Crown, .golden = true},
}};
// clang-format on

} // namespace

const BirdSpec& birdSpec(int kind) {
    return kKinds.at(static_cast<size_t>(kind));
}

} // namespace assetgen
