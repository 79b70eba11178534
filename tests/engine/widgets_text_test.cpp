// Labels (metrics, wrapping, redraw only on change) and digit-strip labels.
#include "engine/core/assets/TextureCache.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/FixedMetricsFontService.h"
#include "engine/core/render/TextLayout.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/LabelAtlas.h"
#include "widgets_fixtures.h"

#include <gtest/gtest.h>

namespace plume::test {
namespace {

// Checks text from measurement to drawn quads, using a font service with fixed metrics so that
// expected sizes can be worked out by hand. Label tests create a label, change it, then read its
// size, its quads or its render counter. The wrapping tests go below the label and call
// layoutTextLines directly, comparing the ranges it fills in. Drawing goes through one list owned
// by the fixture, and the font service and texture cache are global, so each test sets them up and
// clears them through the fixture.
constexpr const char* kFont = "fonts/font_fzcyt.ttf";

class TextTest : public ::testing::Test {
  protected:
    // Members are built before this body runs, so the global service points at a finished object.
    TextTest() { FontService::install(&fonts); }
    ~TextTest() override {
        // Runs before the members are destroyed, so the global pointer is cleared while fonts
        // still exists.
        FontService::install(nullptr);
        TextureCache::getInstance().removeAllTextures();
    }
    // Returns the one shared list, cleared on each call. Read what you need from a result before
    // drawing again, since an earlier reference then shows the new content.
    DrawList& drawn(Node* node) {
        list.clear({1136, 640});
        node->visit(list, AffineTransform::identity(), true);
        return list;
    }
    EngineHarness harness;
    FixedMetricsFontService fonts;
    DrawList list;
};

TEST_F(TextTest, ContentSizeFollowsTheFontMetrics) {
    // Fixed metrics at size 20: 10 points per Latin character, 20 per CJK one, lines 25 high.
    struct Case {
        const char* text;
        // A zero width means no wrapping, and a zero height lets the box grow with its lines.
        Size dimensions;
        int outline;
        Size expected;
    };
    // An outline adds its width on both sides: 50 + 2 * 2 = 54 wide and 25 + 2 * 2 = 29 high. At
    // width 45 four Latin characters fit, so ten make lines of 4, 4 and 2, which is 75 high. Empty
    // text still takes the height of one line.
    const Case cases[] = {
        {"Hello", {}, 0, {50, 25}},
        {"Hello", {}, 2, {54, 29}},
        {"ab\ncde", {}, 0, {30, 50}},
        {"aaa bbb ccc", {70, 0}, 0, {70, 50}},   // wraps after "bbb"
        {"aaa bbb ccc", {110, 0}, 0, {110, 25}}, // fits exactly
        {"abcdefghij", {45, 0}, 0, {45, 75}},    // a word wider than the line is cut
        {"金币金币金", {50, 0}, 0, {50, 75}},    // CJK breaks between characters
        {"short", {200, 100}, 0, {200, 100}},    // a fixed box
        {"", {}, 0, {0, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = Label::createWithTTF(c.text, kFont, 20, c.dimensions);
        ASSERT_NE(label, nullptr);
        if (c.outline > 0) {
            label->enableOutline(Color4B::BLACK, c.outline);
        }
        // Nothing has been drawn here, so the size must be right without a render.
        EXPECT_EQ(label->getContentSize(), c.expected);
    }
}

TEST_F(TextTest, LinesBreakAtSpacesAndKeepNoTrailingSpace) {
    std::vector<TextLine> lines;
    const std::string text = "one two  three\nfour";
    // Every byte measures 1, so the limit of 8 is eight bytes. "one two" takes 7, and "three"
    // moves down whole.
    layoutTextLines(
        text, 8.f, [](std::string_view run) { return static_cast<float>(run.size()); }, lines);
    std::vector<std::string> shown;
    shown.reserve(lines.size());
    for (const TextLine& line : lines) {
        // A line holds only byte offsets into the source text, with end excluded, so the text must
        // outlive the lines.
        shown.emplace_back(text.substr(line.begin, line.end - line.begin));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"one two", "three", "four"}));
}

TEST_F(TextTest, PunctuationStaysWithItsNeighbourAcrossABreak) {
    // Measured as the label font draws at size 20: 10 points per Latin character, 20 per CJK one.
    const TextRunMeasure measure = [](std::string_view run) {
        float width = 0.f;
        // The loop has no step of its own: decodeUtf8 moves pos past the character it reads.
        for (std::size_t pos = 0; pos < run.size();) {
            width += FixedMetricsFontService::advanceOf(decodeUtf8(run, pos), 20.f);
        }
        return width;
    };
    struct Case {
        std::string text;
        float wrapWidth;
        std::vector<std::string> expected;
    };
    // In the first case four characters fill the 80 points and the comma may not lead the next
    // line, so the character before it moves down too. In "Il a dit bonjour !" the words alone
    // take 160 of 170, but the spaced mark would make 180, so "bonjour" goes down with it.
    std::vector<Case> cases = {
        {"金币金币，金币", 80, {"金币金", "币，金币"}},
        {"金币金「币」", 80, {"金币金", "「币」"}}, // an opening mark never ends a line
        {"金，金，", 20, {"金，", "金，"}},         // narrower than a character and its mark
        {"Bonjour !", 80, {"Bonjour !"}},           // a spaced mark overhangs rather than leads
        {"Il a dit bonjour !", 170, {"Il a dit", "bonjour !"}},
        {"« Oui » dit-il", 70, {"« Oui »", "dit-il"}},
        {"金币金币金", 40, {"金币", "金币", "金"}},
        {"가나 다라마", 80, {"가나", "다라마"}}, // Korean breaks at its spaces only
        {"ハンターの", 60, {"ハン", "ターの"}},  // the prolonged sound mark never starts a line
        {"金ゃ金", 20, {"金ゃ", "金"}},          // nor does a small kana
    };
    for (const char* mark : {"，", "。", "、", "！", "？", "；", "：", "）", "」", "』", "》", "…", ",", ".",
                             "!", "?", ";", ":", ")"}) {
        // Even a 10-point Latin mark overflows here, as 80 + 10 is past the limit, so each mark
        // must pull the last character down.
        cases.push_back({std::string("金币金币") + mark, 80, {"金币金", std::string("币") + mark}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<TextLine> lines;
        layoutTextLines(c.text, c.wrapWidth, measure, lines);
        std::vector<std::string> shown;
        shown.reserve(lines.size());
        for (const TextLine& line : lines) {
            shown.emplace_back(c.text.substr(line.begin, line.end - line.begin));
        }
        EXPECT_EQ(shown, c.expected);
    }
}

TEST_F(TextTest, TheImageIsRemadeOnlyWhenSomethingShownChanges) {
    Label* label = Label::createWithTTF("Gold 100", kFont, 20);
    for (int i = 0; i < 5; ++i) {
        drawn(label);
    }
    EXPECT_EQ(label->getRenderCount(), 1u);
    // The service's own count must agree, so no image was made outside the label's counter.
    EXPECT_EQ(fonts.renderCount(), 1u);

    label->setString("Gold 100");
    label->setPosition(300, 200);
    label->setColor(Color3B::RED); // a tint of the quad, not of the image
    label->setOpacity(128);
    label->enableOutline(Color4B::BLACK, 0); // no outline before, none after
    drawn(label);
    EXPECT_EQ(label->getRenderCount(), 1u);

    // The changes pile up on one label, so their order matters: "outline colour" keeps the width
    // of 2 set just before, and "outline off" needs an outline to remove.
    const struct {
        const char* what;
        std::function<void(Label*)> change;
    } changes[] = {
        {"text", [](Label* l) { l->setString("Gold 200"); }},
        {"colour", [](Label* l) { l->setTextColor(Color4B(255, 244, 74, 255)); }},
        {"outline", [](Label* l) { l->enableOutline(Color4B(255, 100, 16, 255), 2); }},
        {"outline colour", [](Label* l) { l->enableOutline(Color4B::BLACK, 2); }},
        {"outline off", [](Label* l) { l->disableEffect(); }},
        {"wrap width", [](Label* l) { l->setWidth(50); }},
        {"alignment", [](Label* l) { l->setAlignment(TextHAlignment::CENTER); }},
        {"font size", [](Label* l) { l->setFontSize(26); }},
    };
    unsigned expected = 1;
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change(label);
        drawn(label);
        // The second draw must add nothing, so each change costs exactly one render.
        drawn(label);
        EXPECT_EQ(label->getRenderCount(), ++expected);
    }
}

TEST_F(TextTest, TheImageShowsTheTextColourAndOutline) {
    Label* label = Label::createWithTTF("I", kFont, 20);
    label->setTextColor(Color4B(200, 10, 10, 255));
    label->enableOutline(Color4B(0, 0, 250, 255), 2);
    // Makes the image without a draw, so the texture can be read at once.
    label->updateContent();
    Texture2D* texture = label->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isPixelBacked());
    const auto& px = texture->getPixels();
    bool text = false;
    bool outline = false;
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
        // Pixels are four bytes in RGBA order. Red and blue together tell the two colours apart,
        // and a zeroed pixel matches neither.
        text = text || (px[i] == 200 && px[i + 2] == 10);
        outline = outline || (px[i] == 0 && px[i + 2] == 250);
    }
    EXPECT_TRUE(text);
    EXPECT_TRUE(outline);
    const std::uint32_t version = texture->getVersion();
    label->setString("II");
    label->updateContent();
    EXPECT_EQ(label->getTexture(), texture); // the same texture, new pixels
    EXPECT_GT(texture->getVersion(), version);
}

TEST_F(TextTest, ALabelIsOneQuadPlacedByItsAlignmentInItsBox) {
    Label* label =
        Label::createWithTTF("ab", kFont, 20, {100, 100}, TextHAlignment::LEFT, TextVAlignment::TOP);
    // With the anchor at the corner and no position set, vertices read directly as box
    // coordinates.
    label->setAnchorPoint({0, 0});
    DrawList& top = drawn(label);
    ASSERT_EQ(top.vertices().size(), 4u);
    EXPECT_EQ(top.vertices()[0].position, Vec2(0, 75)); // the 25-point line at the top of the box
    // The quad spans the full box width of 100, although "ab" is only 20 wide.
    EXPECT_EQ(top.vertices()[2].position, Vec2(100, 100));
    label->setVerticalAlignment(TextVAlignment::BOTTOM);
    EXPECT_EQ(drawn(label).vertices()[0].position, Vec2(0, 0));
    label->setVerticalAlignment(TextVAlignment::CENTER);
    // Half of the spare height: (100 - 25) / 2 = 37.5.
    EXPECT_EQ(drawn(label).vertices()[0].position, Vec2(0, 37.5f));
    // Vertical alignment only moves the quad, unlike the horizontal alignment and wrap width,
    // which remake the image.
    EXPECT_EQ(label->getRenderCount(), 1u);

    // Text taller than its box is cut at the box.
    label->setString("a\nb\nc\nd\ne");
    DrawList& cut = drawn(label);
    ASSERT_EQ(cut.vertices().size(), 4u);
    EXPECT_EQ(cut.vertices()[0].position.y, 0.f);
    EXPECT_EQ(cut.vertices()[2].position.y, 100.f);
    EXPECT_GT(cut.vertices()[0].uv.y - cut.vertices()[2].uv.y, 0.f);
    // Five lines are 125 high in a box of 100. A span below 1 shows that the quad samples part of
    // the image instead of squeezing all of it in.
    EXPECT_LT(cut.vertices()[0].uv.y - cut.vertices()[2].uv.y, 1.f);
}

// A service that can measure but never draw, as when the font file will not open.
class BlindFontService final : public FontService {
  public:
    // Sizes stay real, so the failure shows only when an image is asked for.
    Size measure(std::string_view text, const FontStyle& style) override {
        return metrics.measure(text, style);
    }
    bool render(std::string_view, const FontStyle&, TextImage&) override { return false; }

