// The lightning cannon: the band of its beam, who survives it, and the one free shot's round trip.
#include "engine/core/assets/SpriteFrameCache.h"
#include "field/FieldHarness.h"
#include "field/Light.h"
#include "field/SuperWeapon.h"
#include "hud/GameBottomLayer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using fieldtest::FieldHarness;

// The field is taken as 1136 by 640 points. kBand is 1136 / 8 = 142 and is measured to one side of
// the beam's centre line, so the whole beam covers 284 points across.
constexpr float kW = 1136.f;
constexpr float kH = 640.f;
constexpr float kBand = kW / 8.f;

// One row of the beam table: rotation is in degrees, clockwise from straight up, and inside is the
// answer expected for point. The rows sit half a point or one point either side of a limit, so a
// change of the band's width or of an edge's inclusiveness shows up.
struct BandCase {
    const char* what;
    float rotation;
    plume::Vec2 point;
    bool inside;
};

// A beam from (568, 80); rotation 0 points straight up, 45 up and to the right.
const BandCase kBandCases[] = {
    {"straight up, on the line", 0.f, {568.f, 400.f}, true},
    {"straight up, at the band's edge", 0.f, {568.f + kBand - 0.5f, 400.f}, true},
    {"straight up, just past the band", 0.f, {568.f + kBand + 1.f, 400.f}, false},
    {"straight up, just inside the top edge", 0.f, {568.f, kH - 0.5f}, true},
    {"straight up, exactly on the top edge", 0.f, {568.f, kH}, false},
    {"straight up, outside the window", 0.f, {568.f, kH + 10.f}, false},
    {"45 degrees, on the diagonal", 45.f, {568.f + 300.f, 80.f + 300.f}, true},
    {"45 degrees, a band plus a point off the diagonal",
     45.f,
     {568.f + 300.f + (kBand + 1.f) / std::sqrt(2.f), 80.f + 300.f - (kBand + 1.f) / std::sqrt(2.f)},
     false},
    {"45 degrees, behind the cannon below the window", 45.f, {568.f - 200.f, 80.f - 200.f}, false},
};

// A quiet field with the player's own lightning cannon picked from the fan.
GameBottomLayer* mountOwnedLightning(FieldHarness& h) {
    // Ownership is set before setWeapon(4, 0), so the cannon is mounted as the player's own and
    // its shots are paid. The 60 frames let the new cannon finish growing in before a test taps.
    GameScene* scene = h.startQuietField();
    GameBottomLayer* bar = scene->getBottomLayer();
    FieldHarness::holdSpawning();
    GameData::shareData()->weaponOwned[4] = 1;
    bar->setWeapon(4, 0);
    h.engine().stepFrames(60);
    return bar;
}

// Each Light is built directly and never added to a field, so only its geometry is under test. For
// the last 45 degree miss, 143 / sqrt(2) is about 101.1, taken right and down from the diagonal;
// that puts the point 143 from the centre line, one more than the band of 142.
TEST(Lightning, BeamBandCases) {
    FieldHarness h;
    for (const BandCase& c : kBandCases) {
        plume::RefPtr<Light> light = Light::create(568.f, 80.f, c.rotation);
        EXPECT_EQ(light->isInLightArea(c.point), c.inside) << c.what;
    }
}

// The beam stands at x 568. The first bird is on its line, the egg carrier is 32 points off and so
// well within 142, and the last bird is 468 points off. Only the carrier's exemption can spare it,
// while distance spares the last one. The RefPtrs keep the birds readable whatever the field does
// with them.
TEST(Lightning, BeamCatchesEveryBirdInItsBandButTheEggCarrier) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    GameMainLayer* field = scene->getMainLayer();
    field->setFormationMode(true);
    plume::RefPtr<AnimalItem> near = FieldHarness::placeBird(4, {568.f, 300.f});
    plume::RefPtr<AnimalItem> egg = FieldHarness::placeBird(11, {600.f, 450.f});
    plume::RefPtr<AnimalItem> far = FieldHarness::placeBird(4, {100.f, 450.f});
    scene->addLight({568.f, 80.f}, 0.f);
    // The strike is made on a field tick rather than inside addLight, so one tick has to pass
    // before the birds are checked.
    FieldHarness::ticks(1);
    EXPECT_TRUE(near->isAnimalDead());
    EXPECT_FALSE(egg->isAnimalDead()) << "the egg carrier is never struck";
    EXPECT_FALSE(far->isAnimalDead());
    EXPECT_FALSE(field->getLights().front()->isStrikePending()) << "a beam strikes once";
    // Two seconds are enough for the struck bird's struggle to end, which is when it is counted,
    // and for the beam to fade. A total of 1 also shows that neither spared bird was counted.
    h.engine().advanceSeconds(2.0);
    EXPECT_EQ(GameData::shareData()->catchTotal, 1) << "a struck bird pays like a net catch";
    EXPECT_TRUE(field->getLights().empty()) << "the faded beam leaves";
}

