// widgets_frame_bench.cpp -- a steady frame of the widgets a menu or HUD screen shows, and what it
// allocates.
//
// The screen: 40 labels (half outlined, a few wrapped), 7 digit-strip counters, 5 radial cooldown
// clocks and a power bar with running progress actions, a circular window (a 100-vertex stencil)
// over a strip of 4 pages, a horizontal scroll view of 10 cards, and a menu of 12 buttons. Nothing
// changes text, so no label image is remade. "AllocationsPerSteadyFrame" counts calls of the global
// operator new (replaced in support/AllocationCounter.cpp) once the screen has settled; the target
// is zero.
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/app/View.h"
#include "engine/core/base/Log.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/Texture2D.h"
#include "engine/core/scene/ClippingNode.h"
#include "engine/core/scene/DrawNode.h"
#include "engine/core/scene/Label.h"
#include "engine/core/scene/LabelAtlas.h"
#include "engine/core/scene/Menu.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/ProgressTimer.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/ScrollView.h"
#include "engine/core/scene/Sprite.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

using namespace plume;

constexpr float kFrame = 1.f / 60.f;

// The digit strip's header (all the engine reads of an image): 200 x 28 pixels.
std::string writeDigitStrip() {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "plume_bench_digits.png";
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    0,    200,  0, 0, 0, 28,
                                    8,    6,   0,   0,   0,    0,    0,    0,    0, 0, 0};
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path reaches LabelAtlas.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
    return path.string();
}

// Builds the screen once and keeps it for the whole process. Both benchmarks call get() before
// their loops, so building and settling are not timed, and whichever runs second finds the
// animations where the first left them.
class WidgetScreen {
  public:
    static WidgetScreen& get() {
        static WidgetScreen screen;
        return screen;
    }

  private:
    WidgetScreen() {
        setLogSink([](const std::string&) {});
        Director* director = Director::getInstance();
        director->reset();
        director->setView(View::create("bench", {1136.f, 640.f}));
        director->setDesignResolutionSize(1136.f, 640.f, ResolutionPolicy::EXACT_FIT);
        Texture2D* picture = Texture2D::createWithPixels(64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255));
        Scene* scene = Scene::create();

        for (int i = 0; i < 40; ++i) {
            // The index spreads the variants: font sizes run from 18 to 37 twice, even labels are
            // outlined, and every fifth has a width of 120 where the others pass 0. Label 10 has
            // both, at size 28 with the text "Gold 12340".
            Label* label =
                Label::createWithTTF("Gold " + std::to_string(i * 1234), "fonts/font_fzcyt.ttf",
                                     static_cast<float>(18 + i % 20), Size(i % 5 == 0 ? 120.f : 0.f, 0.f));
            if (i % 2 == 0) {
                label->enableOutline(Color4B(57, 25, 3, 255), 2);
            }
            label->setPosition(static_cast<float>(30 + (i * 97) % 1080),
                               static_cast<float>(20 + (i * 61) % 600));
            scene->addChild(label);
        }
        const std::string digits = writeDigitStrip();
        for (int i = 0; i < 7; ++i) {
            // Cells 20 pixels wide split the 200-pixel strip into ten, counted from '0', so the
            // texts ("0", "1111" up to "6666") may hold digits only.
            LabelAtlas* digit = LabelAtlas::create(std::to_string(i * 1111), digits, 20, 28, '0');
            digit->setPosition(static_cast<float>(700 + i * 20), 30.f);
            scene->addChild(digit);
        }
        for (int i = 0; i < 5; ++i) {
            ProgressTimer* clock = ProgressTimer::create(Sprite::createWithTexture(picture));
            clock->setPosition(static_cast<float>(100 + i * 80), 560.f);
            // The sweeps last 2, 3, 4, 5 and 6 s, so the clocks show different amounts in a frame
            // and their restarts are spread out; all five line up again after 60 s.
            clock->runAction(
                RepeatForever::create(ProgressFromTo::create(2.f + static_cast<float>(i), 100.f, 0.f)));
            scene->addChild(clock);
        }
        ProgressTimer* power = ProgressTimer::create(Sprite::createWithTexture(picture));
        power->setType(ProgressTimer::Type::BAR);
        power->setMidpoint({0.f, 0.5f});
        power->setBarChangeRate({1.f, 0.f});
        power->runAction(RepeatForever::create(ProgressFromTo::create(3.f, 0.f, 100.f)));
        power->setPosition(865.f, 25.f);
        scene->addChild(power);