  private:
    FixedMetricsFontService metrics;
};

TEST_F(TextTest, AFontThatCannotDrawIsNamedOnceAndItsLabelsStayEmpty) {
    BlindFontService blind;
    FontService::install(&blind);
    const std::string font = "fonts/cannot_draw.ttf";
    Label* first = Label::createWithTTF("0001", font, 20);
    Label* second = Label::createWithTTF("Ready", font, 20);
    for (int i = 0; i < 30; ++i) {
        // New text each round calls for a new image, so the single log line expected below has to
        // hold across repeated failures and both labels.
        first->setString(std::to_string(i)); // a counter changes its text every frame
        EXPECT_EQ(drawn(first).triangleCount(), 0u);
        EXPECT_EQ(drawn(second).triangleCount(), 0u);
    }
    std::size_t lines = 0;
    for (const std::string& line : harness.logLines()) {
        lines += line.find(font) != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1u);
    EXPECT_GT(first->getContentSize().width, 0.f) << "metrics stay sane";
}

TEST_F(TextTest, AnUnusableFontSizeGivesNoLabel) {
    EXPECT_EQ(Label::createWithTTF("x", kFont, 0), nullptr);
    EXPECT_EQ(harness.logLines().size(), 1u);
}

TEST_F(TextTest, DigitStripLabelsDrawOneCellPerCharacter) {
    TempFolder folder;
    folder.writePng("imgs/float_nums.png", 100, 20);
    // The 100-point strip holds ten cells of 10, starting at '0', so '1' is cell 1 and its left
    // edge is at 10 / 100 = 0.1.
    LabelAtlas* digits = LabelAtlas::create("1x2", "imgs/float_nums.png", 10, 20, '0');
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getContentSize(), Size(30, 20));
    DrawList& out = drawn(digits);
    ASSERT_EQ(out.vertices().size(), 8u); // 'x' is not in the strip: blank, but it keeps its place
    EXPECT_FLOAT_EQ(out.vertices()[0].uv.x, 0.1f);
    EXPECT_FLOAT_EQ(out.vertices()[4].uv.x, 0.2f);
    EXPECT_EQ(out.vertices()[4].position, Vec2(20, 0));
    digits->setString("");
    EXPECT_EQ(digits->getContentSize(), Size(0, 20));
    EXPECT_TRUE(drawn(digits).vertices().empty());
    // This character lies below the strip's first one, so it has no cell, yet it still takes one
    // cell of width.
    LabelAtlas* control = LabelAtlas::create("\x01", "imgs/float_nums.png", 10, 20, '0');
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->getContentSize(), Size(10, 20)) << "any first text sizes the label";

    // Drops earlier lines so that the count below covers just the three refusals: a zero-width
    // cell, a cell wider than the image and a missing file.
    harness.clearLog();
    EXPECT_EQ(LabelAtlas::create("1", "imgs/float_nums.png", 0, 20, '0'), nullptr);
    EXPECT_EQ(LabelAtlas::create("1", "imgs/float_nums.png", 200, 20, '0'), nullptr);
    EXPECT_EQ(LabelAtlas::create("1", "imgs/none.png", 10, 20, '0'), nullptr);
    EXPECT_EQ(harness.logLines().size(), 3u);
}

} // namespace
} // namespace plume::test
