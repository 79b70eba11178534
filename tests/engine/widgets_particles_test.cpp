// Particle systems: emission over fixed frames, bursts that remove themselves, sizes and colours
// over a life, position types, repeatable randomness and particle files.
#include "engine/core/assets/TextureCache.h"
#include "engine/core/particles/ParticleSystemQuad.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/scene/Scene.h"
#include "widgets_fixtures.h"

#include <cmath>
#include <gtest/gtest.h>

namespace plume::test {
namespace {

// Shaped like the game's presets: derive, set up the pool, then the values.
class TrailSystem : public ParticleSystemQuad {
  public:
    // Hands the pool size 30 to the initialiser below, so one call gives a fully configured
    // system.
    static TrailSystem* create() {
        return plume::createWith<TrailSystem>(&TrailSystem::initWithTotalParticles, 30);
    }
    bool initWithTotalParticles(int n) override {
        // The pool has to exist before the values are set; if the base refuses, the failure is
        // passed on and nothing else is touched.
        if (!ParticleSystemQuad::initWithTotalParticles(n)) {
            return false;
        }
        setDuration(DURATION_INFINITY);
        // The rate is tied to the pool: 30 particles give 60 per second, which is one per frame at
        // 60 frames per second. With a life of 0.5 s about 30 are alive at once, so the pool is
        // just large enough.
        setEmissionRate(static_cast<float>(n) * 2.f);
        setSpeed(60);
        setSpeedVar(20);
        setAngle(90);
        setAngleVar(360);
        setLife(0.5f);
        setStartSize(20);
        setStartSizeVar(10);
        // A marker, not a real size: each particle keeps the size it was born with, including its
        // random part.
        setEndSize(START_SIZE_EQUAL_TO_END_SIZE);
        setStartColor({0.9f, 0.4f, 0.1f, 1.f});
        setStartColorVar({0.1f, 0.1f, 0.1f, 0.f});
        setEndColor({0.9f, 0.9f, 0.9f, 0.f});
        setBlendAdditive(true);
        return true;
    }

  protected:
    TrailSystem() = default;
};

// Shared set-up: an empty running scene, so a system only has to be added to it for stepFrames to
// update it. The harness is declared first because the constructor body already needs it to run
// the scene.
class ParticlesTest : public ::testing::Test {
  protected:
    ParticlesTest() {
        scene = Scene::create();
        harness.runScene(scene);
    }
    // The texture cache outlives a test. Emptying it keeps a picture from one test's temporary
    // folder from being handed to a later test that uses the same name.
    ~ParticlesTest() override { TextureCache::getInstance().removeAllTextures(); }

    // Makes a system with only the values the tests vary, plus a start size of 10 and a speed of
    // 100; callers override these afterwards where they matter. A duration of -1 is used for
    // emitters that must not stop. The system does nothing until the caller adds it to a running
    // node.
    ParticleSystemQuad* burst(int total, float duration, float rate, float life) {
        ParticleSystemQuad* system = ParticleSystemQuad::createWithTotalParticles(total);
        system->setDuration(duration);
        system->setEmissionRate(rate);
        system->setLife(life);
        system->setStartSize(10);
        system->setSpeed(100);
        return system;
    }
    // Draws the node from the identity transform and returns the midpoint of two opposite corners
    // of a particle's square, vertices 4p and 4p + 2. This holds only while particles are drawn
    // with four vertices each; at() throws if the particle was not drawn. No frame is stepped, so
    // the result shows the nodes exactly as they stand.
    Vec2 drawnCentre(Node* node, std::size_t particle) {
        list.clear({1136, 640});
        node->visit(list, AffineTransform::identity(), true);
        const auto& v = list.vertices();
        return (v.at(particle * 4).position + v.at(particle * 4 + 2).position) * 0.5f;
    }

