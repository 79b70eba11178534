// The twenty bird kinds. Frame size grows with the kind's value (kind 0 pays 1 gold, the rare
// kind 19 pays 100), so a glance tells the player what a bird is worth; each kind also has its
// own outline (wing cut, tail, beak, crest) so that flocks stay readable when they mix.
#include "tools/assetgen/field/BirdSpec.h"

#include <array>

namespace assetgen {
namespace {

using namespace palette;

std::array<BirdSpec, 20> makeKinds() {
    std::array<BirdSpec, 20> k{};

    // 0: a round little chick, sunny yellow, stubby wings.
    BirdSpec& chick = k[0];
    chick.size = 58;
    chick.body = hex(0xffd84a);
    chick.belly = hex(0xfff2a8);
    chick.head = hex(0xffd23a);
    chick.wing = hex(0xffc22a);
    chick.wingTip = hex(0xf59a1a);
    chick.tail = hex(0xf5a91e);
    chick.beak = hex(0xff9a2e);
    chick.beakTip = hex(0xe0621c);
    chick.cheek = hex(0xff8a7a, 0.7);
    chick.crest = hex(0xffc22a);
    chick.bodyLen = 0.46;
    chick.bodyWidth = 0.4;
    chick.headR = 0.17;
    chick.span = 0.88;
    chick.chord = 0.26;
    chick.sweepDeg = 4;
    chick.wingShape = WingShape::Round;
    chick.tailShape = TailShape::Short;
    chick.tailLen = 0.1;
    chick.beakShape = BeakShape::Cone;
    chick.beakLen = 0.07;
    chick.crestShape = CrestShape::Tuft;

    // 1: bluebird, sky blue with a peach breast.
    BirdSpec& blue = k[1];
    blue.size = 70;
    blue.body = hex(0x3f9be8);
    blue.belly = hex(0xffb27a);
    blue.head = hex(0x3a8fe0);
    blue.wing = hex(0x4aa8f0);
    blue.wingTip = hex(0x2460b8);
    blue.wingBar = hex(0xbfe6ff, 0.9);
    blue.tail = hex(0x2f78cc);
    blue.beak = hex(0x4a3a30);
    blue.beakTip = hex(0x2a1a10);
    blue.cheek = hex(0xffffff, 0);
    blue.crest = blue.head;
    blue.bodyLen = 0.44;
    blue.bodyWidth = 0.32;
    blue.headR = 0.14;
    blue.span = 0.92;
    blue.chord = 0.24;
    blue.sweepDeg = 10;
    blue.wingShape = WingShape::Round;
    blue.tailShape = TailShape::Fan;
    blue.tailLen = 0.17;
    blue.beakShape = BeakShape::Cone;
    blue.beakLen = 0.06;

    // 2: lovebird, leaf green with a rosy face (also the menu's bird).
    BirdSpec& love = k[2];
    love.size = 70;
    love.body = hex(0x6cc24a);
    love.belly = hex(0xc8ef6a);
    love.head = hex(0xff8a5c);
    love.wing = hex(0x5cb83e);
    love.wingTip = hex(0x2f7ec8);
    love.tail = hex(0x3a9ad8);
    love.beak = hex(0xff5a4a);
    love.beakTip = hex(0xc8302a);
    love.cheek = hex(0xffd0a0, 0.8);
    love.crest = love.head;
    love.bodyLen = 0.46;
    love.bodyWidth = 0.33;
    love.headR = 0.15;
    love.span = 0.9;
    love.chord = 0.25;
    love.sweepDeg = 14;
    love.wingShape = WingShape::Round;
    love.tailShape = TailShape::Short;
    love.tailLen = 0.14;
    love.beakShape = BeakShape::Hook;
    love.beakLen = 0.07;

    // 3: swallow, deep navy with a rust face, sickle wings and a forked tail.
    BirdSpec& swallow = k[3];
    swallow.size = 84;
    swallow.body = hex(0x2a4a9a);
    swallow.belly = hex(0xfff0dc);
    swallow.head = hex(0x2c4fa0);
    swallow.wing = hex(0x31549e);
    swallow.wingTip = hex(0x1c2e68);
    swallow.tail = hex(0x243e86);
    swallow.beak = hex(0x3a2a22);
    swallow.beakTip = hex(0x1a100a);
    swallow.cheek = hex(0xe8622c, 0.95);
    swallow.crest = swallow.head;
    swallow.bodyLen = 0.4;
    swallow.bodyWidth = 0.22;
    swallow.headR = 0.11;
    swallow.span = 0.98;
    swallow.chord = 0.17;
    swallow.sweepDeg = 26;
    swallow.wingShape = WingShape::Pointed;
    swallow.tailShape = TailShape::Fork;
    swallow.tailLen = 0.3;
    swallow.beakShape = BeakShape::Cone;
    swallow.beakLen = 0.04;

    // 4: duck, emerald head, white collar, chestnut body, flat orange bill.
    BirdSpec& duck = k[4];
    duck.size = 94;
    duck.body = hex(0xb87a4a);
    duck.belly = hex(0xf0d8b8);
    duck.head = hex(0x2f9a5a);
    duck.wing = hex(0xc49466);
    duck.wingTip = hex(0x7a5232);
    duck.wingBar = hex(0x3a64d8, 0.95);
    duck.tail = hex(0x5a3a24);
    duck.beak = hex(0xffb02e);
    duck.beakTip = hex(0xf08a1e);
    duck.cheek = hex(0xffffff, 0);
    duck.crest = hex(0xffffff);
    duck.bodyLen = 0.46;
    duck.bodyWidth = 0.3;
    duck.headR = 0.12;
    duck.neck = 0.05;
    duck.span = 0.94;
    duck.chord = 0.22;
    duck.sweepDeg = 18;
    duck.wingShape = WingShape::Pointed;
    duck.tailShape = TailShape::Short;
    duck.tailLen = 0.1;
    duck.beakShape = BeakShape::Flat;
    duck.beakLen = 0.1;

    // 5: rose dove, soft pink with plum wingtips and a broad fan tail.
    BirdSpec& dove = k[5];
    dove.size = 102;
    dove.body = hex(0xf2a6c2);
    dove.belly = hex(0xffe0ea);
    dove.head = hex(0xf0a0be);
    dove.wing = hex(0xf6bcd2);
    dove.wingTip = hex(0x9a4f9e);
    dove.wingBar = hex(0xb8609e, 0.6);
    dove.tail = hex(0xd888b0);
    dove.beak = hex(0xff8a7a);
    dove.beakTip = hex(0xd85a5a);
    dove.cheek = hex(0xffffff, 0);
    dove.crest = dove.head;
    dove.bodyLen = 0.42;
    dove.bodyWidth = 0.3;
    dove.headR = 0.12;
    dove.span = 0.94;
    dove.chord = 0.25;
    dove.sweepDeg = 10;
    dove.wingShape = WingShape::Round;
    dove.tailShape = TailShape::Fan;
    dove.tailLen = 0.22;
    dove.beakShape = BeakShape::Cone;
    dove.beakLen = 0.05;

    // 6: toucan, ink-black with a white bib and an enormous sunset beak.
    BirdSpec& toucan = k[6];
    toucan.size = 116;
    toucan.body = hex(0x2e2a3a);
    toucan.belly = hex(0xffd84a);
    toucan.head = hex(0x332e40);
    toucan.wing = hex(0x3a3448);
    toucan.wingTip = hex(0x1e1a28);
    toucan.tail = hex(0x2a2636);
    toucan.beak = hex(0xffb02e);
    toucan.beakTip = hex(0xe84a1c);
    toucan.cheek = hex(0x7ad0ff, 0.95);
    toucan.crest = toucan.head;
    toucan.bodyLen = 0.38;
    toucan.bodyWidth = 0.28;
    toucan.headR = 0.12;
    toucan.span = 0.84;
    toucan.chord = 0.24;
    toucan.sweepDeg = 6;
    toucan.wingShape = WingShape::Round;
    toucan.tailShape = TailShape::Short;
    toucan.tailLen = 0.16;
    toucan.beakShape = BeakShape::Huge;
    toucan.beakLen = 0.24;

    // 7: kingfisher, turquoise back, orange front, a long dagger bill.
    BirdSpec& king = k[7];
    king.size = 126;
    king.body = hex(0x1fb0c8);
    king.belly = hex(0xff9a3e);
    king.head = hex(0x1aa0c0);
    king.wing = hex(0x2fc2d8);
    king.wingTip = hex(0x1a6ab0);
    king.wingBar = hex(0x9af0ff, 0.7);
    king.tail = hex(0x1a78b8);
    king.beak = hex(0x3a2a30);
    king.beakTip = hex(0x14101a);
    king.cheek = hex(0xff9a3e, 0.95);
    king.crest = king.head;
    king.bodyLen = 0.38;
    king.bodyWidth = 0.26;
    king.headR = 0.12;
    king.span = 0.86;
    king.chord = 0.2;
    king.sweepDeg = 16;
    king.wingShape = WingShape::Pointed;
    king.tailShape = TailShape::Short;
    king.tailLen = 0.12;
    king.beakShape = BeakShape::Long;
    king.beakLen = 0.2;

    // 8: owl, amber and cream, round face, ear tufts, broad soft wings.
    BirdSpec& owl = k[8];
    owl.size = 136;
    owl.body = hex(0xc0824a);
    owl.belly = hex(0xf6deb0);
    owl.head = hex(0xb87840);
    owl.wing = hex(0xcc9258);
    owl.wingTip = hex(0x8a5428);
    owl.wingBar = hex(0xf6deb0, 0.55);
    owl.tail = hex(0x9a6232);
    owl.beak = hex(0xffc24a);
    owl.beakTip = hex(0xd8891a);
    owl.cheek = hex(0xffffff, 0);
    owl.crest = hex(0x8a5428);
    owl.bodyLen = 0.44;
    owl.bodyWidth = 0.36;
    owl.headR = 0.17;
    owl.span = 0.94;
    owl.chord = 0.28;
    owl.sweepDeg = 6;
    owl.wingShape = WingShape::Round;
    owl.tailShape = TailShape::Fan;
    owl.tailLen = 0.13;
    owl.beakShape = BeakShape::Hook;
    owl.beakLen = 0.05;
    owl.crestShape = CrestShape::Ears;
    owl.owlFace = true;

    // 9: crane, white with black flight feathers, a red cap, long neck and trailing legs.
    BirdSpec& crane = k[9];
    crane.size = 150;
    crane.body = hex(0xf6f2ea);
    crane.belly = hex(0xffffff);
    crane.head = hex(0xf4f0e8);
    crane.wing = hex(0xf8f4ec);
    crane.wingTip = hex(0x2a2a3a);
    crane.tail = hex(0x3a3444);
    crane.beak = hex(0xe8c84a);
    crane.beakTip = hex(0xb88a2a);
    crane.cheek = hex(0xffffff, 0);
    crane.crest = hex(0xe8313a);
    crane.bodyLen = 0.32;
    crane.bodyWidth = 0.2;
    crane.headR = 0.07;
    crane.neck = 0.12;
    crane.span = 0.98;
    crane.chord = 0.2;
    crane.sweepDeg = 4;
    crane.wingShape = WingShape::Broad;
    crane.tailShape = TailShape::Short;
    crane.tailLen = 0.08;
    crane.beakShape = BeakShape::Long;
    crane.beakLen = 0.11;
    crane.crestShape = CrestShape::Cap;
    crane.legs = true;
    crane.legColor = hex(0x3a3444);

    // 10: eagle, chocolate body, white head, golden hooked beak, fingered wings.
    BirdSpec& eagle = k[10];
    eagle.size = 154;
    eagle.body = hex(0x7a4a2a);
    eagle.belly = hex(0x8e5a34);
    eagle.head = hex(0xfff8ec);
    eagle.wing = hex(0x8a562e);
    eagle.wingTip = hex(0x4a2a16);
    eagle.tail = hex(0xfff4e0);
    eagle.beak = hex(0xffc82e);
    eagle.beakTip = hex(0xd8891a);
    eagle.cheek = hex(0xffffff, 0);
    eagle.crest = eagle.head;
    eagle.bodyLen = 0.38;
    eagle.bodyWidth = 0.26;
    eagle.headR = 0.1;
    eagle.neck = 0.03;
    eagle.span = 0.98;
    eagle.chord = 0.24;
    eagle.sweepDeg = 2;
    eagle.wingShape = WingShape::Broad;
    eagle.tailShape = TailShape::Fan;
    eagle.tailLen = 0.16;
    eagle.beakShape = BeakShape::Hook;
    eagle.beakLen = 0.07;

    // 11: snow goose carrying a golden egg in its feet.
    BirdSpec& goose = k[11];
    goose.size = 156;
    goose.body = hex(0xfdf6e8);
    goose.belly = hex(0xffffff);
    goose.head = hex(0xfdf6e8);
    goose.wing = hex(0xfaf0dc);
    goose.wingTip = hex(0x5a5a78);
    goose.tail = hex(0xe8dcc4);
    goose.beak = hex(0xff9a6a);
    goose.beakTip = hex(0xe86a4a);
    goose.cheek = hex(0xffffff, 0);
    goose.crest = goose.head;
    goose.bodyLen = 0.4;
    goose.bodyWidth = 0.26;
    goose.headR = 0.09;
    goose.neck = 0.08;
    goose.span = 0.98;
    goose.chord = 0.21;
    goose.sweepDeg = 10;
    goose.wingShape = WingShape::Broad;
    goose.tailShape = TailShape::Short;
    goose.tailLen = 0.09;
    goose.beakShape = BeakShape::Flat;
    goose.beakLen = 0.07;
    goose.carriesEgg = true;

    // 12: scarlet macaw, red with yellow and blue wings and a long pointed tail.
    BirdSpec& macaw = k[12];
    macaw.size = 150;
    macaw.body = hex(0xe8313a);
    macaw.belly = hex(0xff5a4a);
    macaw.head = hex(0xe83a3a);
    macaw.wing = hex(0xffc82e);
    macaw.wingTip = hex(0x2a6ae0);
    macaw.wingBar = hex(0x3ac26a, 0.85);
    macaw.tail = hex(0xd8283a);
    macaw.beak = hex(0xfff4e0);
    macaw.beakTip = hex(0x4a3a30);
    macaw.cheek = hex(0xffffff, 0.95);
    macaw.crest = macaw.head;
    macaw.bodyLen = 0.34;
    macaw.bodyWidth = 0.24;
    macaw.headR = 0.11;
    macaw.span = 0.92;
    macaw.chord = 0.2;
    macaw.sweepDeg = 16;
    macaw.wingShape = WingShape::Pointed;
    macaw.tailShape = TailShape::Long;
    macaw.tailLen = 0.34;
    macaw.beakShape = BeakShape::Hook;
    macaw.beakLen = 0.09;

    // 13: hummingbird, emerald and magenta, a needle bill, wings in a blur.
    BirdSpec& hummer = k[13];
    hummer.size = 140;
    hummer.body = hex(0x2fc27a);
    hummer.belly = hex(0xe83a9a);
    hummer.head = hex(0x28b070);
    hummer.wing = hex(0x9ae8d0);
    hummer.wingTip = hex(0x4aa8c8);
    hummer.tail = hex(0x1a8a6a);
    hummer.beak = hex(0x2a2030);
    hummer.beakTip = hex(0x1a1020);
    hummer.cheek = hex(0xff6ac0, 0.9);
    hummer.crest = hummer.head;
    hummer.bodyLen = 0.36;
    hummer.bodyWidth = 0.22;
    hummer.headR = 0.1;
    hummer.span = 0.96;
    hummer.chord = 0.2;
    hummer.sweepDeg = 12;
    hummer.wingShape = WingShape::Blur;
    hummer.tailShape = TailShape::Fork;
    hummer.tailLen = 0.16;
    hummer.beakShape = BeakShape::Long;
    hummer.beakLen = 0.26;

    // 14: golden pheasant, flame-orange with a gold crest and a long barred tail.
    BirdSpec& pheasant = k[14];
    pheasant.size = 148;
    pheasant.body = hex(0xe8531c);
    pheasant.belly = hex(0xff8a2e);
    pheasant.head = hex(0xffc82e);
    pheasant.wing = hex(0x2a64b0);
    pheasant.wingTip = hex(0x8a2a1a);
    pheasant.wingBar = hex(0xffd84a, 0.8);
    pheasant.tail = hex(0xd8a04a);
    pheasant.beak = hex(0xfff0c0);
    pheasant.beakTip = hex(0xd8b070);
    pheasant.cheek = hex(0xffffff, 0);
    pheasant.crest = hex(0xffd84a);
    pheasant.bodyLen = 0.32;
    pheasant.bodyWidth = 0.24;
    pheasant.headR = 0.1;
    pheasant.span = 0.82;
    pheasant.chord = 0.22;
    pheasant.sweepDeg = 8;
    pheasant.wingShape = WingShape::Round;
    pheasant.tailShape = TailShape::Long;
    pheasant.tailLen = 0.4;
    pheasant.beakShape = BeakShape::Cone;
    pheasant.beakLen = 0.05;
    pheasant.crestShape = CrestShape::Tuft;

    // 15: puffin, black and white with a striped parrot beak and orange feet.
    BirdSpec& puffin = k[15];
    puffin.size = 144;
    puffin.body = hex(0x2e2a3a);
    puffin.belly = hex(0xfffaf0);
    puffin.head = hex(0xfffaf0);
    puffin.wing = hex(0x3a3448);
    puffin.wingTip = hex(0x1e1a28);
    puffin.tail = hex(0x2a2636);
    puffin.beak = hex(0xff7a2e);
    puffin.beakTip = hex(0xe8313a);
    puffin.cheek = hex(0xffffff, 0);
    puffin.crest = hex(0x2e2a3a);
    puffin.bodyLen = 0.42;
    puffin.bodyWidth = 0.32;
    puffin.headR = 0.15;
    puffin.span = 0.8;
    puffin.chord = 0.2;
    puffin.sweepDeg = 14;
    puffin.wingShape = WingShape::Pointed;
    puffin.tailShape = TailShape::Short;
    puffin.tailLen = 0.08;
    puffin.beakShape = BeakShape::Triangle;
    puffin.beakLen = 0.12;
    puffin.crestShape = CrestShape::Cap;
    puffin.legs = true;
    puffin.legColor = hex(0xff8a2e);

    // 16: blue jay, bright blue with a crest, white bars and a black collar.
    BirdSpec& jay = k[16];
    jay.size = 140;
    jay.body = hex(0x3a7ae8);
    jay.belly = hex(0xeef6ff);
    jay.head = hex(0x3a84ee);
    jay.wing = hex(0x4a8ef2);
    jay.wingTip = hex(0x1e3e9a);
    jay.wingBar = hex(0xffffff, 0.9);
    jay.tail = hex(0x2e5ec8);
    jay.beak = hex(0x2e2a3a);
    jay.beakTip = hex(0x14101a);
    jay.cheek = hex(0x1a1a2a, 0.85);
    jay.crest = hex(0x4a8ef2);
    jay.bodyLen = 0.4;
    jay.bodyWidth = 0.28;
    jay.headR = 0.13;
    jay.span = 0.9;
    jay.chord = 0.24;
    jay.sweepDeg = 10;
    jay.wingShape = WingShape::Round;
    jay.tailShape = TailShape::Long;
    jay.tailLen = 0.26;
    jay.beakShape = BeakShape::Cone;
    jay.beakLen = 0.07;
    jay.crestShape = CrestShape::Tuft;

    // 17: cockatoo, cream white with a sulphur-yellow crest and a dark hooked beak.
    BirdSpec& cockatoo = k[17];
    cockatoo.size = 146;
    cockatoo.body = hex(0xfffaf0);
    cockatoo.belly = hex(0xfff2c0);
    cockatoo.head = hex(0xfffcf4);
    cockatoo.wing = hex(0xfff8ea);
    cockatoo.wingTip = hex(0xffe07a);
    cockatoo.tail = hex(0xfff0c8);
    cockatoo.beak = hex(0x4a4458);
    cockatoo.beakTip = hex(0x2a2436);
    cockatoo.cheek = hex(0xffb0b0, 0.5);
    cockatoo.crest = hex(0xffd83a);
    cockatoo.bodyLen = 0.4;
    cockatoo.bodyWidth = 0.3;
    cockatoo.headR = 0.14;
    cockatoo.span = 0.92;
    cockatoo.chord = 0.24;
    cockatoo.sweepDeg = 8;
    cockatoo.wingShape = WingShape::Round;
    cockatoo.tailShape = TailShape::Fan;
    cockatoo.tailLen = 0.18;
    cockatoo.beakShape = BeakShape::Hook;
    cockatoo.beakLen = 0.08;
    cockatoo.crestShape = CrestShape::Plume;

    // 18: firebird, scarlet and orange with a tail of flames.
    BirdSpec& fire = k[18];
    fire.size = 152;
    fire.body = hex(0xe8341c);
    fire.belly = hex(0xffb02e);
    fire.head = hex(0xf0481e);
    fire.wing = hex(0xff6a1e);
    fire.wingTip = hex(0xffd84a);
    fire.tail = hex(0xe8341c);
    fire.beak = hex(0xffe07a);
    fire.beakTip = hex(0xffb02e);
    fire.cheek = hex(0xffd84a, 0.8);
    fire.crest = hex(0xff8a1e);
    fire.bodyLen = 0.34;
    fire.bodyWidth = 0.24;
    fire.headR = 0.11;
    fire.span = 0.96;
    fire.chord = 0.22;
    fire.sweepDeg = 20;
    fire.wingShape = WingShape::Pointed;
    fire.tailShape = TailShape::Flame;
    fire.tailLen = 0.34;
    fire.beakShape = BeakShape::Hook;
    fire.beakLen = 0.06;
    fire.crestShape = CrestShape::Flame;

    // 19: the golden bird, rare and large, crowned, with an ornate eyed tail.
    BirdSpec& gold = k[19];
    gold.size = 212;
    gold.body = hex(0xffc21e);
    gold.belly = hex(0xfff07a);
    gold.head = hex(0xffcc2e);
    gold.wing = hex(0xffd84a);
    gold.wingTip = hex(0xf4b03a);
    gold.wingBar = hex(0xfff6b0, 0.8);
    gold.tail = hex(0xffc82e);
    gold.beak = hex(0xfff4d6);
    gold.beakTip = hex(0xe8b060);
    gold.cheek = hex(0xff8a5a, 0.6);
    gold.crest = hex(0xffd84a);
    gold.bodyLen = 0.32;
    gold.bodyWidth = 0.24;
    gold.headR = 0.1;
    gold.span = 0.96;
    gold.chord = 0.22;
    gold.sweepDeg = 14;
    gold.wingShape = WingShape::Broad;
    gold.tailShape = TailShape::Ornate;
    gold.tailLen = 0.3;
    gold.beakShape = BeakShape::Hook;
    gold.beakLen = 0.08;
    gold.crestShape = CrestShape::Crown;
    gold.golden = true;

    return k;
}

} // namespace

const BirdSpec& birdSpec(int kind) {
    static const std::array<BirdSpec, 20> kinds = makeKinds();
    return kinds.at(static_cast<size_t>(kind));
}

} // namespace assetgen
