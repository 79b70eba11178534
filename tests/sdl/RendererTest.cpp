// Drawing known scenes offscreen and checking the pixels that come out.
#include "RenderFixture.h"
#include "engine/core/app/Director.h"
#include "engine/core/particles/ParticleSystemQuad.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/Texture2D.h"
#include "engine/core/scene/ClippingNode.h"
#include "engine/core/scene/DrawNode.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/LayerColor.h"
#include "engine/core/scene/ProgressTimer.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

namespace plume::test {
namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kYellow{255, 255, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
// Half of the 1136 x 640 design area; most probes below are offsets from this point.
constexpr Vec2 kCentre{568.f, 320.f};

// Fills a tightly packed buffer of four bytes per pixel in the order red, green, blue, alpha, so 8
// x 8 takes 256 bytes.
Texture2D* solidTexture(int w, int h, Color4B c) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = c.r;
        rgba[i + 1] = c.g;
        rgba[i + 2] = c.b;
        rgba[i + 3] = c.a;
    }
    return Texture2D::createWithPixels(w, h, std::move(rgba));
}

// Ignores alpha and leaves a little room for rounding. The tests use it to recognise spots where
// nothing was drawn, since the empty target reads as black.
bool isBlack(Color4B c) {
    return c.r < 16 && c.g < 16 && c.b < 16;
}

using RendererTest = RenderFixture;

// The four colours show the direction of the turn, the black probes the swapped sides. On screen a
// quarter is 64 x 32 before the turn and 32 x 64 after it, so offsets of 16 across and 32 up or
// down hit the quarters' middles.
TEST_F(RendererTest, SpriteRotatedNinetyDegreesClockwiseTurnsItsQuartersAndSwapsItsSides) {
    const std::string png = writeQuartersPng("quarters", 64, 32, {kRed, kGreen, kBlue, kYellow});
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create(png);
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(kCentre);
    sprite->setScale(2.f); // 128 x 64 on screen before turning
    sprite->setRotation(90.f);
    scene->addChild(sprite);
    show(scene);
    save("sprite_rotated");

    // A quarter turn clockwise takes top-left to top-right, top-right to bottom-right, and so on.
    EXPECT_TRUE(near(at(kCentre.x - 16, kCentre.y + 32), kBlue));
    EXPECT_TRUE(near(at(kCentre.x + 16, kCentre.y + 32), kRed));
    EXPECT_TRUE(near(at(kCentre.x + 16, kCentre.y - 32), kGreen));
    EXPECT_TRUE(near(at(kCentre.x - 16, kCentre.y - 32), kYellow));
    // Now 64 wide and 128 tall.
    EXPECT_FALSE(isBlack(at(kCentre.x, kCentre.y + 60)));
    // Unturned, the sprite would reach 64 points to either side and cover this spot; turned, it
    // reaches only 32.
    EXPECT_TRUE(isBlack(at(kCentre.x + 40, kCentre.y)));
    EXPECT_TRUE(isBlack(at(kCentre.x - 40, kCentre.y)));
}

TEST_F(RendererTest, SpriteColourOpacityAndFlipAreApplied) {
    const std::string png = writeQuartersPng("white", 32, 32, {kWhite, kWhite, kWhite, kRed});
    Scene* scene = Scene::create();
    Sprite* tinted = Sprite::create(png);
    ASSERT_NE(tinted, nullptr);
    tinted->setPosition({200.f, 320.f});
    tinted->setScale(2.f);
    tinted->setColor(Color3B{0, 255, 0});
    // 128 of 255 is about half, so green over the black target comes out near 128.
    tinted->setOpacity(128);
    scene->addChild(tinted);
    Sprite* flipped = Sprite::create(png);
    flipped->setPosition({400.f, 320.f});
    flipped->setScale(2.f);
    flipped->setFlippedX(true);
    scene->addChild(flipped);
    show(scene);

    // Samples the middle of the top-left quarter, which is white in the file: white times the
    // green tint gives (0, 255, 0), and the opacity brings that to (0, 128, 0). The target itself
    // stays opaque, hence alpha 255.
    EXPECT_TRUE(near(at(200.f - 16, 320.f + 16), Color4B{0, 128, 0, 255}));
    // The red quarter moves from bottom-right to bottom-left.
    EXPECT_TRUE(near(at(400.f - 16, 320.f - 16), kRed));
    // The white bottom-left quarter has taken the red one's place, so the picture was mirrored and
    // not merely painted over.
    EXPECT_TRUE(near(at(400.f + 16, 320.f - 16), kWhite));
}

