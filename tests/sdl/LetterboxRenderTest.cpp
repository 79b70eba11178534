// The game's picture in outputs of other shapes: it keeps the design's shape, sits centred, and the
// bars beside it show only the bar colour, whatever flies past the picture's edges.
#include "RenderFixture.h"
#include "engine/core/render/Texture2D.h"
#include "engine/core/scene/LayerColor.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace plume::test {
namespace {

constexpr Color4B kBars{9, 18, 40, 255};
constexpr Color4B kSky{120, 190, 240, 255};
constexpr Color4B kDisc{250, 250, 250, 255};
constexpr Color4B kIntruder{255, 0, 0, 255};
constexpr int kDiscSide = 128;

// A white disc on a see-through square.
Texture2D* discTexture() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kDiscSide) * kDiscSide * 4, 0);
    const float r = kDiscSide / 2.f;
    for (int y = 0; y < kDiscSide; ++y) {
        for (int x = 0; x < kDiscSide; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r;
            const float dy = static_cast<float>(y) + 0.5f - r;
            if (dx * dx + dy * dy <= r * r) {
                std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kDiscSide + x) * 4];
                p[0] = kDisc.r;
                p[1] = kDisc.g;
                p[2] = kDisc.b;
                p[3] = 255;
            }
        }
    }
    return Texture2D::createWithPixels(kDiscSide, kDiscSide, std::move(rgba));
}

struct Output {
    int width;
    int height;
    // Where the picture must be, in output pixels (origin top-left).
    int pictureX, pictureY, pictureW, pictureH;
};

constexpr Output kOutputs[] = {
    {1136, 640, 0, 0, 1136, 640},     // the design itself
    {1704, 960, 0, 0, 1704, 960},     // the same shape, larger
    {900, 700, 0, 96, 900, 507},      // taller: bars above and below
    {2560, 1080, 321, 0, 1917, 1080}, // a wide monitor: bars left and right
};

void PrintTo(const Output& out, std::ostream* os) {
    *os << out.width << "x" << out.height;
}

bool same(Color4B a, Color4B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class LetterboxRenderTest : public RenderFixture, public ::testing::WithParamInterface<Output> {};

// Runs of disc pixels through the disc's centre row and column.
int runLength(SdlOffscreen& target, int x, int y, int dx, int dy) {
    int length = 0;
    for (int k = -target.width() - target.height(); k <= target.width() + target.height(); ++k) {
        const Color4B c = target.pixelAt(x + k * dx, y + k * dy);
        length += near(c, kDisc, 40) ? 1 : 0;
    }
    return length;
}

TEST_P(LetterboxRenderTest, TheDiscStaysRoundAndTheBarsHoldOnlyTheirColour) {
    const Output out = GetParam();
    _target = SdlOffscreen::create(out.width, out.height);
    ASSERT_TRUE(_target);
    _target->renderer().setBarColor(kBars);

    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(kSky));
    Sprite* disc = Sprite::createWithTexture(discTexture());
    ASSERT_NE(disc, nullptr);
    disc->setPosition({568.f, 320.f});
    disc->setScale(2.f);
    scene->addChild(disc);
    // Pictures half outside the design area on every side, as birds are when they fly in.
    for (const Vec2 at : {Vec2{0.f, 320.f}, Vec2{1136.f, 320.f}, Vec2{568.f, 0.f}, Vec2{568.f, 640.f}}) {
        LayerColor* block = LayerColor::create(kIntruder, 200.f, 200.f);
        block->setPosition(at - Vec2{100.f, 100.f});
        scene->addChild(block);
    }
    show(scene);
    save("letterbox_" + std::to_string(out.width) + "x" + std::to_string(out.height));

    // Round: as wide as it is tall, within a pixel, and scaled with the picture.
    const int cx = out.pictureX + out.pictureW / 2;
    const int cy = out.pictureY + out.pictureH / 2;
    const int across = runLength(*_target, cx, cy, 1, 0);
    const int down = runLength(*_target, cx, cy, 0, 1);
    EXPECT_NEAR(across, down, 1);
    EXPECT_NEAR(across, 256.f * static_cast<float>(out.pictureW) / 1136.f, 2.f);

    // The picture reaches its edges: sky (or a block) just inside each of them, never bar colour.
    const int right = out.pictureX + out.pictureW - 1;
    const int bottom = out.pictureY + out.pictureH - 1;
    for (const auto& [x, y] : {std::pair{out.pictureX, out.pictureY + 10}, std::pair{right, bottom - 10},
                               std::pair{out.pictureX + 10, out.pictureY}, std::pair{right - 10, bottom}}) {
        EXPECT_TRUE(near(_target->pixelAt(x, y), kSky)) << "at " << x << ", " << y;
    }
    EXPECT_TRUE(near(_target->pixelAt(out.pictureX, cy), kIntruder));

    // Every pixel outside the picture is exactly the bar colour.
    int wrong = 0;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const bool inPicture = x >= out.pictureX && x <= right && y >= out.pictureY && y <= bottom;
            if (!inPicture && !same(_target->pixelAt(x, y), kBars)) {
                ++wrong;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

std::string outputName(const ::testing::TestParamInfo<Output>& param) {
    return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
}

INSTANTIATE_TEST_SUITE_P(Outputs, LetterboxRenderTest, ::testing::ValuesIn(kOutputs), outputName);

} // namespace
} // namespace plume::test
