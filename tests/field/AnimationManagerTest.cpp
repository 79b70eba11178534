// Flip-book animations: built once per base name, from the frames of the loaded sheets.
#include "engine/core/assets/AnimationCache.h"
#include "field/FieldHarness.h"
#include "toolkit/KTAnimationManager.h"

#include <gtest/gtest.h>

namespace {

using fieldtest::FieldHarness;

TEST(AnimationManager, FirstRequestFixesCountAndDelay) {
    FieldHarness h;
    plume::AnimationCache::getInstance().removeAnimation("collect_power");
    KTAnimationManager* manager = KTAnimationManager::getInstance();
    plume::Animation* first = manager->getAnimationByName("collect_power", 12, 0.12f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getFrames().size(), 12u);
    EXPECT_FLOAT_EQ(first->getDelayPerUnit(), 0.12f);
    EXPECT_FALSE(first->getRestoreOriginalFrame()) << "the sprite keeps the last frame";
    EXPECT_EQ(manager->getAnimationByName("collect_power", 3, 1.f), first);
    EXPECT_EQ(manager->getAnimationByFirstFrameName("collect_power_0.png", 5, 2.f), first);
}

TEST(AnimationManager, NoFramesAndMissingFrames) {
    FieldHarness h;
    KTAnimationManager* manager = KTAnimationManager::getInstance();
    plume::Animation* empty = manager->getAnimationByName("no_such_art_at_all", 0, 0.1f);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getFrames().empty());

    // Frames missing from the sheets are left out and the half-built animation is not kept, so a
    // request after the sheet has loaded gets the whole one.
    plume::Animation* partial = manager->getAnimationByName("gold", 9, 0.1f);
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->getFrames().size(), 5u);
    EXPECT_EQ(plume::AnimationCache::getInstance().findAnimation("gold") == partial, false)
        << "an incomplete animation was cached";
    EXPECT_TRUE(h.engine().logContains("gold"));
}

} // namespace