// Scans the label's box point by point, counting fill and outline pixels and noting what colour
// comes first in each row. An outline drawn over the fill would leave too little white; one that
// is missing or shifted would let rows start with white.
TEST_F(RendererTest, LabelOutlineIsDrawnBehindAndAroundTheFill) {
    Scene* scene = Scene::create();
    Label* label = Label::createWithTTF("HI", "fonts/font_fzcyt.ttf", 96.f);
    ASSERT_NE(label, nullptr);
    label->setTextColor(kWhite);
    label->enableOutline(kRed, 4);
    label->setPosition(kCentre);
    scene->addChild(label);
    show(scene);
    save("label_outline");

    const Size box = label->getContentSize();
    int fill = 0;
    int outline = 0;
    int rowsStartingRed = 0;
    int rowsWithInk = 0;
    for (float y = kCentre.y - box.height / 2; y < kCentre.y + box.height / 2; y += 1.f) {
        bool firstSeen = false;
        for (float x = kCentre.x - box.width / 2; x < kCentre.x + box.width / 2; x += 1.f) {
            const Color4B c = at(x, y);
            // The two tests leave a wide gap between them, so blended edge pixels count as neither
            // fill nor outline.
            const bool white = c.r > 200 && c.g > 200 && c.b > 200;
            const bool red = c.r > 200 && c.g < 60 && c.b < 60;
            fill += white;
            outline += red;
            if (!firstSeen && (c.r > 128 || c.g > 128)) {
                firstSeen = true;
                ++rowsWithInk;
                // The first pixel of a stroke is often a dim, smoothed edge that fails the strict
                // red test. It still counts as red when its green is under half its red: (150, 20,
                // 20) qualifies, (150, 150, 150) does not.
                rowsStartingRed += red || (c.g < c.r / 2);
            }
        }
    }
    EXPECT_GT(fill, 500);
    EXPECT_GT(outline, 300);
    // Coming in from the left, each stroke meets the outline before the fill.
    EXPECT_GT(rowsWithInk, 40);
    // One row in ten may break the rule. The product is taken before the integer division, so 41
    // rows need at least 36.
    EXPECT_GE(rowsStartingRed, rowsWithInk * 9 / 10);
}

TEST_F(RendererTest, AdditiveParticlesAddToWhatIsBelowWhileAlphaParticlesCoverIt) {
    struct Case {
        BlendMode blend;
        int expectedRed; // the background's red channel under the particles
    };
    // The particles have no red. Adding them leaves the background's 100 as it is, while opaque
    // alpha particles replace it with 0.
    for (const Case c : {Case{BlendMode::Additive, 100}, Case{BlendMode::Alpha, 0}}) {
        SCOPED_TRACE(c.blend == BlendMode::Additive ? "additive" : "alpha");
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B{100, 0, 0, 255}));
        ParticleSystemQuad* particles = ParticleSystemQuad::createWithTotalParticles(40);
        ASSERT_NE(particles, nullptr);
        particles->setEmissionRate(1000.f);
        particles->setLife(10.f);
        particles->setStartSize(40.f);
        particles->setStartColor({0.f, 0.f, 0.5f, 1.f});
        // Start and end colours are equal, so a particle's age cannot change the expected blue.
        particles->setEndColor({0.f, 0.f, 0.5f, 1.f});
        particles->setBlendMode(c.blend);
        particles->setPosition(kCentre);
        scene->addChild(particles);
        // The scene is run without drawing, because the particles need some frames to be emitted
        // before the picture means anything.
        harness.runScene(scene);
        stepAndDraw(5);
        if (c.blend == BlendMode::Additive) {
            save("particles_additive");
        }
        const Color4B centre = at(kCentre.x, kCentre.y);
        EXPECT_NEAR(centre.r, c.expectedRed, 3);
        // Many additive squares on one spot saturate; alpha ones show one square's blue.
        EXPECT_GE(centre.b, c.blend == BlendMode::Additive ? 250 : 120);
        // Away from the particles, the plain background must be untouched in both modes.
        EXPECT_TRUE(near(at(kCentre.x + 100, kCentre.y), Color4B{100, 0, 0, 255}));
    }
}

