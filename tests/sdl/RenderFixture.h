// RenderFixture.h -- draws engine scenes offscreen with the SDL software renderer and reads pixels.
//
// The target is 1136 x 640 pixels, one per design point, so a design point (x, y) is the pixel
// (x, 640 - y). Fonts are the real TrueType service on the built assets. Pictures can be saved
// into the test's working folder (the build tree) for looking at.
#pragma once

#include "engine/core/base/Types.h"
#include "engine/sdl/text/SdlFontService.h"
#include "engine/sdl/video/SdlOffscreen.h"
#include "support/EngineHarness.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace plume {
class Scene;
}

namespace plume::test {

class RenderFixture : public ::testing::Test {
  protected:
    static constexpr Size kDesign{1136.f, 640.f};

    RenderFixture();
    ~RenderFixture() override;

    // Runs the scene for one frame and draws the frame's list.
    void show(Scene* scene);
    // Steps frames, then draws the latest list.
    void stepAndDraw(int frames);
    void draw();
    Color4B at(float x, float y) { return _target->pixelAtDesign({x, y}, kDesign); }
    void save(const std::string& name);

    // A file name in the temporary folder that no other test process uses.
    static std::string tempPath(const std::string& name);

    // Writes a PNG of `width` x `height` whose four quarters have the given colours (top-left,
    // top-right, bottom-left, bottom-right) and returns its path.
    std::string writeQuartersPng(const std::string& name, int width, int height,
                                 const std::array<Color4B, 4>& quarters);

    EngineHarness harness;
    SdlFontService fonts;
    std::unique_ptr<SdlOffscreen> _target;
};

// Channel-by-channel closeness (the software rasteriser rounds).
::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 12);

} // namespace plume::test
