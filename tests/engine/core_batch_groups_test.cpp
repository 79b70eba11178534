// The draw list's batches joined into draw calls: what may join, what keeps its place.
#include "engine/core/render/BatchGroups.h"
#include "engine/core/render/DrawList.h"
#include "support/DrawListRects.h"

#include <gtest/gtest.h>
#include <vector>

namespace plume {
namespace {

const Size kDesign{1136.f, 640.f};
const Texture2D* red() {
    return test::distinctTexture(0);
}
const Texture2D* blue() {
    return test::distinctTexture(1);
}

// A white rectangle at `alpha`.
void addRect(DrawList& list, const Texture2D* texture, Rect r, BlendMode blend = BlendMode::Alpha,
             std::uint8_t alpha = 255) {
    test::addRect(list, texture, r, Color4B{255, 255, 255, alpha}, blend);
}

// The first vertex of each of the group's batches, as drawn: the batches' order within the call.
std::vector<float> leftEdges(const BatchGroups& groups, const BatchGroups::Group& group,
                             const DrawList& list) {
    std::vector<float> edges;
    for (int r = group.firstRange; r >= 0; r = groups.ranges()[static_cast<std::size_t>(r)].next) {
        edges.push_back(groups.ranges()[static_cast<std::size_t>(r)].minX);
    }
    std::vector<std::uint32_t> indices;
    groups.appendIndices(group, list.indices(), indices);
    EXPECT_EQ(indices.size() % 6, 0u);
    return edges;
}

TEST(BatchGroupsTest, AlternatingPicturesThatNeverTouchAreTwoCallsInTheirOrder) {
    DrawList list;
    list.clear(kDesign);
    for (int i = 0; i < 20; ++i) {
        addRect(list, i % 2 ? blue() : red(), Rect(40.f + static_cast<float>(i) * 30.f, 100.f, 20.f, 20.f));
    }
    ASSERT_EQ(list.batches().size(), 20u);
    BatchGroups groups;
    groups.build(list, {});
    ASSERT_EQ(groups.groups().size(), 2u);
    EXPECT_EQ(groups.groups()[0].texture, red());
    EXPECT_EQ(leftEdges(groups, groups.groups()[0], list),
              (std::vector<float>{40.f, 100.f, 160.f, 220.f, 280.f, 340.f, 400.f, 460.f, 520.f, 580.f}));
    EXPECT_EQ(groups.groups()[1].texture, blue());

    // Plain: every batch its own call, in the list's order.
    groups.build(list, {}, false);
    EXPECT_EQ(groups.groups().size(), 20u);
}

TEST(BatchGroupsTest, NothingJumpsBackBehindWhatItOverlapsTouchingIncluded) {
    struct Case {
        const char* what;
        Rect between; // the blue batch drawn between two red ones
        std::size_t groups;
    };
    const Case cases[] = {
        {"apart", Rect(300.f, 300.f, 50.f, 50.f), 2},
        {"over the second red", Rect(110.f, 110.f, 50.f, 50.f), 3},
        {"over the first red only", Rect(10.f, 10.f, 50.f, 50.f), 2},
        {"edge on edge with the second red", Rect(150.f, 100.f, 50.f, 50.f), 3},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.clear(kDesign);
        addRect(list, red(), Rect(0.f, 0.f, 40.f, 40.f));
        addRect(list, blue(), c.between);
        addRect(list, red(), Rect(100.f, 100.f, 50.f, 50.f));
        BatchGroups groups;
        groups.build(list, {});
        EXPECT_EQ(groups.groups().size(), c.groups) << c.what;
    }
}

TEST(BatchGroupsTest, BlendModeAndOpacityKeepGroupsApart) {
    DrawList list;
    list.clear(kDesign);
    addRect(list, red(), Rect(0.f, 0.f, 40.f, 40.f));
    addRect(list, red(), Rect(100.f, 0.f, 40.f, 40.f), BlendMode::Additive);
    addRect(list, red(), Rect(200.f, 0.f, 40.f, 40.f), BlendMode::Alpha, 128);
    addRect(list, blue(), Rect(300.f, 0.f, 40.f, 40.f));
    addRect(list, red(), Rect(400.f, 0.f, 40.f, 40.f));
    BatchGroups groups;
    // Red at full alpha is opaque; the see-through red is not, so it may not join it.
    groups.build(list, [&](const DrawBatch& batch) {
        return batch.texture == red() && batch.blend == BlendMode::Alpha &&
               BatchGroups::drawsAtFullAlpha(list, batch);
    });
    ASSERT_EQ(groups.groups().size(), 4u);
    EXPECT_TRUE(groups.groups()[0].opaque);
    EXPECT_EQ(leftEdges(groups, groups.groups()[0], list), (std::vector<float>{0.f, 400.f}));
    EXPECT_EQ(groups.groups()[1].blend, BlendMode::Additive);
    EXPECT_FALSE(groups.groups()[2].opaque);
    EXPECT_EQ(groups.groups()[3].texture, blue());
}

TEST(BatchGroupsTest, TheWalkBackStopsAtItsBudget) {
    DrawList list;
    list.clear(kDesign);
    addRect(list, red(), Rect(0.f, 0.f, 1.f, 1.f));
    // More blue batches between than the walk may test, none touching anything.
    const int between = BatchGroups::kJoinBudget + 10;
    for (int i = 0; i < between; ++i) {
        addRect(list, test::distinctTexture(2 + static_cast<std::size_t>(i)),
                Rect(10.f + static_cast<float>(i % 100) * 11.f, 10.f + static_cast<float>(i / 100) * 11.f,
                     5.f, 5.f));
    }
    addRect(list, red(), Rect(0.f, 600.f, 1.f, 1.f));
    BatchGroups groups;
    groups.build(list, {});
    EXPECT_EQ(groups.groups().size(), static_cast<std::size_t>(between) + 2);
    EXPECT_EQ(groups.groups().back().texture, red());
}

} // namespace
} // namespace plume