TEST_F(RendererTest, ClippingNodeShowsItsChildOnlyInsideTheCircle) {
    Scene* scene = Scene::create();
    DrawNode* circle = DrawNode::create();
    // Drawn around the node's own origin, so moving the clipping node to the centre moves the
    // circle along with the sprite.
    circle->drawSolidCircle({0.f, 0.f}, 80.f, 64, Color4F{1.f, 1.f, 1.f, 1.f});
    ClippingNode* clip = ClippingNode::create(circle);
    clip->setPosition(kCentre);
    Sprite* sprite = Sprite::createWithTexture(solidTexture(200, 200, kGreen));
    ASSERT_NE(sprite, nullptr);
    clip->addChild(sprite);
    scene->addChild(clip);
    show(scene);
    save("clipped_circle");

    EXPECT_TRUE(near(at(kCentre.x, kCentre.y), kGreen));
    // 72 is just inside the radius of 80, so a circle that came out clearly too small would fail
    // here.
    EXPECT_TRUE(near(at(kCentre.x + 72, kCentre.y), kGreen));
    EXPECT_TRUE(near(at(kCentre.x, kCentre.y - 72), kGreen));
    // Inside the sprite's square but outside the circle.
    EXPECT_TRUE(near(at(kCentre.x + 66, kCentre.y + 66), kBlack));
    // 66 both ways is about 93 points from the centre: beyond the radius of 80, yet within the
    // sprite, which reaches 100 to each side.
    EXPECT_TRUE(near(at(kCentre.x - 66, kCentre.y - 66), kBlack));
    EXPECT_TRUE(near(at(kCentre.x + 90, kCentre.y), kBlack));
}

// A quarter of the turn covers 90 degrees, which is the top-right part of the picture. The probes
// 4 points to either side of the twelve and three o'clock lines pin down where the sweep starts
// and ends, and the remaining ones check that the other quarters stay empty.
TEST_F(RendererTest, RadialProgressAtAQuarterShowsTheQuarterClockwiseFromTwelve) {
    Scene* scene = Scene::create();
    ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(solidTexture(100, 100, kWhite)));
    ASSERT_NE(timer, nullptr);
    timer->setType(ProgressTimer::Type::RADIAL);
    timer->setPercentage(25.f);
    timer->setPosition(kCentre);
    scene->addChild(timer);
    show(scene);
    save("radial_25");

    EXPECT_TRUE(near(at(kCentre.x + 25, kCentre.y + 25), kWhite));
    EXPECT_TRUE(near(at(kCentre.x + 4, kCentre.y + 40), kWhite));
    EXPECT_TRUE(near(at(kCentre.x + 40, kCentre.y + 4), kWhite));
    EXPECT_TRUE(near(at(kCentre.x - 4, kCentre.y + 40), kBlack));
    EXPECT_TRUE(near(at(kCentre.x + 40, kCentre.y - 4), kBlack));
    EXPECT_TRUE(near(at(kCentre.x - 25, kCentre.y - 25), kBlack));
    EXPECT_TRUE(near(at(kCentre.x - 25, kCentre.y + 25), kBlack));
}

