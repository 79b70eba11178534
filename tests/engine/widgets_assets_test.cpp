// Property lists, PNG headers, sheets and the frame / texture / animation caches.
#include "engine/core/assets/AnimationCache.h"
#include "engine/core/assets/FileUtils.h"
#include "engine/core/assets/SpriteFrameCache.h"
#include "engine/core/assets/TextureCache.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/scene/Sprite.h"
#include "widgets_fixtures.h"

#include <climits>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace plume::test {
namespace {

// Every test gets a fresh fixture, but the three caches are process-wide singletons that outlive
// it. Without the emptying in the destructor, frames, textures or animations left by one test
// would be found by the next, under names such as a.png that several tests use.
class AssetsTest : public ::testing::Test {
  protected:
    // The destructor body runs before the members are destroyed, so the harness and the temporary
    // folder still exist while the caches let go of what they hold.
    ~AssetsTest() override {
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
        AnimationCache::getInstance().removeAllAnimations();
    }
    // Collects the log lines that the tests count. Members are destroyed in reverse order, so it
    // outlives the folder declared after it.
    EngineHarness harness;
    TempFolder folder;
};

// One dictionary holds a value of each kind, so a single parse covers entity decoding, base64,
// nesting and the empty dictionary. The checks go through valueForKey and then the typed reader
// for that entry.
TEST_F(AssetsTest, ReadsEveryPlistValueType) {
    folder.write("all.plist", plist(R"(<dict>
        <key>text</key><string>a &amp; b</string>
        <key>count</key><integer>-42</integer>
        <key>big</key><integer>99999999999</integer>
        <key>ratio</key><real>0.25</real>
        <key>yes</key><true/>
        <key>no</key><false/>
        <key>when</key><date>2024-01-01T00:00:00Z</date>
        <key>blob</key><data>aGk=</data>
        <key>list</key><array><integer>1</integer><string>2</string><dict><key>k</key><real>3.5</real></dict></array>
        <key>empty</key><dict/>
    </dict>)"));
    const ValueMap map = FileUtils::getInstance().getValueMapFromFile("all.plist");
    EXPECT_EQ(valueForKey(map, "text").asString(), "a & b");
    EXPECT_EQ(valueForKey(map, "count").asInt(), -42);
    // 99999999999 does not fit a 32-bit int, so it is read back as a double, which holds it
    // exactly.
    EXPECT_DOUBLE_EQ(valueForKey(map, "big").asDouble(), 99999999999.0);
    EXPECT_FLOAT_EQ(valueForKey(map, "ratio").asFloat(), 0.25f);
    EXPECT_TRUE(valueForKey(map, "yes").asBool());
    EXPECT_FALSE(valueForKey(map, "no").asBool());
    EXPECT_EQ(valueForKey(map, "when").asString(), "2024-01-01T00:00:00Z");
    // The blob is base64: aGk= decodes to the two bytes of "hi", and the Value hands them over as
    // a string.
    EXPECT_EQ(valueForKey(map, "blob").asString(), "hi");
    // A reference into the map's own data rather than a copy, so the map has to stay alive while
    // the list is used.
    const ValueVector& list = valueForKey(map, "list").asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asInt(), 1);
    EXPECT_EQ(list[1].asInt(), 2); // numbers written as text still read as numbers
    EXPECT_FLOAT_EQ(valueForKey(list[2].asValueMap(), "k").asFloat(), 3.5f);
    EXPECT_EQ(valueForKey(map, "empty").getType(), Value::Type::MAP);
    // Looking up a key that is not there yields a null Value instead of failing, and the empty log
    // checked next shows that the miss is not reported either.
    EXPECT_TRUE(valueForKey(map, "absent").isNull());
    EXPECT_TRUE(harness.logLines().empty());
}

// Text is read as a number as far as it goes: leading blanks and trailing words are ignored, and
// the fraction is cut towards zero, so -7.5 gives -7 and not -8. Values beyond the int range,
// infinities included, stop at INT_MAX or INT_MIN, while nan and text without a number give 0.
TEST_F(AssetsTest, TextReadAsAWholeNumberIsClampedIntoRange) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {" 12 ", 12},
        {"12 birds", 12},
        {"3.9", 3},
        {"-7.5", -7},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"inf", INT_MAX},
        {"-infinity", INT_MIN},
        {"nan", 0},
        {"words", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Value(std::string(c.text)).asInt(), c.expected) << '"' << c.text << '"';
    }
}

