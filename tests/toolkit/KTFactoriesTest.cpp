/*
 * Builds labels and buttons through the toolkit's static factories and reads the results back
 * through their getters. The fixture registers a few named frames of known size, so positions,
 * scales and bounding boxes can be worked out by hand from the button's width and height. The game
 * is never launched here; the harness only supplies the frames. Pointers come back null when a
 * picture cannot be found, so the tests assert on them before looking inside.
 */
#include "engine/core/scene/Label.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/Sprite.h"
#include "support/GameHarness.h"
#include "toolkit/KTButtonUtils.h"
#include "toolkit/KTLabelUtils.h"

#include <gtest/gtest.h>

namespace {

using plumewing::test::GameHarness;

class KTFactoriesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Two sizes of button let a test tell a position taken as a fraction of the face from one
        // that is fixed. No frame called missing_nor.png is registered, which the null case below
        // relies on.
        game.addFixtureFrames({{"btn_nor.png", {120.f, 60.f}},
                               {"btn_dow.png", {120.f, 60.f}},
                               {"btn_dis.png", {120.f, 60.f}},
                               {"btn_big.png", {300.f, 90.f}}});
    }
    GameHarness game;
};

TEST_F(KTFactoriesTest, LabelsUseTheSharedFontAndOutlineOnlyWithAWidth) {
    // With the colour left out, the label must come back opaque white and aligned left.
    plume::Label* plain = KTLabelUtils::createLabelWithFontSizeAndColor("Gold", 26.f);
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ("fonts/font_fzcyt.ttf", plain->getFontFile());
    EXPECT_FLOAT_EQ(26.f, plain->getFontSize());
    EXPECT_EQ(plume::Color4B(255, 255, 255, 255), plain->getTextColor());
    EXPECT_EQ(plume::TextHAlignment::LEFT, plain->getHorizontalAlignment());

    // The outline colour is given but the width is 0: the width alone decides whether there is an
    // outline.
    plume::Label* none =
        KTLabelUtils::createLabelWithSizeColorAndOutline("x", 20.f, {1, 2, 3, 255}, 0, {255, 0, 0, 255});
    EXPECT_FALSE(none->isOutlined());
    EXPECT_EQ(plume::Color4B(1, 2, 3, 255), none->getTextColor());
    plume::Label* outlined =
        KTLabelUtils::createLabelWithSizeColorAndOutline("x", 20.f, {1, 2, 3, 255}, 2, {6, 25, 108, 255});
    EXPECT_TRUE(outlined->isOutlined());
    EXPECT_FLOAT_EQ(2.f, outlined->getStyle().outlineWidth);
    EXPECT_EQ(plume::Color4B(6, 25, 108, 255), outlined->getStyle().outlineColor);
}

TEST_F(KTFactoriesTest, IconButtonsHaveTheirLooksAndAnOptionalDisabledOne) {
    // An empty name for the third picture means the button has no disabled look, and is not
    // treated as a missing frame.
    plume::MenuItemSprite* without = KTButtonUtils::createIconBtn("btn_nor.png", "btn_dow.png", "");
    ASSERT_NE(nullptr, without);
    EXPECT_NE(nullptr, without->getSelectedImage());
    EXPECT_EQ(nullptr, without->getDisabledImage());
    plume::MenuItemSprite* with = KTButtonUtils::createIconBtn("btn_nor.png", "btn_dow.png", "btn_dis.png");
    EXPECT_NE(nullptr, with->getDisabledImage());
    // A normal picture that cannot be found gives no button at all, so a caller has to be ready
    // for null.
    EXPECT_EQ(nullptr, KTButtonUtils::createIconBtn("missing_nor.png", "btn_dow.png", ""));
}

