// engine_frame_bench.cpp -- one engine frame at the heaviest load, and what it allocates.
//
// The scene: 2,000 sprites, each running a repeat-forever back-and-forth move and a repeat-forever
// turn, 20 of them with a 0.05 s timer, plus 20 particle systems of 60 live particles. A frame is
// Director::mainLoop: timers, particle updates, actions, the visit into the draw list and the pool
// drain. No backend draws it: this is the engine's own share of a frame.
//
// "Frame" reports CPU time per frame. "AllocationsPerSteadyFrame" counts calls of the global
// operator new (replaced in support/AllocationCounter.cpp) during frames once the scene has
// settled; the target is zero.
#include "engine/core/actions/Actions.h"
#include "engine/core/app/Director.h"
#include "engine/core/app/View.h"
#include "engine/core/base/Log.h"
#include "engine/core/particles/ParticleSystemQuad.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/Texture2D.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Sprite.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

using namespace plume;

constexpr float kFrame = 1.f / 60.f;
constexpr int kSprites = 2000;
constexpr int kTimedSprites = 20;
constexpr int kParticleSystems = 20;
constexpr int kParticlesEach = 60;

// Builds the scene once for the whole program and lets it settle (particle pools full).
class HeavyScene {
  public:
    static HeavyScene& get() {
        static HeavyScene scene;
        return scene;
    }
    std::uint64_t timerFirings = 0;

  private:
    HeavyScene() {
        setLogSink([](const std::string&) {});
        Director* director = Director::getInstance();
        director->reset();
        director->setView(View::create("bench", {1136.f, 640.f}));
        director->setDesignResolutionSize(1136.f, 640.f, ResolutionPolicy::EXACT_FIT);

        std::vector<std::uint8_t> pixels(32 * 32 * 4, 255);
        Texture2D* texture = Texture2D::createWithPixels(32, 32, pixels);
        Scene* scene = Scene::create();
        for (int i = 0; i < kSprites; ++i) {
            Sprite* sprite = Sprite::createWithTexture(texture);
            sprite->setPosition(static_cast<float>(40 + (i * 37) % 1060),
                                static_cast<float>(30 + (i * 53) % 580));
            sprite->setOpacity(static_cast<std::uint8_t>(128 + i % 128));
            const float swing = 20.f + static_cast<float>(i % 7) * 5.f;
            sprite->runAction(RepeatForever::create(Sequence::create(MoveBy::create(1.5f, {swing, 10.f}),
                                                                     MoveBy::create(1.5f, {-swing, -10.f}))));
            sprite->runAction(
                RepeatForever::create(RotateBy::create(2.f + static_cast<float>(i % 5), 360.f)));
            if (i < kTimedSprites) {
                sprite->schedule([this](float) { ++timerFirings; }, 0.05f, "tick");
            }
            scene->addChild(sprite, i % 3);
        }
        for (int i = 0; i < kParticleSystems; ++i) {
            ParticleSystemQuad* particles = ParticleSystemQuad::createWithTotalParticles(kParticlesEach);
            particles->setTexture(texture);
            particles->setDuration(ParticleSystem::DURATION_INFINITY);
            particles->setLife(1.f);
            particles->setLifeVar(0.f);
            particles->setEmissionRate(static_cast<float>(kParticlesEach) * 1.2f);
            particles->setSpeed(80.f);
            particles->setSpeedVar(20.f);
            particles->setAngle(90.f);
            particles->setAngleVar(30.f);
            particles->setGravity({0.f, -50.f});
            particles->setStartSize(12.f);
            particles->setEndSize(4.f);
            particles->setBlendAdditive(true);
            particles->setPosition(static_cast<float>(60 + i * 52), 320.f);
            scene->addChild(particles, 5);
        }
        director->runWithScene(scene);
        for (int i = 0; i < 300; ++i) {
            director->mainLoop(kFrame);
        }
    }
};

void BM_Frame(benchmark::State& state) {
    HeavyScene& scene = HeavyScene::get();
    Director* director = Director::getInstance();
    for (auto _ : state) {
        director->mainLoop(kFrame);
    }
    const DrawList& list = director->getDrawList();
    state.counters["triangles"] = static_cast<double>(list.triangleCount());
    state.counters["batches"] = static_cast<double>(list.batches().size());
    state.counters["timerFirings"] = static_cast<double>(scene.timerFirings);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_AllocationsPerSteadyFrame(benchmark::State& state) {
    HeavyScene::get();
    Director* director = Director::getInstance();
    plumewing::bench::measureAllocationsPerStep(state, "allocsPerFrame",
                                                [director] { director->mainLoop(kFrame); });
}
BENCHMARK(BM_AllocationsPerSteadyFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