        DrawNode* circle = DrawNode::create();
        std::vector<Vec2> ring;
        // Stops at 99 so that the first point is not repeated: points lie 3.6 degrees apart, k =
        // 25 gives about (0, 200), and k = 100 would fall on k = 0 again.
        for (int k = 0; k < 100; ++k) {
            const float a = static_cast<float>(k) * 2.f * std::numbers::pi_v<float> / 100.f;
            ring.push_back(Vec2{std::cos(a), std::sin(a)} * 200.f);
        }
        circle->drawPolygon(ring, Color4F{0, 1, 0, 1}, 0.f, Color4F{0, 1, 0, 1});
        ClippingNode* window = ClippingNode::create(circle);
        window->setPosition(568.f, 320.f);
        Node* strip = Node::create();
        for (int i = 0; i < 4; ++i) {
            Sprite* page = Sprite::createWithTexture(picture);
            // A 64-pixel page at scale 6 is 384 wide, a little less than both the 400 step between
            // pages and the circle's diameter of 400.
            page->setScale(6.f);
            page->setPosition(static_cast<float>(i) * 400.f, 0.f);
            strip->addChild(page);
        }
        // The two moves cancel out, so each round of 2 s ends where it began; any leftover offset
        // would add up and carry the strip out of the window.
        strip->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(1.f, {-400.f, 0.f}), MoveBy::create(1.f, {400.f, 0.f}))));
        window->addChild(strip);
        scene->addChild(window);

        ScrollView* list = ScrollView::create({560.f, 300.f});
        list->setDirection(ScrollView::Direction::HORIZONTAL);
        // Ten cards 110 apart fill this width exactly, and at 1100 against 560 in view the list
        // has content to clip and scroll.
        list->setInnerContainerSize({1100.f, 300.f});
        list->setScrollBarEnabled(true);
        list->setPosition(280.f, 100.f);
        for (int i = 0; i < 10; ++i) {
            Sprite* card = Sprite::createWithTexture(picture);
            card->setScale(1.6f);
            card->setPosition(55.f + static_cast<float>(i) * 110.f, 150.f);
            list->addChild(card);
        }
        scene->addChild(list);

        std::vector<MenuItem*> buttons;
        for (int i = 0; i < 12; ++i) {
            MenuItemSprite* button = MenuItemSprite::create(Sprite::createWithTexture(picture),
                                                            Sprite::createWithTexture(picture), [](Ref*) {});
            button->setPosition(static_cast<float>(60 + i * 85), 600.f);
            buttons.push_back(button);
        }
        scene->addChild(Menu::createWithArray(buttons));

        director->runWithScene(scene);
        // 120 frames are 2 s of engine time, one full round of the strip, so work done only in the
        // first frames stays out of the steady figures.
        for (int i = 0; i < 120; ++i) {
            director->mainLoop(kFrame);
        }
    }
};

void BM_WidgetFrame(benchmark::State& state) {
    WidgetScreen::get();
    Director* director = Director::getInstance();
    for (auto _ : state) {
        director->mainLoop(kFrame);
    }
    // Read after the loop, so it describes the last frame alone and adds nothing to the measured
    // time.
    state.counters["triangles"] = static_cast<double>(director->getDrawList().triangleCount());
}
BENCHMARK(BM_WidgetFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_AllocationsPerSteadyFrame(benchmark::State& state) {
    // Comes before the measuring so that, when this benchmark runs alone, the allocations of
    // building the screen count in the program's total and not per frame.
    WidgetScreen::get();
    Director* director = Director::getInstance();
    plumewing::bench::measureAllocationsPerStep(state, "allocsPerFrame",
                                                [director] { director->mainLoop(kFrame); });
}
// The fixed 600 frames are 10 s of engine time, longer than the slowest sweep of 6 s, so every
// repeating action restarts at least once while allocations are counted.
BENCHMARK(BM_AllocationsPerSteadyFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace

// No screen exists when main starts. The first benchmark to run builds it, so a filter that picks
// either one still measures a settled screen.
BENCHMARK_MAIN();
