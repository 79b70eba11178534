// Fitting labels into the room a picture leaves them, with fixed metrics: at size S a Latin
// character is S/2 wide and a line 1.25 S high.
#include "toolkit/LabelFit.h"

#include "engine/core/render/FixedMetricsFontService.h"
#include "engine/core/scene/Label.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kFont = "fonts/font_fzcyt.ttf";

class LabelFitTest : public ::testing::Test {
  protected:
    LabelFitTest() { plume::FontService::install(&fonts); }
    ~LabelFitTest() override { plume::FontService::install(nullptr); }
    plume::test::EngineHarness harness;
    plume::FixedMetricsFontService fonts;
};

TEST_F(LabelFitTest, AWrappedTextIsSetSmallerUntilItsLinesFitTheRoom) {
    struct Case {
        const char* what;
        const char* text;
        float maxHeight;
        float fontSize; // after fitting
    };
    // Wrapped at 100 points; the room is two lines of size 20 (50 points) unless said otherwise.
    const Case cases[] = {
        {"fits as it is", "aaaa bbbb", 50.f, 20.f},
        {"three lines at 20, two at 18", "aaaaa bbbbb ccccc", 50.f, 18.f},
        {"never below the smallest size", "aaaa bbbb cccc dddd eeee ffff gggg", 50.f, 14.f},
        {"no room at all", "aaaa", 0.f, 14.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plume::Label* label = plume::Label::createWithTTF(c.text, kFont, 20.f, {100.f, 0.f});
        ASSERT_NE(label, nullptr);
        fitWrappedLabelToHeight(*label, c.maxHeight, 14.f);
        EXPECT_FLOAT_EQ(label->getFontSize(), c.fontSize);
        EXPECT_FLOAT_EQ(label->getDimensions().width, 100.f) << "the wrap width stays";
        EXPECT_FLOAT_EQ(label->getScale(), 1.f);
        if (c.fontSize > 14.f) {
            EXPECT_LE(label->getContentSize().height, c.maxHeight);
        }
    }
}

TEST_F(LabelFitTest, AWideLabelIsScaledDownEvenlyAndANarrowOneKeepsItsScale) {
    plume::Label* wide = plume::Label::createWithTTF("abcdefghij", kFont, 20.f); // 100 wide
    ASSERT_NE(wide, nullptr);
    fitLabelToWidth(*wide, 80.f);
    EXPECT_FLOAT_EQ(wide->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(wide->getScaleY(), 0.8f);
    plume::Label* narrow = plume::Label::createWithTTF("abc", kFont, 20.f);
    ASSERT_NE(narrow, nullptr);
    fitLabelToWidth(*narrow, 80.f);
    EXPECT_FLOAT_EQ(narrow->getScale(), 1.f);
}

} // namespace
