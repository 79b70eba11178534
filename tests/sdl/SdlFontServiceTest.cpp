// Real TrueType metrics and images, with no display.
#include "engine/sdl/text/SdlFontService.h"

#include "engine/core/assets/FileUtils.h"
#include "engine/core/render/FixedMetricsFontService.h"
#include "support/EngineHarness.h"

#include <cmath>
#include <gtest/gtest.h>

namespace plume {
namespace {

// Measures and draws text with a real font from the asset folder and checks sizes, pixels and
// alignment without opening a window. Most checks compare one result with another, such as a line
// with the same line doubled or an image with its measured block, so they do not depend on the
// font's exact metrics. The fixture points the shared FileUtils at the assets and resets it
// afterwards, so no search path leaks into other tests.
constexpr const char* kFont = "fonts/font_fzcyt.ttf";

// The defaults ask for a single unwrapped, left-aligned line with no outline.
FontStyle style(float size, float wrap = 0.f, TextHAlignment align = TextHAlignment::LEFT,
                float outline = 0.f) {
    FontStyle s;
    s.fontFile = kFont;
    s.fontSize = size;
    s.wrapWidth = wrap;
    s.hAlign = align;
    s.outlineWidth = outline;
    return s;
}

// Mean x (0..1 of the image width) of the inked pixels in rows [rowBegin, rowEnd).
float inkCentre(const TextImage& image, int rowBegin, int rowEnd) {
    double sum = 0.0;
    double weight = 0.0;
    for (int y = rowBegin; y < rowEnd; ++y) {
        for (int x = 0; x < image.pixelsWide; ++x) {
            // Alpha is the fourth byte of a pixel. Using it as the weight lets soft edge pixels
            // count in part, and the cast keeps the index arithmetic out of int.
            const std::uint8_t a = image.rgba[(static_cast<std::size_t>(y) * image.pixelsWide + x) * 4 + 3];
            sum += static_cast<double>(x) * a;
            weight += a;
        }
    }
    // -1 marks rows with no ink; it lies outside 0..1, so it cannot pass for a real centre.
    return weight > 0.0 ? static_cast<float>(sum / weight / image.pixelsWide) : -1.f;
}

struct SdlFontServiceTest : ::testing::Test {
    // The members are built before this body runs, so the search path is in place only for the
    // calls the tests make.
    SdlFontServiceTest() { FileUtils::getInstance().setSearchPaths({PLUME_ASSET_DIR}); }
    ~SdlFontServiceTest() override { FileUtils::getInstance().resetForTests(); }
    test::EngineHarness harness; // captures the log
    SdlFontService fonts;
};

TEST_F(SdlFontServiceTest, MeasuresLinesWrapsAndOutlines) {
    ASSERT_TRUE(fonts.isReady());
    const Size one = fonts.measure("Plume", style(24.f));
    const Size two = fonts.measure("PlumePlume", style(24.f));
    EXPECT_GT(one.width, 24.f);
    // A few points of slack, since doubling the text need not double the width exactly.
    EXPECT_NEAR(two.width, 2.f * one.width, 3.f);
    EXPECT_GE(one.height, 24.f);

    const Size lines = fonts.measure("Plume\nwing\n!", style(24.f));
    EXPECT_FLOAT_EQ(lines.height, 3.f * one.height);

    const Size wrapped =
        fonts.measure("a flock of birds crosses the painted sky at dawn", style(24.f, 160.f));
    // A wrapped block reports the wrap width itself, not the width of its longest line.
    EXPECT_FLOAT_EQ(wrapped.width, 160.f);
    EXPECT_GE(wrapped.height, 3.f * one.height);

    const Size outlined = fonts.measure("Plume", style(24.f, 0.f, TextHAlignment::LEFT, 3.f));
    // The outline adds its width on both sides: 2 * 3 = 6.
    EXPECT_FLOAT_EQ(outlined.width, one.width + 6.f);
    EXPECT_FLOAT_EQ(outlined.height, one.height + 6.f);

    // Chinese text comes from the same font.
    EXPECT_GT(fonts.measure("金币", style(24.f)).width, 40.f);
}

TEST_F(SdlFontServiceTest, ImagesMatchTheMeasuredBlockAndCarryTheColour) {
    FontStyle s = style(30.f);
    s.color = Color4B{10, 200, 30, 255};
    TextImage image;
    ASSERT_TRUE(fonts.render("Gold 100", s, image));
    const Size block = fonts.measure("Gold 100", s);
    // Measured sizes may be fractions, and the image rounds them up to whole pixels.
    EXPECT_EQ(image.pixelsWide, static_cast<int>(std::ceil(block.width)));
    EXPECT_EQ(image.pixelsHigh, static_cast<int>(std::ceil(block.height)));
    int solid = 0;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        // Only fully opaque pixels are compared, so the check does not depend on how soft edges
        // are stored.
        if (image.rgba[i + 3] == 255) {
            ++solid;
            EXPECT_EQ(image.rgba[i], 10);
            EXPECT_EQ(image.rgba[i + 1], 200);
            EXPECT_EQ(image.rgba[i + 2], 30);
        }
    }
    // Makes sure the loop above really compared some pixels.
    EXPECT_GT(solid, 100);

