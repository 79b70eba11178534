// The achievements list: one row per achievement, row 0 on top, earned rows bright with brown text
// and the others dim with grey text, as they stood when the list opened.
#include "menus/AchieveListLayer.h"

#include "data/GameData.h"
#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/ScrollView.h"
#include "engine/core/scene/Sprite.h"
#include "menus/MenuLayer.h"
#include "support/GameHarness.h"
#include "support/PanelProbe.h"
#include "toolkit/KTTextureManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using plumewing::test::GameHarness;
using plumewing::test::openPanel;

// The pointers are borrowed from the open list, so a Row must not be used once the list has
// closed. The labels stay null when the picture has none, which the test checks before reading
// them.
struct Row {
    plume::Sprite* picture;
    plume::Label* name;
    plume::Label* info;
};

// The rows from the top of the list down.
std::vector<Row> rowsOf(AchieveListLayer* list) {
    std::vector<Row> rows;
    // The rows are the sprites directly in the scrolled container; a child of another kind is
    // passed over.
    for (const auto& child : list->getList()->getContainer()->getChildren()) {
        auto* picture = dynamic_cast<plume::Sprite*>(child.get());
        if (picture == nullptr) {
            continue;
        }
        Row row{picture, nullptr, nullptr};
        // The labels are told apart only by their order under the picture: the first one found is
        // the name, the next the info.
        for (const auto& text : picture->getChildren()) {
            auto* label = dynamic_cast<plume::Label*>(text.get());
            (row.name == nullptr ? row.name : row.info) = label;
        }
        rows.push_back(row);
    }
    // Y grows upward, so the greatest Y comes first. After this the index of a row is its place
    // from the top, which the test takes as the achievement's number.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.picture->getPositionY() > b.picture->getPositionY();
    });
    return rows;
}

TEST(AchievementsList, EarnedRowsAreBrightWithBrownTextAndTheOthersDimWithGrey) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    game.advanceSeconds(1.0);
    GameData* data = GameData::shareData();
    // All flags are cleared first, so exactly three are set whatever the launch loaded. With 34
    // rows, 0 and 33 are the two ends and 17 opens the second half. This has to come before the
    // list opens, because the rows keep the state of that moment.
    data->achieved.fill(false);
    data->achieved[0] = true;
    data->achieved[17] = true;
    data->achieved[33] = true;
    for (const auto& child : plume::Director::getInstance()->getRunningScene()->getChildren()) {
        if (auto* menu = dynamic_cast<MenuLayer*>(child.get())) {
            menu->achieveCallback(nullptr);
        }
    }
    game.advanceSeconds(0.6);
    AchieveListLayer* list = openPanel<AchieveListLayer>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getList()->getDirection(), plume::ScrollView::Direction::VERTICAL);
    // A count of one while the list is open means nobody else keeps the art, which is what lets
    // the last check of this test find it gone.
    EXPECT_EQ(KTTextureManager::getInstance()->findTexture("res/achievement.plist")->getRefCount(), 1);

    data->achieved[5] = true; // earned while the list is open: shown next time
    const std::vector<Row> rows = rowsOf(list);
    ASSERT_EQ(rows.size(), 34u);
    auto& frames = plume::SpriteFrameCache::getInstance();
    for (std::size_t j = 0; j < rows.size(); ++j) {
        // 5 is left out although its flag is set by now: a row that followed the flag live would
        // be bright here and fail.
        const bool earned = j == 0 || j == 17 || j == 33;
        ASSERT_NE(rows[j].name, nullptr) << j;
        ASSERT_NE(rows[j].info, nullptr) << j;
        EXPECT_EQ(rows[j].picture->getSpriteFrame(),
                  frames.getSpriteFrameByName(earned ? "achieve_item_bg_act.png" : "achieve_item_bg_dis.png"))
            << j;
        const plume::Color4B color =
            earned ? plume::Color4B{124, 66, 18, 255} : plume::Color4B{71, 71, 71, 255};
        EXPECT_EQ(rows[j].name->getTextColor(), color) << j;
        EXPECT_EQ(rows[j].info->getTextColor(), color) << j;
    }
    EXPECT_EQ(rows[0].name->getString(), "First Catch") << "achievement 0 heads the list";
    // The picture's own origin is its lower left corner, so the row's upper edge is `top.y +
    // rowHeight`.
    const plume::Vec2 top = rows[0].picture->convertToWorldSpace({0.f, 0.f});
    const plume::ScrollView* view = list->getList();
    const float viewTop = view->convertToWorldSpace({0.f, view->getViewSize().height}).y;
    const float rowHeight = rows[0].picture->getContentSize().height;
    // Together the two checks pin the row to the top edge of the view. With a row 100 high and the
    // view's top at 500, the row's lower edge must lie between 390 and 401: at most a tenth of a
    // row of empty space above it, and one unit of slack for rounding.
    EXPECT_LE(top.y + rowHeight, viewTop + 1.f) << "the top row is within the list";
    EXPECT_GE(top.y, viewTop - 1.1f * rowHeight) << "the top row is on show when the list opens";

    list->onCloseCallback(nullptr);
    game.advanceSeconds(0.6);
    EXPECT_EQ(openPanel<AchieveListLayer>(), nullptr);
    // The panel is already gone here; the extra frame leaves time for its art to be released
    // before the texture is looked up.
    game.stepFrames(1);
    EXPECT_EQ(KTTextureManager::getInstance()->findTexture("res/achievement.plist"), nullptr)
        << "the art goes with the list";
}