TEST_F(AssetsTest, NumbersBecomeTheShortestTextThatReadsBackTheSame) {
    struct Case {
        double number;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {100.0, "100"},
        {0.25, "0.25"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {-2.5e-7, "-2.5e-07"},
        {1e20, "1e+20"},
        {123456789012.0, "123456789012"},
        {static_cast<double>(0.1f), "0.10000000149011612"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Value(c.number).asString(), c.text) << c.text;
    }
    // Whatever the number, its text reads back as the very same double.
    const double awkward[] = {std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::min(),
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::epsilon(),
                              5e-324 * 3,
                              9007199254740993.0,
                              0.30000000000000004,
                              1e23,
                              -987.654321e-100};
    // EXPECT_EQ compares doubles exactly, with no tolerance, so a single lost digit fails here.
    // The list takes in the largest, the smallest normal and the smallest subnormal values. nan is
    // left out because it never equals itself.
    for (const double d : awkward) {
        EXPECT_EQ(Value(Value(d).asString()).asDouble(), d) << Value(d).asString();
    }
    EXPECT_EQ(Value(2.5f).asString(), "2.5");
}

// Whatever is wrong with the file, the caller gets an empty map, never a half-filled one, and the
// log gets exactly one line with the file's name in it.
TEST_F(AssetsTest, MalformedPlistsGiveAnEmptyMapAndOneLogLineNamingTheFile) {
    // Arrays nested five levels past kMaxPlistDepth. They are closed again in equal number below,
    // so the markup is balanced and only the depth is left to refuse.
    std::string deep;
    for (int i = 0; i < FileUtils::kMaxPlistDepth + 5; ++i) {
        deep += "<array>";
    }
    for (int i = 0; i < FileUtils::kMaxPlistDepth + 5; ++i) {
        deep += "</array>";
    }
    struct Case {
        const char* name;
        std::string contents;
    };
    // Each row breaks one rule. The truncated one keeps just the first 60 characters of the
    // document, and 1e999 is well-formed text that overflows a double, whose largest value is
    // about 1.8e308.
    const Case cases[] = {
        {"empty", ""},
        {"not_xml", "this is not a property list"},
        {"truncated", plist("<dict><key>a</key><string>b</string>").substr(0, 60)},
        {"top_is_array", plist("<array><integer>1</integer></array>")},
        {"key_without_value", plist("<dict><key>a</key></dict>")},
        {"value_without_key", plist("<dict><string>a</string></dict>")},
        {"bad_integer", plist("<dict><key>a</key><integer>12x</integer></dict>")},
        {"bad_real", plist("<dict><key>a</key><real>nope</real></dict>")},
        {"infinite_real", plist("<dict><key>a</key><real>1e999</real></dict>")},
        {"unknown_element", plist("<dict><key>a</key><banana/></dict>")},
        {"bad_data", plist("<dict><key>a</key><data>!!!</data></dict>")},
        {"too_deep", plist("<dict><key>a</key>" + deep + "</dict>")},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, since the checks in the loop look the same
        // for every row.
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".plist";
        folder.write(file, c.contents);
        // Cleared after the file is written and just before the read, so the count of one below
        // belongs to this case alone.
        harness.clearLog();
        EXPECT_TRUE(FileUtils::getInstance().getValueMapFromFile(file).empty());
        // ASSERT rather than EXPECT: with an empty log, the index 0 on the next line would be out
        // of range.
        ASSERT_EQ(harness.logLines().size(), 1u);
        EXPECT_NE(harness.logLines()[0].find(file), std::string::npos) << harness.logLines()[0];
    }
    harness.clearLog();
    EXPECT_TRUE(FileUtils::getInstance().getValueMapFromFile("missing.plist").empty());
    EXPECT_EQ(harness.logCount("missing.plist"), 1u);
}

// Both folders hold a.txt with different contents, so the text that comes back tells which folder
// was searched first. b.txt is only in the second and shows the search moving on after a miss.
TEST_F(AssetsTest, SearchPathsAreTriedInOrder) {
    TempFolder second;
    folder.write("a.txt", "first");
    second.write("a.txt", "second");
    second.write("b.txt", "only second");
    FileUtils& files = FileUtils::getInstance();
    files.setSearchPaths({folder.path().string(), second.path().string()});
    EXPECT_EQ(files.getStringFromFile("a.txt"), "first");
    EXPECT_EQ(files.getStringFromFile("b.txt"), "only second");
    EXPECT_EQ(files.fullPathForFilename("b.txt"), second.file("b.txt"));
    EXPECT_TRUE(files.isFileExist(second.file("a.txt"))); // absolute names are used as they are
    EXPECT_FALSE(files.isFileExist("c.txt"));
    // The second folder is already listed, so even with the extra true argument this call changes
    // nothing: had it gone to the front, a.txt would now read "second".
    files.addSearchPath(second.path().string(), true);
    files.addSearchPath(folder.path().string());          // already listed: ignored
    EXPECT_EQ(files.getStringFromFile("a.txt"), "first"); // the duplicate did not move
    // Deletes a file that has already been found and read. A resolved path kept from the earlier
    // lookups would now point at nothing, so the lookup has to check the disk again and fall
    // through to the second folder.
    std::filesystem::remove(folder.path() / "a.txt");
    EXPECT_EQ(files.getStringFromFile("a.txt"), "second"); // a vanished file is not remembered
}

TEST_F(AssetsTest, PngSizeComesFromTheHeader) {
    folder.writePng("imgs/wide.png", 1136, 640);
    Texture2D* texture = TextureCache::getInstance().addImage("imgs/wide.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 1136);
    EXPECT_EQ(texture->getPixelsHigh(), 640);
    EXPECT_EQ(texture->getPath(), folder.file("imgs/wide.png"));
    // The same pointer comes back, not an equal texture. The short name is resolved to the full
    // path before the lookup, which is why getTextureForKey and removeTextureForKey accept the
    // short name as well.
    EXPECT_EQ(TextureCache::getInstance().addImage("imgs/wide.png"), texture); // cached by full path
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("imgs/wide.png"), texture);
    TextureCache::getInstance().removeTextureForKey("imgs/wide.png");
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("imgs/wide.png"), nullptr);
}