TEST_F(KTFactoriesTest, LabelsSitAtAFractionOfTheButtonAndScaleButtonsShrinkAboutTheirCentre) {
    for (const char* frame : {"btn_nor.png", "btn_big.png"}) {
        plume::MenuItemSprite* button = KTButtonUtils::createScaleBtnWithLabel(
            frame, "Go", 24.f, {145, 241, 255, 255}, 2, {6, 25, 108, 255}, {0.5f, 0.5f});
        ASSERT_NE(nullptr, button);
        const plume::Size size = button->getContentSize();
        plume::Label* label = nullptr;
        // Keeps the first child that is a Label, so the check does not depend on where among the
        // children it stands.
        for (const auto& child : button->getChildren()) {
            label = label ? label : dynamic_cast<plume::Label*>(child.get());
        }
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(plume::Vec2(size.width * 0.5f, size.height * 0.5f), label->getPosition()) << frame;
        EXPECT_EQ(plume::Vec2(0.5f, 0.5f), label->getAnchorPoint());
        EXPECT_EQ(nullptr, button->getDisabledImage());

        plume::Node* normal = button->getNormalImage();
        plume::Node* pressed = button->getSelectedImage();
        ASSERT_NE(nullptr, pressed);
        EXPECT_FLOAT_EQ(0.9f, pressed->getScale());
        // The boxes include each picture's scale, so equal middles show that the pressed look
        // shrinks about its centre and not towards a corner.
        const plume::Rect n = normal->getBoundingBox();
        const plume::Rect p = pressed->getBoundingBox();
        EXPECT_NEAR(n.getMidX(), p.getMidX(), 1e-3f) << frame;
        EXPECT_NEAR(n.getMidY(), p.getMidY(), 1e-3f) << frame;
        // At scale 0.9 a tenth of the width is lost, half of it on each side: the left edge moves
        // in by 6 points on the 120 wide button and by 15 on the 300 wide one.
        EXPECT_NEAR(size.width * 0.05f, p.getMinX(), 1e-3f);
    }
    plume::MenuItemSprite* low = KTButtonUtils::createIconBtnWithLabel(
        "btn_nor.png", "btn_dow.png", "Free", 20.f, {255, 255, 255, 255}, 0, {0, 0, 0, 255}, {0.5f, 0.08f});
    ASSERT_NE(nullptr, low);
    // The label is expected as the last child. On the 120 by 60 face, the place {0.5, 0.08} comes
    // to x 60 and y 4.8.
    EXPECT_EQ(plume::Vec2(60.f, 60.f * 0.08f), low->getChildren().back()->getPosition());
}

// A translation longer than the button it is written on is drawn smaller to stay on the face; a
// label hung under an icon may be as wide as its text.
// A label on the face keeps inside the face; a caption under an icon may use the button's width,
// short of its rim, so that the captions of a row of buttons never run into each other.
TEST_F(KTFactoriesTest, ALabelOnTheFaceStaysOnItAndACaptionUnderAnIconWithinTheButtonsWidth) {
    // `room` is the share of the button's width the text may take: on the 120 wide button, 102
    // points for the label on the face and 105.6 for the caption.
    struct Case {
        plume::Vec2 place;
        float room;
    };
    for (const Case& c : {Case{{0.5f, 0.5f}, 0.85f}, Case{{0.5f, 0.08f}, 0.88f}}) {
        plume::MenuItemSprite* button =
            KTButtonUtils::createIconBtnWithLabel("btn_nor.png", "btn_dow.png", "A much longer translation",
                                                  24.f, {255, 255, 255, 255}, 2, {0, 0, 0, 255}, c.place);
        ASSERT_NE(nullptr, button);
        auto* label = dynamic_cast<plume::Label*>(button->getChildren().back().get());
        ASSERT_NE(nullptr, label);
        // The content size does not include the label's own scale, so the width on screen is the
        // product of the two.
        const float drawn = label->getContentSize().width * label->getScaleX();
        EXPECT_LE(drawn, c.room * button->getContentSize().width + 1e-3f);
        EXPECT_FLOAT_EQ(label->getScaleX(), label->getScaleY()) << "shrunk evenly";
    }
}

} // namespace
