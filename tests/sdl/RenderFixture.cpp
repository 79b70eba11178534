/*
 * Sets up the process-wide state a drawing test needs and turns scenes into pixels: the harness
 * steps frames, which leaves a draw list with the Director, and that list is then rendered onto
 * the offscreen target. Helpers write small test pictures to the temporary folder and compare
 * colours with a tolerance. The search paths and the font service are global, so the destructor
 * has to undo both.
 */
#include "RenderFixture.h"

#include "engine/core/app/Director.h"
#include "engine/core/assets/FileUtils.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/FontService.h"
#include "engine/core/scene/Scene.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace plume::test {

RenderFixture::RenderFixture() {
    FileUtils::getInstance().setSearchPaths({PLUME_ASSET_DIR});
    FontService::install(&fonts);
    _target = SdlOffscreen::create(static_cast<int>(kDesign.width), static_cast<int>(kDesign.height));
}

namespace {

// The underscore after the process id matters: without it, process 12 cleaning up would also match
// the files of process 123.
std::string tempPrefix() {
    return "plume_render_" + std::to_string(::getpid()) + "_";
}

} // namespace

RenderFixture::~RenderFixture() {
    // Every run makes new files (the names carry the process id), so they must not outlive the test.
    std::error_code ec;
    // Paths are gathered first and removed afterwards, because it is unspecified whether a
    // directory iterator notices files deleted while it runs.
    std::vector<std::filesystem::path> made;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ec)) {
        if (entry.path().filename().string().rfind(tempPrefix(), 0) == 0) {
            made.push_back(entry.path());
        }
    }
    for (const auto& path : made) {
        // The error_code overload reports a failed removal instead of throwing, which would end
        // the process from inside a destructor.
        std::filesystem::remove(path, ec);
    }
    _target.reset();
    // The service was installed as a pointer to the member `fonts`, which dies right after this
    // body, so the pointer must be cleared here.
    FontService::install(nullptr);
    FileUtils::getInstance().resetForTests();
}

void RenderFixture::show(Scene* scene) {
    harness.runScene(scene);
    draw();
}

void RenderFixture::stepAndDraw(int frames) {
    harness.stepFrames(frames);
    draw();
}

// Steps no frame itself: it renders whatever list the Director holds at that moment.
void RenderFixture::draw() {
    ASSERT_TRUE(_target);
    _target->renderer().drawFrame(Director::getInstance()->getDrawList(), kDesign);
}

void RenderFixture::save(const std::string& name) {
    _target->savePng("render_" + name + ".png");
}

// The picture gets a target of its own with one design point per pixel. For 64 x 32, the first
// colour fills x 0 to 32 and y 16 to 32.
std::string RenderFixture::writeQuartersPng(const std::string& name, int width, int height,
                                            const std::array<Color4B, 4>& quarters) {
    auto picture = SdlOffscreen::create(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    DrawList list;
    list.clear({w, h});
    // Design space has y up: the top quarters are the upper half.
    const std::array<Rect, 4> boxes = {Rect{0.f, h / 2, w / 2, h / 2}, Rect{w / 2, h / 2, w / 2, h / 2},
                                       Rect{0.f, 0.f, w / 2, h / 2}, Rect{w / 2, 0.f, w / 2, h / 2}};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Rect& r = boxes[i];
        const DrawVertex corners[4] = {{{r.getMinX(), r.getMinY()}, {}, quarters[i]},
                                       {{r.getMaxX(), r.getMinY()}, {}, quarters[i]},
                                       {{r.getMaxX(), r.getMaxY()}, {}, quarters[i]},
                                       {{r.getMinX(), r.getMaxY()}, {}, quarters[i]}};
        list.addQuad(nullptr, BlendMode::Alpha, corners);
    }
    picture->renderer().drawFrame(list, {w, h}, Color4B{0, 0, 0, 0});
    std::string path = tempPath(name + ".png");
    picture->savePng(path);
    return path;
}

std::string RenderFixture::tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (tempPrefix() + name)).string();
}

::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance) {
    // The channels are widened to int, so the difference can go negative before abs. With
    // tolerance 12, 128 against 140 passes and 141 fails.
    const auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        return ::testing::AssertionFailure()
               << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
               << int(actual.a) << ") is not near (" << int(expected.r) << ", " << int(expected.g) << ", "
               << int(expected.b) << ", " << int(expected.a) << ")";
    }
    return ::testing::AssertionSuccess();
}

} // namespace plume::test