TEST_F(RendererTest, OneTextureAndBlendModeIsOneGeometryCallWhateverTheSpriteCount) {
    Texture2D* sheet = solidTexture(8, 8, kWhite);
    Scene* scene = Scene::create();
    for (int i = 0; i < 500; ++i) {
        Sprite* s = Sprite::createWithTexture(sheet);
        // Ten rows of fifty; the integer division picks the row. Sprite 499 lands at (1020, 400),
        // still inside the design area.
        s->setPosition({static_cast<float>(i % 50) * 20.f + 40.f, static_cast<float>(i / 50) * 40.f + 40.f});
        s->setRotation(static_cast<float>(i));
        scene->addChild(s);
    }
    show(scene);
    EXPECT_EQ(_target->renderer().lastGeometryCalls(), 1u);

    // The glow and the sprite after it are left at the same default position, so they overlap. The
    // last one therefore cannot join the first white batch without slipping under the glow, and
    // the count becomes three.
    Sprite* glow = Sprite::createWithTexture(sheet);
    glow->setBlendMode(BlendMode::Additive);
    scene->addChild(glow);
    Sprite* after = Sprite::createWithTexture(sheet);
    scene->addChild(after);
    stepAndDraw(1);
    EXPECT_EQ(_target->renderer().lastGeometryCalls(), 3u);
}

TEST_F(RendererTest, BatchesJoinAcrossOthersOnlyWhereNothingBetweenOverlaps) {
    Texture2D* red = solidTexture(8, 8, kRed);
    Texture2D* blue = solidTexture(8, 8, kBlue);
    Scene* scene = Scene::create();
    // A row of alternating pictures that never touch: two calls, whatever the count.
    for (int i = 0; i < 20; ++i) {
        Sprite* s = Sprite::createWithTexture(i % 2 ? blue : red);
        // The sprites are 16 points wide and 30 apart, which leaves gaps of 14. Drawing the reds
        // together and then the blues therefore changes no pixel.
        s->setPosition({40.f + static_cast<float>(i) * 30.f, 100.f});
        s->setScale(2.f);
        scene->addChild(s);
    }
    show(scene);
    EXPECT_EQ(_target->renderer().lastGeometryCalls(), 2u);

    // Red, blue over it, red again over the blue. The first two join the row's groups (nothing
    // between overlaps them); the last red may not jump back behind the blue.
    for (const Texture2D* texture : {red, blue, red}) {
        Sprite* s = Sprite::createWithTexture(const_cast<Texture2D*>(texture));
        // The child count goes 20, 21, 22, so the sprites land at x 500, 510 and 520. Each is 32
        // wide, so they span 484 to 516, 494 to 526 and 504 to 536.
        s->setPosition({static_cast<float>(scene->getChildrenCount() - 20) * 10.f + 500.f, 400.f});
        s->setScale(4.f);
        scene->addChild(s);
    }
    stepAndDraw(1);
    EXPECT_EQ(_target->renderer().lastGeometryCalls(), 3u);
    // The probes follow those spans: 488 is covered by the first red only, 499 by blue over red,
    // 520 by the last red over blue, and 532 by the last red alone. Merging the last red into the
    // earlier group would turn 520 blue.
    EXPECT_TRUE(near(at(488.f, 400.f), kRed));
    EXPECT_TRUE(near(at(499.f, 400.f), kBlue));
    EXPECT_TRUE(near(at(520.f, 400.f), kRed));
    EXPECT_TRUE(near(at(532.f, 400.f), kRed));
    // Sprites 2 and 1 of the row, checked to have kept their own colours after the regrouping.
    EXPECT_TRUE(near(at(100.f, 100.f), kRed));
    EXPECT_TRUE(near(at(70.f, 100.f), kBlue));
}

