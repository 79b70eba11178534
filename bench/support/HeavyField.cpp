/*
 * Builds a repeatable, crowded game scene for benchmarks and steps it frame by frame on a manual
 * clock. The first build sets up the process-wide surroundings once; each build then drops the old
 * scene, resets the director, seeds the random source and starts a new scene before placing the
 * load. Positions, kinds and angles come from arithmetic on the loop index, so each build places
 * the same things. Clock and director are shared state, and frames should go through
 * stepHeavyFieldFrame() so that the two move together.
 */
#include "support/HeavyField.h"

#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/app/View.h"
#include "engine/core/assets/FileUtils.h"
#include "engine/core/base/Log.h"
#include "engine/core/storage/UserDefault.h"
#include "field/AnimalItem.h"
#include "field/FieldRandom.h"
#include "field/FormationTable.h"
#include "field/GameMainLayer.h"
#include "field/SkillEffect.h"
#include "hud/GameTopLayer.h"
#include "hud/TaskLayer.h"
#include "hud/TaskPanel.h"

#include <filesystem>
#include <string>

namespace plumewing::bench {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr float kW = 1136.f;
constexpr float kH = 640.f;
// Long enough for the bars' slide-in and the prop column's unfolding.
constexpr int kHudSettleFrames = 90;

// Runs its body once per process; later builds keep the installed clock, the paths and the current
// gold. The storage directory is set before shareData() is called here. Gold is assigned directly,
// without dataChanged(), so the achievements that 600000 satisfies wait for the next check.
void bootOnce() {
    static bool booted = false;
    if (booted) {
        return;
    }
    booted = true;
    plume::setLogSink([](const std::string&) {});
    // The toasts of the achievements the heavy field earns come up as they do in the game.
    GameDataNotices::install(GameLogic::getInstance());
    plume::Clock::install(&heavyFieldClock());
    plume::FileUtils::getInstance().setSearchPaths({PLUME_ASSET_DIR});
    const auto saves = std::filesystem::temp_directory_path() / "plume-heavy-field-bench";
    std::filesystem::create_directories(saves);
    plume::UserDefault::setStorageDirectory(saves.string());
    GameData::shareData()->gold = KTEncryptData(600000u);
}

// The whole HUD as a player sees it at its fullest: the bars slid in, the prop column unfolded and
// the task panel beside its button.
void openHud(GameScene* scene) {
    // Both panels are asked for their state first, so one that is already out is left as it is.
    if (GameTopLayer* top = scene->getTopLayer(); top && !top->isPropPanelOpen()) {
        top->propCallback(nullptr);
    }
    if (TaskLayer* tasks = scene->getTaskLayer();
        tasks && tasks->getTaskPanel() && !tasks->getTaskPanel()->isVisible()) {
        tasks->onTaskBtn(nullptr);
    }
    // 90 frames move the clock by 90 * 17 = 1530 ms.
    for (int frame = 0; frame < kHudSettleFrames; ++frame) {
        stepHeavyFieldFrame();
    }
}

} // namespace

// The function-local static is built on first use and lives until exit, so the address handed to
// Clock::install() stays valid.
plume::ManualClock& heavyFieldClock() {
    static plume::ManualClock clock;
    return clock;
}

// The clock moves before the loop runs, so the frame sees its own time. 17 ms is 1/60 s (16.67 ms)
// rounded up to whole milliseconds.
void stepHeavyFieldFrame() {
    heavyFieldClock().advanceMillis(17);
    plume::Director::getInstance()->mainLoop(kFrame);
}

// The order matters: the seed is set before the scene is created, so random draws during its
// set-up repeat, and the HUD opens before the load is placed, so its 90 frames do not age the
// load. Do not keep the returned layer across another call, which releases the scene.
GameMainLayer* buildHeavyField(HeavyHud hud) {
    bootOnce();
    GameScene::releaseScene();
    plume::Director* director = plume::Director::getInstance();
    director->reset();
    director->setView(plume::View::create("bench", {kW, kH}));
    director->setDesignResolutionSize(kW, kH, plume::ResolutionPolicy::EXACT_FIT);
    FieldRandom::seed(42);
    GameScene* scene = GameScene::shareScene();
    director->runWithScene(scene);
    stepHeavyFieldFrame();
    GameMainLayer* field = scene->getMainLayer();
    if (hud == HeavyHud::Open) {
        openHud(scene);
    }

    // Each of the nine kinds comes up five times. For i = 11 the kind is 2, x is 80 + 1067 % 980 =
    // 167, y is 300 + 583 % 300 = 583, the way is WAY_LINE and the angle is 440 % 360 = 80.
    for (int i = 0; i < 45; ++i) {
        AnimalItem* bird = AnimalItem::create(i % 9, 0.f, false);
        const float x = 80.f + static_cast<float>((i * 97) % 980);
        const float y = 300.f + static_cast<float>((i * 53) % 300);
        bird->initMoveArgs(i % 2 == 0 ? WAY_WANDER : WAY_LINE, x, y, 0.5f);
        bird->setAngle(static_cast<float>((i * 40) % 360));
        field->addAnimal(bird, 0.f);
    }
    const Formation& formation = kFormations[13];
    // Subtracting the minimum puts the leftmost member at x = 100, and the offsets are then scaled
    // to the design size: 512 units right of it gives 100 + 512 * 1136 / 1024 = 668.
    for (const FormationMember& m : formation.members) {
        AnimalItem* bird = AnimalItem::create(m.kind, 0.f, false);
        bird->initMoveArgs(WAY_AXIS, 100.f + static_cast<float>(m.x - formation.minX) * kW / 1024.f,
                           280.f + static_cast<float>(m.y - formation.minY) * kH / 768.f * 0.8f, 5.f);
        bird->setAngle(180.f);
        field->addAnimal(bird, 0.f);
    }
    // The pair (i % 4, i % 5) repeats after 20 steps, so nets 20 to 29 reuse the first ten pairs,
    // while the 20 bullets below take each pair once.
    for (int i = 0; i < 30; ++i) {
        field->addNet(i % 4, i % 5, 100.f + static_cast<float>((i * 131) % 940),
                      300.f + static_cast<float>((i * 71) % 300), 0.f);
    }
    for (int i = 0; i < 20; ++i) {
        field->addBullet(i % 4, i % 5, static_cast<float>(i * 20), 90.f + static_cast<float>(i * 4), 90.f,
                         0.f);
    }
    // Sprays start 110 apart and each spans 7 * 9 = 63, so neighbours do not overlap; the last
    // coin is at (983, 534).
    for (int spray = 0; spray < 8; ++spray) {
        for (int coin = 0; coin < 8; ++coin) {
            field->addFlycoin(14, {150.f + static_cast<float>(spray * 110 + coin * 9),
                                   450.f + static_cast<float>(coin * 12)});
        }
    }
    field->addAEffect(SkillEffect::kIce, {568.f, 420.f});
    return field;
}

} // namespace plumewing::bench