TEST(Lightning, BeamWithoutItsPictureStillStrikesBeforeItLeaves) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    GameMainLayer* field = scene->getMainLayer();
    field->setFormationMode(true);
    // The frame has to leave the shared cache before the first beam is made, because the beam
    // looks for its picture there.
    plume::SpriteFrameCache::getInstance().removeSpriteFrameByName("light_0.png");
    // At every phase of the three-frame tick: the beam may be made just before or just after one.
    for (int phase = 0; phase < 3; ++phase) {
        // The bird is placed before the phase frames are stepped, so it is already waiting when
        // the beam appears. Six frames after the beam span two ticks of three frames, which
        // guarantees a tick for phases 0, 1 and 2 alike.
        plume::RefPtr<AnimalItem> near = FieldHarness::placeBird(4, {568.f, 300.f});
        h.engine().stepFrames(phase);
        scene->addLight({568.f, 80.f}, 0.f);
        h.engine().stepFrames(6);
        EXPECT_TRUE(near->isAnimalDead()) << "the beam left before its strike, phase " << phase;
        // This wait lets the catch and the beam finish, so that the next phase starts without
        // leftovers from the last one.
        h.engine().advanceSeconds(2.0);
    }
    EXPECT_TRUE(field->getLights().empty()) << "a beam without its picture never leaves";
}

// Cannon 2 at level 3 is mounted first because neither value matches the granted cannon's 4 and 1.
// Getting both back therefore proves that they were remembered, not just reset to a default.
TEST(Lightning, OneFreeShotThenThePreviousCannonComesBackAtItsLevel) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    GameBottomLayer* bar = scene->getBottomLayer();
    FieldHarness::holdSpawning();
    bar->setWeapon(2, 3);
    h.engine().stepFrames(60);

    bar->setOnceSuperWeapon();
    auto* lightning = dynamic_cast<SuperWeapon*>(bar->getWeapon());
    ASSERT_NE(lightning, nullptr);
    EXPECT_TRUE(bar->isLightningInUse());
    EXPECT_EQ(lightning->getLevel(), 1);
    const unsigned gold = FieldHarness::gold();

    h.engine().tap({568.f, 500.f});
    EXPECT_EQ(FieldHarness::gold(), gold) << "the granted shot is free";
    EXPECT_EQ(h.audio().playCount("sound/effect_powerup.wav"), 1u);
    // Half a second in, the cannon is still charging. The powerup sound marks the start of a
    // charge, so its count staying at 1 shows that the second tap began nothing.
    h.engine().advanceSeconds(0.5);
    h.engine().tap({300.f, 500.f});
    EXPECT_EQ(h.audio().playCount("sound/effect_powerup.wav"), 1u) << "a tap during the charge fired again";
    const plume::Rect cannon = bar->getCannonRect();
    h.engine().tap({cannon.getMidX(), cannon.getMidY()});
    EXPECT_FALSE(bar->isPickerOpen()) << "the lightning cannon does not open the fan";

    // Counted from the shot, this is about 2 s: the beam has left and the free shot is spent. At
    // about 3 s cannon 4 is still mounted, and by about 4.2 s the old one is back. The lightning
    // pointer is not used past this point, since the swap replaces the cannon it refers to.
    h.engine().advanceSeconds(1.5);
    EXPECT_FALSE(lightning->isCanFire());
    EXPECT_EQ(h.audio().playCount("sound/effect_laser.wav"), 1u);
    h.engine().advanceSeconds(1.0);
    EXPECT_EQ(bar->getCurrentWeaponId(), 4) << "the way back waits 2 s";
    h.engine().advanceSeconds(1.2);
    EXPECT_EQ(bar->getCurrentWeaponId(), 2);
    EXPECT_EQ(bar->getWeapon()->getLevel(), 3);
    EXPECT_FALSE(bar->isLightningInUse());
}