    EngineHarness harness;
    Scene* scene = nullptr;
    DrawList list;
};

TEST_F(ParticlesTest, AnEndlessEmitterEmitsAtItsRateUpToItsPool) {
    TrailSystem* trail = TrailSystem::create();
    ASSERT_NE(trail, nullptr);
    trail->setPosition(500, 300);
    scene->addChild(trail);
    harness.stepFrames(1);
    EXPECT_EQ(trail->getParticleCount(), 1);
    // Ten frames are 0.17 s, less than the 0.5 s life, so nothing has died yet and the count
    // equals the number emitted.
    harness.stepFrames(9);
    EXPECT_EQ(trail->getParticleCount(), 10); // 60 per second at 60 frames per second
    // Two seconds cover four lives, so slots are freed and filled again. The limit is checked
    // after every frame because an overshoot could be gone by the end.
    for (int i = 0; i < 120; ++i) {
        harness.stepFrames(1);
        ASSERT_LE(trail->getParticleCount(), 30);
    }
    EXPECT_GE(trail->getParticleCount(), 29); // lives of 0.5 s keep the pool about full
    EXPECT_TRUE(trail->isActive());
    // Stopping ends emission only. Live particles run out their life, hence the wait of 0.6 s, a
    // little over 0.5 s, before the count is zero.
    trail->stopSystem();
    harness.advanceSeconds(0.6);
    EXPECT_EQ(trail->getParticleCount(), 0);
    EXPECT_EQ(trail->getParent(), scene); // not auto-removed unless asked
}

TEST_F(ParticlesTest, ABurstEmitsForItsDurationThenRemovesItselfWhenTheLastParticleDies) {
    // 150 particles, 0.2 s, 375 per second: 75 particles in 12 frames.
    ParticleSystemQuad* net = burst(150, 0.2f, 375, 0.4f);
    net->setAutoRemoveOnFinish(true);
    scene->addChild(net);
    // 375 / 60 is 6.25 particles per frame, so the fraction has to be carried from frame to frame:
    // dropping it would give 6 * 12 = 72 rather than 75.
    harness.stepFrames(12);
    EXPECT_EQ(net->getParticleCount(), 75);
    EXPECT_FALSE(net->isActive());
    // At 22 frames, 0.37 s, even the oldest particle is younger than 0.4 s. The system is inactive
    // but must stay in the scene while its particles are visible.
    harness.stepFrames(10);
    EXPECT_EQ(net->getParticleCount(), 75);
    EXPECT_EQ(net->getParent(), scene);
    // The last particles are born at about 0.2 s and die at about 0.6 s, well inside this wait.
    // From here on the test asks the scene and no longer touches the removed system.
    harness.advanceSeconds(0.5);
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    // Many bursts overlapping: each finishes and leaves.
    for (int i = 0; i < 20; ++i) {
        // One burst takes 0.2 + 0.4 s, or 36 frames, and a new one starts every 2 frames, so about
        // 18 overlap and systems leave the scene's child list while others are still being
        // updated.
        ParticleSystemQuad* b = burst(100, 0.2f, 250, 0.4f);
        b->setAutoRemoveOnFinish(true);
        scene->addChild(b);
        harness.stepFrames(2);
    }
    harness.advanceSeconds(1.0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticlesTest, ResetStartsTheEmissionAgain) {
    // 600 per second is 10 per frame, so the pool is full after one frame. The ten frames below
    // outlast the 0.1 s of emission but not the 1 s life.
    ParticleSystemQuad* b = burst(10, 0.1f, 600, 1.f);
    scene->addChild(b);
    harness.stepFrames(10);
    EXPECT_EQ(b->getParticleCount(), 10);
    EXPECT_FALSE(b->isActive());
    // The reset has to drop the live particles as well as restart the clock: with the pool still
    // full there would be no room for the next 10.
    b->resetSystem();
    EXPECT_EQ(b->getParticleCount(), 0);
    EXPECT_TRUE(b->isActive());
    harness.stepFrames(1);
    EXPECT_EQ(b->getParticleCount(), 10);
}

TEST_F(ParticlesTest, SizeAndColourChangeOverALife) {
    // A pool of 1 with 1000 per second is filled in the first frame and stays full, so index 0 is
    // the same particle until its life ends.
    ParticleSystemQuad* same = burst(1, -1, 1000, 1.f);
    same->setStartSize(20);
    same->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    same->setStartColor({1, 0, 0, 1});
    same->setEndColor({0, 0, 1, 0});
    ParticleSystemQuad* grows = burst(1, -1, 1000, 1.f);
    grows->setStartSize(10);
    grows->setEndSize(30);
    scene->addChild(same);
    scene->addChild(grows);
    harness.stepFrames(1);
    // The first frame gives birth and these 30 take the particle to half of its 1 s life: size 10
    // to 30 reads 20, and red, blue and alpha read 0.5. The tolerances allow one frame more or
    // less of age, which shifts the size by 20 / 60 = 0.33 and a colour by 0.017.
    harness.stepFrames(30);
    EXPECT_FLOAT_EQ(same->getParticles()[0].size, 20.f);
    EXPECT_NEAR(grows->getParticles()[0].size, 20.f, 0.5f);
    const Color4F mid = same->getParticles()[0].color;
    EXPECT_NEAR(mid.r, 0.5f, 0.02f);
    EXPECT_NEAR(mid.b, 0.5f, 0.02f);
    EXPECT_NEAR(mid.a, 0.5f, 0.02f);
}

TEST_F(ParticlesTest, GravityAndAccelerationsMoveParticles) {
    ParticleSystemQuad* falling = burst(1, -1, 1000, 10.f);
    // Without a start speed, gravity alone moves the particle, so x must stay at zero.
    falling->setSpeed(0);
    falling->setGravity({0, -100});
    scene->addChild(falling);
    harness.stepFrames(1);
    harness.stepFrames(60);
    // After 1 s the exact fall is 0.5 * 100 * 1 = 50. Stepping in frames of 1/60 s misses that by
    // about 0.8, which the tolerance of 2 covers.
    EXPECT_NEAR(falling->getParticles()[0].pos.y, -50.f, 2.f); // half of g t squared
    EXPECT_NEAR(falling->getParticles()[0].pos.x, 0.f, 1e-3f);
}

TEST_F(ParticlesTest, FreeParticlesStayWhereTheyWereBornGroupedOnesFollow) {
    const ParticleSystem::PositionType types[] = {ParticleSystem::PositionType::FREE,
                                                  ParticleSystem::PositionType::GROUPED,
                                                  ParticleSystem::PositionType::RELATIVE};
    for (auto type : types) {
        SCOPED_TRACE(static_cast<int>(type));
        Node* holder = Node::create();
        scene->addChild(holder);
        ParticleSystemQuad* p = burst(1, -1, 1000, 10.f);
        // With no speed of its own, the particle can only appear to move because a node moved.
        p->setSpeed(0);
        p->setPositionType(type);
        p->setPosition(100, 100);
        holder->addChild(p);
        harness.stepFrames(1);
        const Vec2 born = drawnCentre(holder, 0);
        EXPECT_EQ(born, Vec2(100, 100));
        // The emitter moves by (100, 0) and its parent by (0, 50), with no frame stepped in
        // between. Each type then shows which moves it follows: FREE neither, GROUPED both,
        // RELATIVE only the parent's.
        p->setPosition(200, 100);
        holder->setPosition(0, 50);
        const Vec2 now = drawnCentre(holder, 0);
        if (type == ParticleSystem::PositionType::FREE) {
            EXPECT_EQ(now, Vec2(100, 100));
        } else if (type == ParticleSystem::PositionType::GROUPED) {
            EXPECT_EQ(now, Vec2(200, 150));
        } else {
            EXPECT_EQ(now, Vec2(100, 150)); // with the parent, not with the emitter
        }
        holder->removeFromParent();
    }
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSameParticles) {
    // Runs a new emitter for 20 frames and records one position and the size of each particle,
    // both of which depend on random variances. Comparing the vectors also compares the particle
    // counts. The values are copied out before the emitter leaves the scene.
    auto run = [&](std::uint32_t seed) {
        TrailSystem* t = TrailSystem::create();
        // The seed is set before the first frame because random values are drawn when particles
        // are born.
        t->setRandomSeed(seed);
        scene->addChild(t);
        harness.stepFrames(20);
        std::vector<float> state;
        for (int i = 0; i < t->getParticleCount(); ++i) {
            state.push_back(t->getParticles()[i].pos.x);
            state.push_back(t->getParticles()[i].size);
        }
        t->removeFromParent();
        return state;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(ParticlesTest, DrawingGivesOneTintedQuadPerParticle) {
    // The folder must exist before addImage, since its constructor sets the search path on which
    // the relative name is found.
    TempFolder folder;
    folder.writePng("particles/particle_star.png", 32, 32);
    TrailSystem* t = TrailSystem::create();
    t->setTexture(TextureCache::getInstance().addImage("particles/particle_star.png"));
    t->setPosition(300, 300);
    scene->addChild(t);
    harness.stepFrames(10);
    list.clear({1136, 640});
    scene->visit(list, AffineTransform::identity(), true);
    // Ten frames at one particle per frame, with four vertices each, make 40. They share one
    // texture and one blend mode, so a single batch is enough.
    ASSERT_EQ(list.vertices().size(), 40u);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].blend, BlendMode::Additive);
    EXPECT_EQ(list.batches()[0].texture, t->getTexture());
}

// Twice the area of the triangles drawn, and of the squares the particles would be.
double drawnArea(const DrawList& list) {
    double area = 0.0;
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    // Written as i + 2 < size so that an empty list ends the loop at once; size() - 2 would wrap
    // around, as the type is unsigned.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // The cross product of two edges is twice the triangle's area, with a sign that depends on
        // the winding. fabs keeps opposite windings from cancelling; the halving is done once, on
        // return.
        area += std::fabs(static_cast<double>((b - a).cross(c - a)));
    }
    return area * 0.5;
}

TEST_F(ParticlesTest, ALargeParticleWithAVisibleOutlineIsDrawnOnlyInsideItWhereTheSquareWouldShowIt) {
    TempFolder folder;
    folder.writePng("particles/square.png", 64, 64);
    // A box of 56 x 56 inside 64 x 64 with every corner cut by 16: 64% of the square.
    folder.writePng("particles/glow.png", 64, 64, "4 4 60 60 16 16 16 16");
    // Draws the same particles with either picture, because the seed fixes every random value. 20
    // frames at 40 per second would give 13, so the pool of 12 is full, and a life of 5 s means
    // none has died. The spins make sure that rotated squares are covered too.
    auto drawWith = [&](const char* picture, unsigned seed, float size = 60.f) {
        ParticleSystemQuad* system = burst(12, -1.f, 40.f, 5.f);
        system->setStartSize(size);
        system->setStartSizeVar(4);
        system->setStartSpin(30);
        system->setStartSpinVar(90);
        system->setTexture(TextureCache::getInstance().addImage(picture));
        system->setRandomSeed(seed);
        system->setPosition(400, 300);
        scene->addChild(system);
        harness.stepFrames(20);
        list.clear({1136, 640});
        scene->visit(list, AffineTransform::identity(), true);
        system->removeFromParent();
        // Returns a copy, since the next call clears the shared list while the earlier result is
        // still needed.
        return list;
    };
    const DrawList squares = drawWith("particles/square.png", 3);
    const DrawList outlined = drawWith("particles/glow.png", 3);
    ASSERT_GT(squares.vertices().size(), 0u);
    const std::size_t particles = squares.vertices().size() / 4;
    // Cutting the four corners of the box turns each into two, so an outlined particle has 8
    // vertices instead of 4.
    ASSERT_EQ(outlined.vertices().size(), particles * 8);
    // The box covers 56 * 56 = 3136 and the cuts take 4 * (16 * 16 / 2) = 512, leaving 2624 of
    // 4096, or 0.6406. Particle sizes cancel out because both lists hold the same particles.
    EXPECT_NEAR(drawnArea(outlined) / drawnArea(squares), 0.64, 1e-3);
    // Each corner of the octagon lies where the square puts that point of the picture.
    for (std::size_t p = 0; p < particles; ++p) {
        const DrawVertex* quad = &squares.vertices()[p * 4]; // bottom-left, bottom-right, top-right, top-left
        const Vec2 origin = quad[3].position;                // uv (0, 0)
        // The two edges already contain the particle's size and spin, so a uv can be mapped
        // through them without repeating the rotation. The picture point (4, 20), for example, has
        // uv (0.0625, 0.3125).
        const Vec2 alongU = quad[2].position - quad[3].position;
        const Vec2 alongV = quad[0].position - quad[3].position;
        for (std::size_t k = 0; k < 8; ++k) {
            const DrawVertex& corner = outlined.vertices()[p * 8 + k];
            const Vec2 expected = origin + alongU * corner.uv.x + alongV * corner.uv.y;
            EXPECT_NEAR(corner.position.x, expected.x, 1e-3f);
            EXPECT_NEAR(corner.position.y, expected.y, 1e-3f);
            EXPECT_EQ(corner.color, quad[0].color);
        }
    }
    // Small particles stay squares: their corners hold too few pixels to pay for more triangles.
    EXPECT_EQ(drawWith("particles/glow.png", 3, 20.f).vertices().size(), particles * 4);
}

TEST_F(ParticlesTest, ParticleFilesSetEveryParameter) {
    TempFolder folder;
    folder.writePng("particles/dot.png", 16, 16);
    folder.write("particles/dot.plist", plist(R"(<dict>
        <key>maxParticles</key><integer>40</integer>
        <key>duration</key><real>-1</real>
        <key>emissionRate</key><real>20</real>
        <key>particleLifespan</key><real>2</real>
        <key>particleLifespanVariance</key><real>0.5</real>
        <key>angle</key><real>90</real>
        <key>angleVariance</key><real>10</real>
        <key>speed</key><string>30</string>
        <key>speedVariance</key><real>5</real>
        <key>gravityx</key><real>1</real>
        <key>gravityy</key><real>-2</real>
        <key>radialAcceleration</key><real>3</real>
        <key>radialAccelVariance</key><real>4</real>
        <key>tangentialAcceleration</key><real>5</real>
        <key>tangentialAccelerationVariance</key><real>6</real>
        <key>sourcePositionVariancex</key><real>500</real>
        <key>sourcePositionVariancey</key><real>4</real>
        <key>startParticleSize</key><real>12</real>
        <key>startParticleSizeVariance</key><real>2</real>
        <key>finishParticleSize</key><real>-1</real>
        <key>rotationStart</key><real>15</real>
        <key>startColorRed</key><real>0.2</real>
        <key>startColorGreen</key><real>0.4</real>
        <key>startColorBlue</key><real>0.8</real>
        <key>startColorAlpha</key><real>0.6</real>
        <key>finishColorAlpha</key><real>0</real>
        <key>finishColorVarianceBlue</key><real>0.1</real>
        <key>blendAdditive</key><true/>
        <key>positionType</key><integer>2</integer>
        <key>textureFileName</key><string>dot.png</string>
    </dict>)"));
    // The texture is named just "dot.png" but was written under particles/, so it has to be looked
    // up beside the plist.
    ParticleSystemQuad* water = ParticleSystemQuad::create("particles/dot.plist");
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->getTotalParticles(), 40);
    EXPECT_EQ(water->getDuration(), -1.f);
    EXPECT_EQ(water->getEmissionRate(), 20.f);
    EXPECT_EQ(water->getLife(), 2.f);
    EXPECT_EQ(water->getLifeVar(), 0.5f);
    EXPECT_EQ(water->getAngleVar(), 10.f);
    // This value is a string element in the file; numbers are accepted in that form too.
    EXPECT_EQ(water->getSpeed(), 30.f);
    EXPECT_EQ(water->getGravity(), Vec2(1, -2));
    EXPECT_EQ(water->getRadialAccelVar(), 4.f);
    EXPECT_EQ(water->getTangentialAccelVar(), 6.f);
    EXPECT_EQ(water->getPosVar(), Vec2(500, 4));
    EXPECT_EQ(water->getEndSize(), ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    EXPECT_EQ(water->getStartSpin(), 15.f);
    // The file gives no end spin, so it follows the start value instead of falling back to 0.
    EXPECT_EQ(water->getEndSpin(), 15.f);
    EXPECT_EQ(water->getStartColor(), (Color4F{0.2f, 0.4f, 0.8f, 0.6f}));
    // Only alpha is given for the finish colour: the absent channels default to 1, while absent
    // variance channels below default to 0.
    EXPECT_EQ(water->getEndColor(), (Color4F{1, 1, 1, 0}));
    EXPECT_EQ(water->getEndColorVar(), (Color4F{0, 0, 0.1f, 0}));
    EXPECT_TRUE(water->isBlendAdditive());
    EXPECT_EQ(water->getPositionType(), ParticleSystem::PositionType::GROUPED);
    ASSERT_NE(water->getTexture(), nullptr);
    EXPECT_EQ(water->getTexture()->getPixelsWide(), 16);
    EXPECT_TRUE(harness.logLines().empty());
}

TEST_F(ParticlesTest, UnusableParticleFilesGiveNoSystem) {
    TempFolder folder;
    struct Case {
        const char* file;
        std::string contents;
        bool created;
    };
    // A missing, zero or huge pool size, emitter type 1 and broken XML give no system. A colour
    // that is not a number or a missing texture still gives one, so a single bad value does not
    // lose the whole effect.
    const Case cases[] = {
        {"no_max.plist", plist("<dict><key>duration</key><real>1</real></dict>"), false},
        {"zero_max.plist", plist("<dict><key>maxParticles</key><integer>0</integer></dict>"), false},
        {"huge_max.plist", plist("<dict><key>maxParticles</key><integer>99999999</integer></dict>"), false},
        {"radius_mode.plist",
         plist("<dict><key>maxParticles</key><integer>5</integer>"
               "<key>emitterType</key><integer>1</integer></dict>"),
         false},
        {"broken.plist", "<plist><dict><key>", false},
        {"nan_colour.plist",
         plist("<dict><key>maxParticles</key><integer>5</integer>"
               "<key>startColorRed</key><string>nan</string></dict>"),
         true},
        {"no_texture.plist",
         plist("<dict><key>maxParticles</key><integer>5</integer>"
               "<key>textureFileName</key><string>gone.png</string></dict>"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        folder.write(c.file, c.contents);
        harness.clearLog();
        ParticleSystemQuad* p = ParticleSystemQuad::create(c.file);
        EXPECT_EQ(p != nullptr, c.created);
        // Exactly one message per file, whether it was refused or only partly usable. ASSERT is
        // needed because the next line reads the first entry.
        ASSERT_EQ(harness.logLines().size(), 1u);
        EXPECT_NE(harness.logLines()[0].find(c.file), std::string::npos) << harness.logLines()[0];
    }
    harness.clearLog();
    EXPECT_EQ(ParticleSystemQuad::create("absent.plist"), nullptr);
    EXPECT_EQ(harness.logCount("absent.plist"), 1u);
}

} // namespace
} // namespace plume::test
