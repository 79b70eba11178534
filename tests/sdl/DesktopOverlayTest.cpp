// The desktop platform side's pictures, drawn over a scene as the desktop program draws them.
#include "RenderFixture.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/LayerColor.h"
#include "engine/core/scene/Scene.h"
#include "host/HostPlatform.h"
#include "toolkit/PlatformHandler.h"

#include <gtest/gtest.h>

namespace plume::test {
namespace {

// Draws a scene of one flat colour, lays the pictures of HostPlatform over it and reads pixels
// back to see what they changed. The fixture installs its own platform in PlatformChannel, and
// each test raises one picture through PlatformHandler, draws, and only then probes. Any
// difference from this colour comes from the overlay.
constexpr Color4B kSky{90, 160, 230, 255};

struct DesktopOverlayTest : RenderFixture {
    DesktopOverlayTest() : platform([] {}, [](const std::string&) { return true; }) {
        PlatformChannel::install(&platform);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(kSky));
        harness.runScene(scene);
    }
    // Runs before the platform member is destroyed, so the channel never keeps a pointer to a dead
    // object.
    ~DesktopOverlayTest() override { PlatformChannel::install(nullptr); }

    void drawWithOverlay(const std::string& name) {
        draw();
        // Must follow draw(): the scene's opaque layer would otherwise cover the overlay.
        _target->renderer().drawList(platform.draw(), kDesign);
        save(name);
    }

    plumewing::HostPlatform platform;
};

// All three channels must drop by more than 30, here below 60, 130 and 200, so a mere change of
// tint does not count.
bool darkerThanSky(Color4B c) {
    return c.r < kSky.r - 30 && c.g < kSky.g - 30 && c.b < kSky.b - 30;
}

TEST_F(DesktopOverlayTest, ExitDialogDimsTheGameAndShowsItsTwoButtons) {
    PlatformHandler::showExitView();
    drawWithOverlay("exit_dialog");
    EXPECT_TRUE(darkerThanSky(at(40.f, 600.f)));
    // Quit is red, Cancel blue, each with a white caption in its middle.
    const Color4B quit = at(448.f - 80.f, 252.f);
    const Color4B cancel = at(688.f + 80.f, 252.f);
    EXPECT_GT(quit.r, quit.b + 80);
    EXPECT_GT(cancel.b, cancel.r + 60);
    int captionPixels = 0;
    for (float x = 448.f - 40.f; x < 448.f + 40.f; x += 1.f) {
        const Color4B c = at(x, 252.f);
        // Each comparison adds 0 or 1. The row has 80 samples, and at least 4 must be near white.
        captionPixels += c.r > 200 && c.g > 200 && c.b > 200;
    }
    EXPECT_GT(captionPixels, 3);
}

TEST_F(DesktopOverlayTest, RewardCountdownCoversTheGameWithItsNumber) {
    PlatformHandler::showRewardAd();
    drawWithOverlay("reward_countdown");
    EXPECT_TRUE(darkerThanSky(at(40.f, 600.f)));
    // The grid takes 40 by 40 samples, 1600 in all, around the middle of the screen; more than 40
    // must be golden.
    int digitPixels = 0;
    for (float y = 280.f; y < 360.f; y += 2.f) {
        for (float x = 530.f; x < 610.f; x += 2.f) {
            const Color4B c = at(x, y);
            digitPixels += c.r > 200 && c.g > 160 && c.b < 140; // the golden "3"
        }
    }
    EXPECT_GT(digitPixels, 40);
}

TEST_F(DesktopOverlayTest, ToastSitsNearTheBottomAndLeavesTheRestOfTheGameAlone) {
    PlatformHandler::showToast("Saved");
    drawWithOverlay("toast");
    // The same corner that the dialog and the countdown darken must keep its colour here, within a
    // tolerance of 2.
    EXPECT_TRUE(near(at(40.f, 600.f), kSky, 2));
    EXPECT_TRUE(darkerThanSky(at(568.f - 50.f, 96.f + 12.f)));
}

} // namespace
} // namespace plume::test
