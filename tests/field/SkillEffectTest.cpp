// The prop bursts: who the area test reaches, when the burst shows, plays and leaves, and what an
// unknown kind or a damaged sheet does.
#include "field/SkillEffect.h"

#include "engine/core/assets/SpriteFrameCache.h"
#include "field/FieldHarness.h"
#include "support/ChildrenOf.h"

#include <gtest/gtest.h>

namespace {

using fieldtest::FieldHarness;

// Bursts and birds are both placed relative to this point, so the offset of an area case is
// exactly the distance a burst has to judge.
constexpr plume::Vec2 kCentre{500.f, 350.f};

// GoogleTest builds a new fixture for each test, so every test begins with its own harness, scene
// and empty list of bursts.
class SkillEffects : public ::testing::Test {
  protected:
    // The waiting bird stands about 506 points from kCentre (440 across, 250 up), so a burst of
    // radius 180 set off there cannot touch it.
    void SetUp() override {
        scene = h.startQuietField();
        scene->getMainLayer()->setFormationMode(true);
        // One bird far away keeps the formation spawner waiting.
        FieldHarness::placeBird(0, {60.f, 600.f});
    }

    // Returns plain pointers to the bursts on the field at this moment. Fetch them again after
    // stepping the engine, because a burst that has ended is gone.
    std::vector<SkillEffect*> effectsOnField() const {
        return plume::test::childrenOf<SkillEffect>(FieldHarness::field());
    }

    // The texture is looked up under the sheet's plist path, the same string the timeline cases
    // carry, not under an image name.
    static bool sheetHeld(const char* sheet) { return KTTextureManager::getInstance()->findTexture(sheet); }