// Builds the list by hand, with no scene, so that the coordinates reach the renderer exactly as
// written.
TEST_F(RendererTest, TextureCoordinatesAHairOutsideTheTextureStillDraw) {
    Texture2D* white = solidTexture(8, 8, kWhite);
    DrawList list;
    list.clear(kDesign);
    // On an 8-pixel texture 0.0001 is less than a thousandth of a pixel, the size of a rounding
    // error. Such a quad must be drawn, not rejected as out of range.
    const DrawVertex stray[4] = {{{100.f, 100.f}, {-0.0001f, 1.0001f}, kWhite},
                                 {{200.f, 100.f}, {1.0001f, 1.0001f}, kWhite},
                                 {{200.f, 200.f}, {1.0001f, -0.0001f}, kWhite},
                                 {{100.f, 200.f}, {-0.0001f, -0.0001f}, kWhite}};
    list.addQuad(white, BlendMode::Alpha, stray);
    _target->renderer().drawFrame(list, kDesign);
    EXPECT_TRUE(near(at(150.f, 150.f), kWhite));
}

TEST_F(RendererTest, ABrokenOrMissingPictureIsNamedOnceAndDrawsNothing) {
    const std::string notPng = tempPath("not_a_png.png");
    {
        std::FILE* f = std::fopen(notPng.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("definitely not an image", f);
        // Closed before the renderer looks at it, so the text is sure to be on disk and not still
        // in the buffer.
        std::fclose(f);
    }
    const std::string good = writeQuartersPng("truncate_me", 64, 64, {kRed, kRed, kRed, kRed});
    const std::string truncated = tempPath("truncated.png");
    std::filesystem::copy_file(good, truncated, std::filesystem::copy_options::overwrite_existing);
    // A PNG's signature and header chunk take 33 bytes, so 60 leaves the picture's size readable
    // and cuts its data short. This exercises a later failure than the text file, which has no
    // valid signature.
    std::filesystem::resize_file(truncated, 60); // the header survives, the pixels do not

    Scene* scene = Scene::create();
    for (const std::string& path : {notPng, truncated}) {
        Sprite* s = Sprite::createWithTexture(Texture2D::createWithFile(path, 64, 64));
        // Both sprites sit on the same spot, so the single black probe covers the two failures.
        s->setPosition(kCentre);
        scene->addChild(s);
    }
    show(scene);
    // Draws a second time: if a failed load were tried again, the counts below would go past one.
    stepAndDraw(3);
    EXPECT_TRUE(near(at(kCentre.x, kCentre.y), kBlack));
    EXPECT_EQ(harness.logCount("not_a_png.png"), 1u);
    EXPECT_EQ(harness.logCount("truncated.png"), 1u);
}

// Compares the ink on the label's middle row before and after the change, to show that the new
// text really reached the screen, and the number of resident textures, to show that the old
// picture did not stay behind.
TEST_F(RendererTest, ALabelWhoseTextChangesIsUploadedAgainAndKeepsOneTexture) {
    Scene* scene = Scene::create();
    Label* label = Label::createWithTTF("1", "fonts/font_fzcyt.ttf", 48.f);
    label->setPosition(kCentre);
    scene->addChild(label);
    show(scene);
    // Taken after the first draw, when the label's texture has been uploaded.
    const std::size_t resident = _target->renderer().textures().residentCount();
    int before = 0;
    for (float x = kCentre.x - 40; x < kCentre.x + 40; ++x) {
        before += !isBlack(at(x, kCentre.y));
    }
    label->setString("8888");
    stepAndDraw(1);
    int after = 0;
    for (float x = kCentre.x - 40; x < kCentre.x + 40; ++x) {
        after += !isBlack(at(x, kCentre.y));
    }
    // Four wide digits cross the row far more often than a single 1, so a stale picture would fail
    // here.
    EXPECT_GT(after, before + 5);
    EXPECT_EQ(_target->renderer().textures().residentCount(), resident);
}

TEST_F(RendererTest, TexturesThatDieAreForgotten) {
    Scene* scene = Scene::create();
    Sprite* s = Sprite::createWithTexture(solidTexture(8, 8, kWhite));
    s->setPosition(kCentre);
    scene->addChild(s);
    show(scene);
    EXPECT_EQ(_target->renderer().textures().residentCount(), 1u);
    s->removeFromParent();
    // The count is read only after another draw, which gives the renderer a chance to notice that
    // the texture is gone.
    stepAndDraw(1);
    EXPECT_EQ(_target->renderer().textures().residentCount(), 0u);
}

TEST_F(RendererTest, AFullScreenPictureLandsPixelForPixel) {
    // Sixteen upright bands of different colours, the size of the design area.
    constexpr int kBands = 16;
    std::vector<Color4B> colours;
    colours.reserve(kBands);
    for (int i = 0; i < kBands; ++i) {
        // The largest index is 15, so the channels run up to 240, 255 and 240 and fit in a byte.
        // Neighbours differ by 16 in red, well beyond the tolerance of 2 used below.
        colours.push_back(Color4B{static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i * 16),
                                  static_cast<std::uint8_t>((i % 4) * 80), 255});
    }
    auto picture = SdlOffscreen::create(1136, 640);
    DrawList list;
    list.clear(kDesign);
    // 1136 / 16 is 71 whole points, so the band edges fall exactly on pixel borders.
    const float band = kDesign.width / kBands;
    for (int i = 0; i < kBands; ++i) {
        const float x0 = band * static_cast<float>(i);
        const Color4B c = colours[static_cast<std::size_t>(i)];
        const DrawVertex corners[4] = {
            {{x0, 0.f}, {}, c}, {{x0 + band, 0.f}, {}, c}, {{x0 + band, 640.f}, {}, c}, {{x0, 640.f}, {}, c}};
        list.addQuad(nullptr, BlendMode::Alpha, corners);
    }
    picture->renderer().drawFrame(list, kDesign);
    const std::string path = tempPath("bands.png");
    ASSERT_TRUE(picture->savePng(path));

    Scene* scene = Scene::create();
    Sprite* background = Sprite::create(path);
    ASSERT_NE(background, nullptr);
    background->setPosition(kCentre);
    scene->addChild(background);
    show(scene);
    for (int i = 0; i < kBands; ++i) {
        // The middle of the band: 35.5 for the first and 1100.5 for the last. The three heights
        // check the top and bottom ends as well as the centre.
        const float x = band * (static_cast<float>(i) + 0.5f);
        for (const float y : {8.f, 320.f, 632.f}) {
            EXPECT_TRUE(near(at(x, y), colours[static_cast<std::size_t>(i)], 2))
                << "band " << i << " at y " << y;
        }
    }
}