// A grant that comes in the middle of a paid charge must outlive that charge. The beam already
// under way belongs to the 300 gold spent, so afterwards the cannon can still fire, and the next
// tap starts a second charge with the gold unchanged.
TEST(Lightning, GrantDuringAPaidChargeIsNotSpentByThePaidBeam) {
    FieldHarness h;
    GameBottomLayer* bar = mountOwnedLightning(h);
    const unsigned gold = FieldHarness::gold();
    h.engine().tap({568.f, 500.f});
    EXPECT_EQ(FieldHarness::gold(), gold - 300) << "the owned cannon's shot is paid";
    h.engine().advanceSeconds(0.5);
    bar->setOnceSuperWeapon();
    h.engine().advanceSeconds(2.0);
    EXPECT_EQ(h.audio().playCount("sound/effect_laser.wav"), 1u) << "the paid beam left";
    auto* lightning = dynamic_cast<SuperWeapon*>(bar->getWeapon());
    ASSERT_NE(lightning, nullptr);
    EXPECT_TRUE(lightning->isCanFire()) << "the paid beam spent the granted shot";
    h.engine().tap({568.f, 500.f});
    EXPECT_EQ(h.audio().playCount("sound/effect_powerup.wav"), 2u);
    EXPECT_EQ(FieldHarness::gold(), gold - 300) << "the granted shot is free";
}

// Here the granted cannon and the player's own share id 4, so the id alone can't tell whether the
// swap back took place. The cleared lightning flag, the readiness to fire and the 300 gold taken
// by the next tap show it together.
TEST(Lightning, FreeShotOnTheOwnedLightningCannonGivesThePlayersCannonBackReadyToFire) {
    FieldHarness h;
    GameBottomLayer* bar = mountOwnedLightning(h);
    bar->setOnceSuperWeapon();
    const unsigned gold = FieldHarness::gold();
    h.engine().tap({568.f, 500.f});
    EXPECT_EQ(FieldHarness::gold(), gold) << "the granted shot is free";
    // Long enough for the charge, the beam and the 2 s wait before the player's cannon returns.
    h.engine().advanceSeconds(4.5);
    EXPECT_FALSE(bar->isLightningInUse());
    EXPECT_EQ(bar->getCurrentWeaponId(), 4) << "the player had picked the lightning cannon";
    auto* lightning = dynamic_cast<SuperWeapon*>(bar->getWeapon());
    ASSERT_NE(lightning, nullptr);
    EXPECT_TRUE(lightning->isCanFire()) << "the spent cannon was left mounted";
    h.engine().tap({568.f, 500.f});
    EXPECT_EQ(FieldHarness::gold(), gold - 300) << "the player's own shot is paid again";
}

// fire is called directly, so the bar's own handling of taps plays no part. Its return value tells
// a shot that started from one that was refused.
TEST(Lightning, OwnedCannonTapBelowThePivotKeepsTheClockAndTwoSecondsSpaceTheShots) {
    FieldHarness h;
    GameBottomLayer* bar = mountOwnedLightning(h);
    auto* lightning = dynamic_cast<SuperWeapon*>(bar->getWeapon());
    ASSERT_NE(lightning, nullptr);

    EXPECT_FALSE(lightning->fire(700.f, 10.f));
    EXPECT_EQ(lightning->getLastShotTime(), 0) << "a refused tap below the pivot restarted the clock";
    const unsigned gold = FieldHarness::gold();
    EXPECT_TRUE(lightning->fire(700.f, 400.f));
    EXPECT_EQ(FieldHarness::gold(), gold - 300);
    // Only the clock moves here and no frames are stepped. At 1999 ms the shot is refused and at
    // 2000 ms it is accepted, so the limit itself is allowed. Two paid shots make 600 gold, which
    // shows the refused one cost nothing.
    h.engine().clock().advanceMillis(1999);
    EXPECT_FALSE(lightning->fire(700.f, 400.f));
    h.engine().clock().advanceMillis(1);
    EXPECT_TRUE(lightning->fire(700.f, 400.f));
    EXPECT_EQ(FieldHarness::gold(), gold - 600);
}

} // namespace