    FieldHarness h;
    GameScene* scene = nullptr;
};

// The rows stand on both sides of an exclusive limit of 180 points. The offset (-107.94, 143.92)
// is 0.6 and 0.8 times 179.9, so it is reached; (108, -144) is exactly 180 away and is not.
struct AreaCase {
    const char* what;
    plume::Vec2 offset; // from the burst's centre
    bool reached;
};

// 3-4-5 triangles keep the diagonal distances exact.
const AreaCase kAreaCases[] = {
    {"on the centre", {0.f, 0.f}, true},
    {"179.9 points to the right", {179.9f, 0.f}, true},
    {"179.9 points on a diagonal", {-107.94f, 143.92f}, true},
    {"exactly on the radius, below", {0.f, -180.f}, false},
    {"exactly on the radius, on a diagonal", {108.f, -144.f}, false},
    {"far outside", {400.f, 0.f}, false},
};

TEST_F(SkillEffects, IceAndFireReachTheBirdsInsideTheirRadiusOnly) {
    for (int kind : {SkillEffect::kIce, SkillEffect::kFire}) {
        for (const AreaCase& c : kAreaCases) {
            AnimalItem* bird = FieldHarness::placeBird(3, kCentre + c.offset);
            // The bird has to be in place before this call, since the state is read straight
            // afterwards without a tick in between.
            scene->addAEffect(kind, kCentre);
            const bool touched = kind == SkillEffect::kIce ? bird->isFrozen() : bird->isBurning();
            EXPECT_EQ(touched, c.reached) << "kind " << kind << ", " << c.what;
            EXPECT_FALSE(kind == SkillEffect::kIce ? bird->isBurning() : bird->isFrozen())
                << "kind " << kind << " gave the other state, " << c.what;
            // Each row gets a fresh bird, so a state given by an earlier row cannot pass for a hit
            // in this one.
            bird->removeFromParentAndCleanup(true);
            FieldHarness::ticks(1);
        }
    }
}

TEST_F(SkillEffects, TheAreaIsTestedOnceSoABirdFlyingInLaterIsNeverTouched) {
    AnimalItem* early = FieldHarness::placeBird(3, kCentre);
    scene->addAEffect(SkillEffect::kIce, kCentre);
    AnimalItem* late = FieldHarness::placeBird(3, kCentre + plume::Vec2{20.f, 0.f});
    // An ice burst lasts 0.1 s of waiting, 9 frames of 0.08 s and a 2 s fade, 2.82 s in all, so
    // 3.5 s covers its whole life with the late bird only 20 points from the centre.
    h.engine().advanceSeconds(3.5);
    EXPECT_TRUE(early->isFrozen());
    EXPECT_FALSE(late->isFrozen());
    EXPECT_FALSE(late->isBurning());
}

TEST_F(SkillEffects, TwoBurstsOnOneBirdApplyBoth) {
    AnimalItem* bird = FieldHarness::placeBird(3, kCentre);
    scene->addAEffect(SkillEffect::kIce, kCentre);
    // The fire is centred 100 points to the side, still within 180 of the bird, so one state must
    // not replace the other.
    scene->addAEffect(SkillEffect::kFire, kCentre + plume::Vec2{100.f, 0.f});
    EXPECT_TRUE(bird->isFrozen());
    EXPECT_TRUE(bird->isBurning());
}

struct TimelineCase {
    int kind;
    const char* sheet;
    const char* sound;
    int frames;
};

TEST_F(SkillEffects, ABurstWaitsPlaysFadesAndLeavesTheFieldWithItsSheet) {
    for (const TimelineCase& c : {TimelineCase{1, "res/ice_effect.plist", "sound/effect_iceball.mp3", 9},
                                  TimelineCase{2, "res/fire_effect.plist", "sound/effect_fireball.wav", 8}}) {
        h.audio().clear();
        scene->addAEffect(c.kind, kCentre);
        ASSERT_EQ(effectsOnField().size(), 1u);
        // A plain pointer, good only while the burst is on the field; nothing reads it after the
        // last three frames below.
        SkillEffect* effect = effectsOnField().front();
        EXPECT_EQ(effect->getEffectRange(), 180);
        // The sheet is already in when the burst is created, before the waiting time is over and a
        // picture is needed.
        EXPECT_TRUE(sheetHeld(c.sheet));
        h.engine().stepFrames(5); // 0.083 s: still waiting
        EXPECT_EQ(effect->getChildrenCount(), 0u) << c.kind;
        EXPECT_EQ(h.audio().playCount(c.sound), 0u) << c.kind;
        // Seven frames make 0.117 s, the first check past the 0.1 s wait.
        h.engine().stepFrames(2); // past 0.1 s
        ASSERT_EQ(effect->getChildrenCount(), 1u) << c.kind;
        EXPECT_EQ(h.audio().playCount(c.sound), 1u) << c.kind;
        EXPECT_EQ(effect->getPosition(), kCentre);
        // Half its width is the radius.
        const plume::Node* burst = effect->getChildren().front().get();
        EXPECT_NEAR(burst->getContentSize().width * burst->getScaleX() / 2.f, 180.f, 0.01f) << c.kind;
        // Frames at 0.08 s, then a 2 s fade: a frame before the end it is still there.
        const double show = c.frames * 0.08 + 2.0;
        // For ice this reaches 0.117 + 2.687 = 2.803 s, short of the end at 2.82 s; the three
        // frames that follow reach 2.853 s.
        h.engine().advanceSeconds(show - 2.0 / 60.0);
        ASSERT_EQ(effectsOnField().size(), 1u) << c.kind;
        EXPECT_FALSE(effect->isFinished());
        h.engine().stepFrames(3);
        EXPECT_TRUE(effectsOnField().empty()) << c.kind;
        EXPECT_FALSE(sheetHeld(c.sheet)) << c.kind;
    }
}

// Kinds 0 and 3 are the direct neighbours of the two kinds in the timeline cases, and the others
// lie further out on both sides. Such a burst still joins the field with range 0, then leaves by
// itself between 0.5 s and 2.5 s.
TEST_F(SkillEffects, KindsWithoutAnEntryShowNothingTouchNothingAndGo) {
    AnimalItem* bird = FieldHarness::placeBird(3, kCentre);
    for (int kind : {0, 3, -1, 4, 1000}) {
        h.audio().clear();
        scene->addAEffect(kind, kCentre);
        ASSERT_EQ(effectsOnField().size(), 1u) << kind;
        EXPECT_EQ(effectsOnField().front()->getEffectRange(), 0) << kind;
        h.engine().advanceSeconds(0.5);
        EXPECT_EQ(effectsOnField().front()->getChildrenCount(), 0u) << kind;
        EXPECT_EQ(h.audio().calls().size(), 0u) << kind;
        h.engine().advanceSeconds(2.0);
        EXPECT_TRUE(effectsOnField().empty()) << kind;
    }
    EXPECT_FALSE(bird->isFrozen());
    EXPECT_FALSE(bird->isBurning());
}

TEST_F(SkillEffects, AMissingFrameStillEndsTheBurstOnTime) {
    scene->addAEffect(SkillEffect::kIce, kCentre);
    // The sheet is in; a damaged sheet would lack its first frame.
    plume::SpriteFrameCache::getInstance().removeSpriteFrameByName("ice_effect_0.png");
    // This bird arrives after the first burst has tested its area, so only the second burst, the
    // one without its first frame, can freeze it.
    AnimalItem* bird = FieldHarness::placeBird(3, kCentre);
    scene->addAEffect(SkillEffect::kIce, kCentre);
    EXPECT_EQ(effectsOnField().size(), 2u);
    h.engine().advanceSeconds(0.1 + 9 * 0.08 + 2.0 + 0.05);
    EXPECT_TRUE(effectsOnField().empty());
    EXPECT_TRUE(bird->isFrozen()) << "the area test does not need the picture";
    EXPECT_TRUE(h.engine().logContains("ice_effect_0.png"));
}

TEST_F(SkillEffects, AFinishedBurstAttacksNothing) {
    // This burst is never added to the field, so the RefPtr is what keeps it alive. It sits at
    // kCentre, right on the bird, which leaves its finished state as the only reason not to burn
    // it.
    plume::RefPtr<SkillEffect> effect = SkillEffect::create(SkillEffect::kFire, 500, 350, 0.f, 0.8f);
    effect->skillEffectEndCallback();
    AnimalItem* bird = FieldHarness::placeBird(3, kCentre);
    effect->attackMonster(FieldHarness::field()->getAnimals());
    EXPECT_FALSE(bird->isBurning());
}

} // namespace