// Starts from a valid 4 x 4 picture and spoils one thing at a time. A refused image gives a null
// texture and one log line with its name, and Sprite::create passes the null on.
TEST_F(AssetsTest, BrokenPngHeadersAreRefused) {
    folder.writePng("good.png", 4, 4);
    const std::string good = folder.read("good.png");
    // Works on a copy, so the good bytes stay intact for the next row. Offsets follow the PNG
    // layout: signature from 0, chunk type from 12, big-endian width from 16 to 19, bit depth at
    // 24, colour type at 25.
    auto patched = [&](std::size_t at, char byte) {
        std::string s = good;
        s[at] = byte;
        return s;
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The width 4 is stored as 00 00 00 04: clearing byte 19 makes it 0, and 0x7F in byte 16 makes
    // it over two thousand million. PNG has no bit depth 3 and no colour type 5. The 20-byte file
    // ends before the height.
    const Case cases[] = {
        {"empty.png", ""},
        {"short.png", good.substr(0, 20)},
        {"signature.png", patched(1, 'Q')},
        {"chunk_type.png", patched(12, 'X')},
        {"zero_width.png", patched(19, 0)},
        {"huge_width.png", patched(16, 0x7F)},
        {"bit_depth.png", patched(24, 3)},
        {"colour_type.png", patched(25, 5)},
        {"text.png", "just some text, definitely not an image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(c.name, c.bytes);
        harness.clearLog();
        EXPECT_EQ(TextureCache::getInstance().addImage(c.name), nullptr);
        EXPECT_EQ(harness.logCount(c.name), 1u);
    }
    harness.clearLog();
    EXPECT_EQ(TextureCache::getInstance().addImage("nowhere.png"), nullptr);
    EXPECT_EQ(harness.logCount("nowhere.png"), 1u);
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
}

// The outline text is eight whole numbers with single spaces between: left, top, right, bottom,
// then the corner cuts clockwise from the top left. In the octagon row the first cut is 8, which
// turns the corner (4, 2) into (12, 2) and (4, 10). A zero cut leaves one corner instead of two.
TEST_F(AssetsTest, AVisibleOutlineInThePngBecomesTheTexturesOutlineAndABadOneIsLoggedAndLeftOut) {
    struct Case {
        const char* outline;
        std::vector<Vec2> corners; // in 64 x 32 pixels; empty: the whole picture
        bool logged;
    };
    // A cut may reach half the shorter side but not pass it: with a height of 32, 16 is accepted
    // and 17 refused. The right and bottom edges are positions, not sizes, so "10 0 10 32" has no
    // width.
    const Case cases[] = {
        {"", {}, false},
        // A box with all four corners cut: an octagon, clockwise as the rows run.
        {"4 2 60 30 8 4 2 6",
         {{12, 2}, {56, 2}, {60, 6}, {60, 28}, {58, 30}, {10, 30}, {4, 24}, {4, 10}},
         false},
        // No cuts: the box alone; one cut: five corners.
        {"0 0 64 32 0 0 0 0", {{0, 0}, {64, 0}, {64, 32}, {0, 32}}, false},
        {"0 0 64 32 16 0 0 0", {{16, 0}, {64, 0}, {64, 32}, {0, 32}, {0, 16}}, false},
        {"0 0 65 32 0 0 0 0", {}, true},  // wider than the picture
        {"10 0 10 32 0 0 0 0", {}, true}, // empty
        {"0 0 64 32 17 0 0 0", {}, true}, // a cut past half the shorter side
        {"0 0 64 32 -1 0 0 0", {}, true},
        {"0 0 64 32 0 0 0", {}, true},
        {"0 0 64 32 0 0 0 0 0", {}, true},
        {"0 0 64 32 0 0 0 x", {}, true},
        {"0  0 64 32 0 0 0 0", {}, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outline);
        // A new name for each row, because the texture cache would otherwise return the first
        // row's texture again. The numbering matters further down: outline_1.png is the octagon.
        const std::string name = "outline_" + std::to_string(n++) + ".png";
        folder.writePng(name, 64, 32, c.outline);
        harness.clearLog();
        Texture2D* texture = TextureCache::getInstance().addImage(name);
        ASSERT_NE(texture, nullptr); // the picture is drawn either way
        // A refused outline costs one log line and not the picture: the texture is still there,
        // with no corners.
        EXPECT_EQ(harness.logCount("visible outline"), c.logged ? 1u : 0u);
        const Texture2D::VisibleOutline& outline = texture->getVisibleOutline();
        ASSERT_EQ(outline.count, c.corners.size());
        for (std::size_t i = 0; i < c.corners.size(); ++i) {
            // Corners are kept as fractions of the picture, so (12, 2) in 64 x 32 pixels becomes
            // (0.1875, 0.0625). Both sides are powers of two, so the division is exact.
            EXPECT_EQ(outline.corners[i], Vec2(c.corners[i].x / 64.f, c.corners[i].y / 32.f)) << i;
        }
    }
    // A text chunk of another name is none of the engine's business.
    Texture2D::VisibleOutline outline;
    std::string other = folder.read("outline_1.png");
    // The new name has seven letters like the old one, so the chunk's length and the position of
    // what follows stay right.
    other.replace(other.find("Visible"), 7, "Comment");
    // True here means that nothing was wrong, not that an outline was found; the count of 0 tells
    // that there is none.
    EXPECT_TRUE(TextureCache::readVisibleOutline(reinterpret_cast<const std::uint8_t*>(other.data()),
                                                 other.size(), {64, 32}, outline));
    EXPECT_EQ(outline.count, 0u);
    // A chunk cut short by the end of what was read is not read.
    const std::string whole = folder.read("outline_1.png");
    // Same bytes, but the reader is told that there are six fewer. An incomplete chunk counts as
    // absent and not as bad, so the result is true again.
    EXPECT_TRUE(TextureCache::readVisibleOutline(reinterpret_cast<const std::uint8_t*>(whole.data()),
                                                 whole.size() - 6, {64, 32}, outline));
    EXPECT_EQ(outline.count, 0u);
}

// Wraps frame entries in a complete sheet. The declared size stays {256,128} whatever image the
// test writes. The views are turned into strings because operator+ does not join a std::string and
// a std::string_view.
std::string sheet(std::string_view frames, std::string_view texture = "sheet.png") {
    return plist(std::string("<dict><key>frames</key><dict>") + std::string(frames) +
                 "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                 "<key>textureFileName</key><string>" +
                 std::string(texture) + "</string><key>size</key><string>{256,128}</string></dict></dict>");
}

// Builds one entry for sheet(). With no source given, the sourceSize key is left out entirely, and
// the frame's own size then serves as the original size, as plain.png shows with 30 x 40.
std::string frame(std::string_view name, std::string_view rect, bool rotated,
                  std::string_view offset = "{0,0}", std::string_view source = "") {
    std::string sourceSize(source);
    if (sourceSize.empty()) {
        sourceSize = "{0,0}";
    }
    return std::string("<key>") + std::string(name) + "</key><dict><key>frame</key><string>" +
           std::string(rect) + "</string><key>offset</key><string>" + std::string(offset) +
           "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           "<key>sourceColorRect</key><string>{{0,0},{0,0}}</string>" +
           (source.empty() ? std::string() : "<key>sourceSize</key><string>" + sourceSize + "</string>") +
           "</dict>";
}

// Follows three frames from the sheet's text through the cache to sprites and on to the draw list,
// then removes the sheet and checks that its names are gone.
TEST_F(AssetsTest, SheetFramesAreReadWithRotationTrimmingAndOffsets) {
    folder.writePng("res/sheet.png", 256, 128);
    folder.write("res/sheet.plist",
                 sheet(frame("plain.png", "{{10,20},{30,40}}", false) +
                       frame("turned.png", "{{100,0},{50,20}}", true) +
                       frame("trimmed.png", "{{0,64},{20,10}}", false, "{3,-2}", "{40,30}")));
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("res/sheet.plist"));
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("res/sheet.plist"));
    EXPECT_EQ(cache.getSpriteFrameCount(), 3u);

    SpriteFrame* plain = cache.getSpriteFrameByName("plain.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getRect(), Rect(10, 20, 30, 40));
    EXPECT_EQ(plain->getOriginalSize(), Size(30, 40));
    // The sheet names its image as sheet.png without a folder, and the image is found beside the
    // plist in res.
    EXPECT_EQ(plain->getTexture()->getPath(), folder.file("res/sheet.png"));

    // A rotated frame of 50 x 20 lies turned in the texture (20 wide, 50 high from (100, 0)).
    Sprite* turned = Sprite::createWithSpriteFrameName("turned.png");
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->getContentSize(), Size(50, 20));
    EXPECT_TRUE(turned->isTextureRectRotated());
    // uvAt takes positions in the picture with y upwards, so (0, 1) is its top left corner, while
    // the texture's y runs down. Multiplying by the 256 x 128 sheet size turns the fractions back
    // into pixels.
    const Vec2 topLeft = turned->uvAt(0.f, 1.f);
    const Vec2 topRight = turned->uvAt(1.f, 1.f);
    const Vec2 bottomLeft = turned->uvAt(0.f, 0.f);
    EXPECT_FLOAT_EQ(topLeft.x * 256.f, 120.f); // the picture's top edge runs down the region's right side
    EXPECT_FLOAT_EQ(topLeft.y * 128.f, 0.f);
    EXPECT_FLOAT_EQ(topRight.x * 256.f, 120.f);
    EXPECT_FLOAT_EQ(topRight.y * 128.f, 50.f);
    EXPECT_FLOAT_EQ(bottomLeft.x * 256.f, 100.f);
    EXPECT_FLOAT_EQ(bottomLeft.y * 128.f, 0.f);

    // Trimmed: shown at its original size, the kept part placed by the offset.
    Sprite* trimmed = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->getContentSize(), Size(40, 30));
    // The 20 x 10 part is centred in 40 x 30 and then moved by the offset (3, -2): x is (40 - 20)
    // / 2 + 3 = 13 and y is (30 - 10) / 2 - 2 = 8.
    EXPECT_EQ(trimmed->getQuadRect(), Rect(13, 8, 20, 10));
    trimmed->setFlippedX(true);
    // Flipping mirrors the kept part within the full width, not within itself: 40 - 13 - 20 = 7.
    // The y position does not change.
    EXPECT_EQ(trimmed->getQuadRect(), Rect(7, 8, 20, 10));

    DrawList list;
    list.clear({1136, 640});
    trimmed->setFlippedX(false);
    trimmed->setPosition(100, 100);
    trimmed->visit(list, AffineTransform::identity(), true);
    // One sprite adds one quad of four vertices, and the batch carries the sheet's texture. ASSERT
    // stops the test before it looks at a batch that might not exist.
    ASSERT_EQ(list.vertices().size(), 4u);
    EXPECT_EQ(list.batches().at(0).texture, trimmed->getTexture());

    cache.removeSpriteFramesFromFile("res/sheet.plist");
    EXPECT_EQ(cache.getSpriteFrameCount(), 0u);
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("res/sheet.plist"));
    harness.clearLog();
    EXPECT_EQ(Sprite::createWithSpriteFrameName("plain.png"), nullptr);
    EXPECT_EQ(harness.logCount("missing frame 'plain.png'"), 1u);
}