// Opens the list from the main menu, as its button does.
AchieveListLayer* openFromMenu(GameHarness& game) {
    for (const auto& child : plume::Director::getInstance()->getRunningScene()->getChildren()) {
        if (auto* menu = dynamic_cast<MenuLayer*>(child.get())) {
            menu->achieveCallback(nullptr);
        }
    }
    game.advanceSeconds(0.6);
    // Null when no list came up, so callers assert on the result.
    return openPanel<AchieveListLayer>();
}

TEST(AchievementsList, TheTitleFitsBetweenTheSmallStarsWhateverItsLength) {
    struct Case {
        const char* title; // null: the shipped English text
        bool shrinks;
    };
    const Case cases[] = {
        {nullptr, false}, // "Awards", as the menu's button says
        {"成就", false},
        {"Achievements", true},
        {"Achievements of the Sky", true},
        {"Réalisations du chasseur des cieux lointains", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title ? c.title : "shipped");
        // Each case launches its own game, because a changed title has to be written before the
        // launch to be the one the list shows.
        GameHarness game;
        if (c.title != nullptr) {
            game.writeTextFile("ktgameinfo_en.plist", {{"achieve_title", c.title}});
        }
        ASSERT_TRUE(game.launch());
        game.advanceSeconds(1.0);
        AchieveListLayer* list = openFromMenu(game);
        ASSERT_NE(list, nullptr);
        game.advanceSeconds(0.6); // the panel has popped in to its full size

        // The frame marks the stars beside the title; sprites showing another frame are not
        // collected.
        const plume::SpriteFrame* smallStar =
            plume::SpriteFrameCache::getInstance().getSpriteFrameByName("star1.png");
        plume::Label* title = nullptr;
        std::vector<plume::Rect> stars;
        // The title and the stars sit two levels down, as children of the list's children. The
        // search relies on one label only at that depth, since a later one would replace the title
        // found before.
        for (const auto& child : list->getChildren()) {
            for (const auto& part : child->getChildren()) {
                if (auto* label = dynamic_cast<plume::Label*>(part.get())) {
                    title = label;
                } else if (auto* star = dynamic_cast<plume::Sprite*>(part.get());
                           star != nullptr && star->getSpriteFrame() == smallStar) {
                    stars.push_back(star->getBoundingBox());
                }
            }
        }
        ASSERT_NE(title, nullptr);
        ASSERT_EQ(stars.size(), 2u);
        // The order of the children says nothing about left and right, so the left edge decides:
        // `stars[0]` is the left star from here on.
        std::sort(stars.begin(), stars.end(),
                  [](const plume::Rect& a, const plume::Rect& b) { return a.getMinX() < b.getMinX(); });
        // A bounding box includes the node's scale, so a long title is measured at its shrunken
        // width, not at the width of its unscaled text.
        const plume::Rect text = title->getBoundingBox();
        EXPECT_GT(text.getMinX(), stars[0].getMaxX());
        EXPECT_LT(text.getMaxX(), stars[1].getMinX());
        EXPECT_FLOAT_EQ(text.getMidX(), (stars[0].getMidX() + stars[1].getMidX()) / 2.f) << "centred";
        // This works both ways: a long title must be scaled down, and a short one must keep its
        // full size.
        EXPECT_EQ(title->getScale() < 1.f, c.shrinks);
        EXPECT_FLOAT_EQ(title->getScaleX(), title->getScaleY()) << "never squeezed out of shape";
    }
}

} // namespace