    fonts.setPixelScale(2.f);
    TextImage fine;
    ASSERT_TRUE(fonts.render("Gold 100", s, fine));
    EXPECT_NEAR(fine.pixelsWide, 2 * image.pixelsWide, 2);
    // The pixel scale makes the image finer but leaves the measured size alone, so layout does not
    // change with it.
    EXPECT_EQ(fonts.measure("Gold 100", s).width, block.width);

    TextImage empty;
    // Empty text succeeds with an empty image, unlike a missing font, where render() returns
    // false.
    EXPECT_TRUE(fonts.render("", s, empty));
    EXPECT_EQ(empty.pixelsWide, 0);
}

TEST_F(SdlFontServiceTest, LinesSitWhereTheAlignmentSays) {
    struct Case {
        TextHAlignment align;
        float expectedCentre; // of the short first line, as a fraction of the block width
    };
    for (const Case c : {Case{TextHAlignment::LEFT, 0.05f}, Case{TextHAlignment::CENTER, 0.5f},
                         Case{TextHAlignment::RIGHT, 0.95f}}) {
        TextImage image;
        ASSERT_TRUE(fonts.render("I\nIIIIIIIIIIIIIIIIIIII", style(32.f, 0.f, c.align), image));
        // Two lines of equal height put the short one in the upper half. The long line spans the
        // block, so its centre stays at 0.5 under every alignment.
        EXPECT_NEAR(inkCentre(image, 0, image.pixelsHigh / 2), c.expectedCentre, 0.06f);
        EXPECT_NEAR(inkCentre(image, image.pixelsHigh / 2, image.pixelsHigh), 0.5f, 0.06f);
    }
}

TEST_F(SdlFontServiceTest, AFontThatWillNotOpenIsNamedOnceDrawsNothingAndKeepsSaneSizes) {
    FontStyle s = style(20.f);
    s.fontFile = "fonts/no_such_font.ttf";
    const Size size = fonts.measure("Hello\nthere", s);
    FixedMetricsFontService fixed;
    // Without the font, sizes come from the fixed metrics, so layout still gets usable numbers.
    EXPECT_EQ(size, fixed.measure("Hello\nthere", s));
    EXPECT_GT(size.width, 0.f);
    TextImage image;
    EXPECT_FALSE(fonts.render("Hello", s, image));
    EXPECT_EQ(image.pixelsWide, 0);
    // A third use of the same missing font; the log must still name it just once.
    fonts.measure("again", s);
    EXPECT_EQ(harness.logCount("fonts/no_such_font.ttf"), 1u);
}

} // namespace
} // namespace plume