// A sheet fails as a whole when its image, its frames or the file itself is missing; a bad frame
// within a readable sheet is merely skipped.
TEST_F(AssetsTest, BadSheetsAddNothingAndSayWhy) {
    folder.writePng("res/sheet.png", 64, 64);
    folder.write("res/no_texture.plist", sheet(frame("a.png", "{{0,0},{8,8}}", false), "gone.png"));
    folder.write("res/no_frames.plist", plist("<dict><key>metadata</key><dict/></dict>"));
    // Frames are held against the real 64 x 64 image, not the declared 256 x 128: outside.png ends
    // at 60 + 8 = 68. turned_out.png would fit unturned, but turned it is 30 high and ends at 40 +
    // 30 = 70. garbled.png lacks its height.
    folder.write(
        "res/outside.plist",
        sheet(frame("inside.png", "{{0,0},{8,8}}", false) + frame("outside.png", "{{60,0},{8,8}}", false) +
              frame("turned_out.png", "{{0,40},{30,8}}", true) + frame("garbled.png", "{{0,0},{8}}", false)));
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    EXPECT_FALSE(cache.addSpriteFramesWithFile("res/no_texture.plist"));
    EXPECT_EQ(harness.logCount("gone.png"), 2u); // the cache names the image, the sheet names it too
    EXPECT_FALSE(cache.addSpriteFramesWithFile("res/no_frames.plist"));
    EXPECT_FALSE(cache.addSpriteFramesWithFile("res/absent.plist"));
    EXPECT_EQ(harness.logCount("res/absent.plist"), 1u);
    EXPECT_EQ(cache.getSpriteFrameCount(), 0u);

    // A sheet with some bad frames keeps the good ones.
    harness.clearLog();
    EXPECT_TRUE(cache.addSpriteFramesWithFile("res/outside.plist"));
    EXPECT_NE(cache.findSpriteFrame("inside.png"), nullptr);
    EXPECT_EQ(cache.findSpriteFrame("outside.png"), nullptr);
    EXPECT_EQ(cache.findSpriteFrame("turned_out.png"), nullptr);
    EXPECT_EQ(cache.findSpriteFrame("garbled.png"), nullptr);
    // Three refused frames and three lines, so the failed findSpriteFrame lookups above add none
    // of their own.
    EXPECT_EQ(harness.logLines().size(), 3u);
}