TEST_F(RendererTest, ALargeTurnedPictureKeepsItsShape) {
    // A 2048-pixel texture on triangles of some 160,000 pixels: unsplit, SDL's software texture
    // mapping overflows there.
    const std::string png = writeQuartersPng("large", 2048, 2048, {kRed, kGreen, kBlue, kYellow});
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create(png);
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(kCentre);
    // Gives about 573 points a side. Turned by 5 degrees it needs about 621, which still fits the
    // height of 640.
    sprite->setScale(0.28f);
    sprite->setRotation(5.f);
    scene->addChild(sprite);
    show(scene);
    save("large_turned");
    // Points 200 points out along the quarters' diagonals, turned 5 degrees clockwise.
    const float r = 200.f;
    const auto quarter = [&](float degreesCounterClockwise) {
        // Angles grow counter-clockwise with y up, so a clockwise turn is subtracted. Red's
        // diagonal at 135 degrees becomes 130, which puts its probe near (439, 473).
        const float a = (degreesCounterClockwise - 5.f) * 3.14159265f / 180.f;
        return at(kCentre.x + r * std::cos(a), kCentre.y + r * std::sin(a));
    };
    EXPECT_TRUE(near(quarter(135.f), kRed));
    EXPECT_TRUE(near(quarter(45.f), kGreen));
    EXPECT_TRUE(near(quarter(225.f), kBlue));
    EXPECT_TRUE(near(quarter(315.f), kYellow));
}

} // namespace
} // namespace plume::test
