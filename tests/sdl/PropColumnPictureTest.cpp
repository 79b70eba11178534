// The prop column as it is drawn: the count in each prop button's corner must sit on the column's
// dark inside with some air, never on or past its golden frame. The column and the counts are
// drawn apart from everything else, offscreen with the real fonts, and compared pixel by pixel.
#include "app/GameScene.h"
#include "engine/core/app/Director.h"
#include "engine/core/render/FontService.h"
#include "engine/core/scene/Label.h"
#include "engine/sdl/text/SdlFontService.h"
#include "engine/sdl/video/SdlOffscreen.h"
#include "hud/GameTopLayer.h"
#include "hud/SkillButton.h"
#include "support/ChildrenOf.h"
#include "support/GameHarness.h"
#include "support/HuntingField.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr plume::Size kDesign{1136.f, 640.f};
constexpr int kWidth = 1136;
constexpr int kHeight = 640;
// Pixels of air a count keeps from the frame on every side.
constexpr int kAir = 3;

// Where pixel (x, y) of the whole target lies in a row-by-row copy of it.
std::size_t pixelIndex(int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(kWidth) + static_cast<std::size_t>(x);
}

// Shows only the nodes `keep` says to keep, and every ancestor of theirs.
bool showOnly(plume::Node& node, const std::vector<const plume::Node*>& keep) {
    bool anyKept = false;
    for (const auto& child : node.getChildren()) {
        anyKept = showOnly(*child, keep) || anyKept;
    }
    for (const plume::Node* kept : keep) {
        if (kept == &node) {
            anyKept = true;
            // What a kept node holds is drawn with it.
            for (const auto& child : node.getChildren()) {
                child->setVisible(true);
            }
        }
    }
    node.setVisible(anyKept);
    return anyKept;
}

bool isDrawn(plume::Color4B pixel) {
    return pixel.r + pixel.g + pixel.b > 60;
}

// The column's inside is one flat colour, that of its middle; its frame lines differ from it, and
// so does the empty target beyond the column.
bool isInside(plume::Color4B pixel, plume::Color4B middle) {
    constexpr int kTolerance = 16;
    return std::abs(pixel.r - middle.r) <= kTolerance && std::abs(pixel.g - middle.g) <= kTolerance &&
           std::abs(pixel.b - middle.b) <= kTolerance;
}

class PropColumnPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        plume::FontService::install(&fonts);
        ASSERT_TRUE(game.launch());
        target = plume::SdlOffscreen::create(kWidth, kHeight);
        ASSERT_TRUE(target);
    }
    void TearDown() override {
        target.reset();
        plume::FontService::install(nullptr);
    }
    void draw(const std::vector<const plume::Node*>& keep) {
        showOnly(*plume::Director::getInstance()->getRunningScene(), keep);
        game.stepFrames(1);
        const plume::DrawList& list = plume::Director::getInstance()->getDrawList();
        // The first draw of a picture is the one that loads it.
        target->renderer().drawFrame(list, kDesign);
        target->renderer().drawFrame(list, kDesign);
    }

    plumewing::test::GameHarness game;
    plume::SdlFontService fonts;
    std::unique_ptr<plume::SdlOffscreen> target;
};

TEST_F(PropColumnPicture, EveryCountSitsInsideTheFrameWithAirAroundIt) {
    GameScene* scene = plumewing::test::enterHuntingField(game);
    ASSERT_NE(scene, nullptr);
    GameTopLayer* top = scene->getTopLayer();
    top->propCallback(nullptr);
    game.advanceSeconds(3.0);
    ASSERT_TRUE(top->isPropPanelOpen());
    const plume::Node* column = top->getChildByTag(GameTopLayer::kTagPropPanel);
    ASSERT_NE(column, nullptr);

    draw({column});
    std::vector<plume::Color4B> columnPixels(static_cast<std::size_t>(kWidth * kHeight));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            columnPixels[pixelIndex(x, y)] = target->pixelAt(x, y);
        }
    }
    const plume::Size box = column->getContentSize();
    const plume::Color4B middle =
        target->pixelAtDesign(column->convertToWorldSpace({box.width / 2.f, box.height / 2.f}), kDesign);
    ASSERT_GT(middle.b, middle.r) << "the column's dark blue inside";

    for (int i = 0; i < SkillButton::kPropKinds; ++i) {
        const plume::Label* count = plume::test::firstChildOf<plume::Label>(top->getPropButton(i));
        ASSERT_NE(count, nullptr) << "prop " << i;
        draw({count});
        int digitPixels = 0;
        int outside = 0;
        std::string first;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (!isDrawn(target->pixelAt(x, y))) {
                    continue;
                }
                ++digitPixels;
                for (int dy = -kAir; dy <= kAir; ++dy) {
                    for (int dx = -kAir; dx <= kAir; ++dx) {
                        const int ax = x + dx;
                        const int ay = y + dy;
                        const bool in = ax >= 0 && ay >= 0 && ax < kWidth && ay < kHeight &&
                                        isInside(columnPixels[pixelIndex(ax, ay)], middle);
                        if (!in && outside++ == 0) {
                            first = std::to_string(ax) + "," + std::to_string(ay);
                        }
                    }
                }
            }
        }
        EXPECT_GT(digitPixels, 20) << "prop " << i << ": its count is drawn";
        if (outside > 0) {
            target->savePng("prop_column_count_" + std::to_string(i) + ".png");
        }
        EXPECT_EQ(outside, 0) << "prop " << i << ": the count comes within " << kAir
                              << " pixels of the frame, first at window pixel " << first;
    }
}

} // namespace