// Both sheets define shared.png, at different places, so its rectangle tells whose frame is in the
// cache. The sheet loaded later takes the name over, and removing the first sheet then drops only
// what still belongs to it.
TEST_F(AssetsTest, RemovingASheetKeepsFramesAnotherSheetTookOver) {
    folder.writePng("a.png", 32, 32);
    folder.writePng("b.png", 32, 32);
    folder.write("a.plist", sheet(frame("shared.png", "{{0,0},{8,8}}", false) +
                                      frame("only_a.png", "{{8,0},{8,8}}", false),
                                  "a.png"));
    folder.write("b.plist", sheet(frame("shared.png", "{{0,8},{8,8}}", false), "b.png"));
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("a.plist"));
    ASSERT_TRUE(cache.addSpriteFramesWithFile("b.plist"));
    cache.removeSpriteFramesFromFile("a.plist");
    ASSERT_NE(cache.findSpriteFrame("shared.png"), nullptr);
    EXPECT_EQ(cache.findSpriteFrame("shared.png")->getRect(), Rect(0, 8, 8, 8));
    EXPECT_EQ(cache.findSpriteFrame("only_a.png"), nullptr);
}

// A game sprite that builds itself from a picture in its own init().
class Banner : public Sprite {
  public:
    // Hands its own init to createWith. Declaring create here also hides the create functions of
    // Sprite, so Banner::create takes no file name.
    static Banner* create() { return plume::createWith<Banner>(&Banner::init); }
    // The result of initWithFile is passed on, so a picture that cannot be loaded makes this init
    // fail too.
    bool init() override { return initWithFile("banner.png"); }

