// The renderer's shortcuts (joined calls, opaque images drawn without blending, shared GPU pages)
// must not change the picture. Each scene is drawn twice offscreen: by the renderer, and by the
// renderer drawing plainly -- every batch of the list in its order, one call each, blended as the
// list says -- and the two pictures must agree pixel for pixel within the rasteriser's rounding.
#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "engine/core/app/Director.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/FontService.h"
#include "engine/core/render/Texture2D.h"
#include "engine/sdl/text/SdlFontService.h"
#include "engine/sdl/video/SdlOffscreen.h"
#include "field/GameMainLayer.h"
#include "field/SkillEffect.h"
#include "hud/GameTopLayer.h"
#include "hud/PauseLayer.h"
#include "hud/StoreLayer.h"
#include "hud/TaskLayer.h"
#include "hud/TaskPanel.h"
#include "support/GameHarness.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using plumewing::test::GameHarness;

constexpr plume::Size kDesign{1136.f, 640.f};
constexpr int kWidth = 1136;
constexpr int kHeight = 640;
// Channel difference the software rasteriser's rounding may make between two ways of drawing.
constexpr int kRounding = 2;

struct PictureDifference {
    int largest = 0; // the largest channel difference anywhere
    int beyond = 0;  // pixels differing by more than the rounding
    int firstX = -1; // where the first of those is
    int firstY = -1;
};

PictureDifference compare(plume::SdlOffscreen& a, plume::SdlOffscreen& b) {
    PictureDifference d;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const plume::Color4B p = a.pixelAt(x, y);
            const plume::Color4B q = b.pixelAt(x, y);
            const int diff = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            d.largest = std::max(d.largest, diff);
            if (diff > kRounding) {
                if (d.beyond++ == 0) {
                    d.firstX = x;
                    d.firstY = y;
                }
            }
        }
    }
    return d;
}

class PictureKept : public ::testing::Test {
  protected:
    void SetUp() override {
        plume::FontService::install(&fonts);
        ASSERT_TRUE(game.launch());
        drawn = plume::SdlOffscreen::create(kWidth, kHeight);
        plain = plume::SdlOffscreen::create(kWidth, kHeight);
        ASSERT_TRUE(drawn && plain);
        plain->renderer().setPlainDrawing(true);
    }
    void TearDown() override {
        drawn.reset();
        plain.reset();
        plume::FontService::install(nullptr);
    }

    // Both drawings of the running scene's latest frame; each is drawn twice, since the first draw
    // of a scene is the one that loads its pictures.
    void expectSamePicture(const std::string& name) {
        const plume::DrawList& list = plume::Director::getInstance()->getDrawList();
        ASSERT_GT(list.triangleCount(), 0u) << name;
        for (plume::SdlOffscreen* target : {drawn.get(), plain.get()}) {
            target->renderer().drawFrame(list, kDesign);
            target->renderer().drawFrame(list, kDesign);
        }
        const PictureDifference d = compare(*drawn, *plain);
        if (d.beyond > 0) {
            drawn->savePng("picture_" + name + "_drawn.png");
            plain->savePng("picture_" + name + "_plain.png");
        }
        EXPECT_EQ(d.beyond, 0) << name << ": largest difference " << d.largest << ", first at (" << d.firstX
                               << ", " << d.firstY << "); see picture_" << name << "_*.png";
    }

    GameScene* startField() {
        GameLogic::getInstance()->gotoSceneById(SCENE_GAME);
        game.stepFrames(2);
        return GameScene::existingScene();
    }

    GameHarness game;
    plume::SdlFontService fonts;
    std::unique_ptr<plume::SdlOffscreen> drawn;
    std::unique_ptr<plume::SdlOffscreen> plain;
};

TEST_F(PictureKept, MenuIsDrawnAsThePlainDrawingDrawsIt) {
    game.stepFrames(60);
    expectSamePicture("menu");
}

TEST_F(PictureKept, BusyFieldWithTheWholeHudIsDrawnAsThePlainDrawingDrawsIt) {
    GameScene* scene = startField();
    ASSERT_NE(scene, nullptr);
    scene->getTopLayer()->propCallback(nullptr);
    scene->getTaskLayer()->onTaskBtn(nullptr);
    game.advanceSeconds(6.0); // birds fly in, the bars and the column settle
    for (int i = 0; i < 12; ++i) {
        const float x = 120.f + static_cast<float>(i * 80);
        scene->addNet(i % 4, i % 5, x, 320.f + static_cast<float>((i * 37) % 200), 0.f);
        scene->addBullet(i % 4, i % 5, x, 120.f, 80.f + static_cast<float>(i), 0.f);
        scene->addFlyCoin(14, {x, 400.f});
    }
    scene->addAEffect(SkillEffect::kIce, {568.f, 400.f});
    game.stepFrames(12);
    expectSamePicture("field");
}

TEST_F(PictureKept, PanelsOverTheFieldAreDrawnAsThePlainDrawingDrawsThem) {
    GameScene* scene = startField();
    ASSERT_NE(scene, nullptr);
    game.advanceSeconds(3.0);
    plume::Node* pause = PauseLayer::create();
    scene->addChild(pause, 10);
    game.advanceSeconds(1.0);
    expectSamePicture("pause");
    pause->removeFromParent();
    scene->addChild(StoreLayer::create(), 10);
    game.advanceSeconds(1.0);
    expectSamePicture("store");
}

} // namespace