  protected:
    // Protected, so the tests cannot build a Banner directly and skip init; they go through
    // create().
    Banner() = default;
};

// The size comes from the picture and the anchor sits in the middle, so the sprite's usual set-up
// also happens when a subclass starts it from its own init.
TEST_F(AssetsTest, ASpriteSubclassMayBuildItselfInItsOwnInit) {
    folder.writePng("banner.png", 64, 16);
    Banner* banner = Banner::create();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getContentSize(), Size(64, 16));
    EXPECT_EQ(banner->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(AssetsTest, AnimationCacheKeepsAnimationsByName) {
    folder.writePng("a.png", 32, 32);
    Texture2D* texture = TextureCache::getInstance().addImage("a.png");
    Animation* first = Animation::createWithSpriteFrames(
        {SpriteFrame::createWithTexture(texture, Rect(0, 0, 8, 8)), nullptr}, 0.1f);
    AnimationCache& cache = AnimationCache::getInstance();
    cache.addAnimation(first, "fish_1_0");
    EXPECT_EQ(cache.getAnimation("fish_1_0"), first);
    // Two frames were passed in and one of them was null; the null is dropped instead of being
    // kept as a gap.
    EXPECT_EQ(first->getFrames().size(), 1u);
    harness.clearLog();
    // getAnimation logs a missing name once. The check after the removal uses findAnimation
    // instead, which also answers a miss with null.
    EXPECT_EQ(cache.getAnimation("fish_2_0"), nullptr);
    EXPECT_EQ(harness.logCount("fish_2_0"), 1u);
    cache.removeAnimation("fish_1_0");
    EXPECT_EQ(cache.findAnimation("fish_1_0"), nullptr);
}

} // namespace
} // namespace plume::test
