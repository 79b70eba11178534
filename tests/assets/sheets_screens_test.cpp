// The shipped sheets in use: each hunting ground is played with everything the field can show
// (every bird kind the map spawns flapping and struggling, nets of every cannon, coins, the flying
// egg, both skill bursts, the lightning cannon and its beam), and no frame may be missing; so is the
// task column with its panel and bubbles, the golden-egg bonus, and the top bar with its prop column
// and level-up prompts. The menus, the top bar and the tutorial are looked at in every language, and
// no text may be missing either. Screens that later issues add belong here as well.
#include "app/GameLogic.h"
#include "app/GameScene.h"
#include "data/GameData.h"
#include "engine/core/app/Director.h"
#include "engine/core/scene/MenuItemSprite.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/ScrollView.h"
#include "engine/core/scene/Sprite.h"
#include "hud/GameBottomLayer.h"
#include "hud/GameTask.h"
#include "hud/GameTopLayer.h"
#include "hud/GoldenEgg.h"
#include "hud/GoldenEggsLayer.h"
#include "hud/ItemPanel.h"
#include "hud/SkillButton.h"
#include "hud/StoreLayer.h"
#include "hud/TaskLayer.h"
#include "hud/TaskPanel.h"
#include "hud/ToggleItem.h"
#include "menus/AchieveListLayer.h"
#include "menus/SettingLayer.h"
#include "support/GameHarness.h"
#include "support/HuntingField.h"
#include "support/PanelProbe.h"
#include "support/TutorialPlayer.h"
#include "toolkit/RewardAdRest.h"
#include "toolkit/TextLanguages.h"
#include "tutorial/TutorialSteps.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using plumewing::test::GameHarness;

// Every language with a text table of its own, and optionally one that reads another's.
std::vector<plume::LanguageType> shippedLanguages(std::optional<plume::LanguageType> fallingBack = {}) {
    std::vector<plume::LanguageType> languages;
    languages.reserve(kTextLanguages.size() + 1);
    for (const TextLanguage& shipped : kTextLanguages) {
        languages.push_back(shipped.language);
    }
    if (fallingBack) {
        languages.push_back(*fallingBack);
    }
    return languages;
}

void expectNoMissingArt(GameHarness& game, const std::string& where) {
    for (const std::string& line : game.engine().logLines()) {
        // "missing frame <name>" from the frame cache, "frames missing" from an animation, "text key
        // ... is not in" from the text table.
        const bool missing = line.find("missing") != std::string::npos ||
                             line.find("not found") != std::string::npos ||
                             line.find("text key") != std::string::npos;
        EXPECT_FALSE(missing) << where << ": " << line;
    }
}

// The game launched and on the hunting field of `map`; null if it did not launch or get there.
GameScene* huntOnMap(GameHarness& game, int map) {
    if (!game.launch()) {
        return nullptr;
    }
    GameData::shareData()->currentMap = map;
    return plumewing::test::enterHuntingField(game);
}

class HuntingGroundArt : public ::testing::TestWithParam<int> {};

TEST_P(HuntingGroundArt, EverythingTheFieldShowsFindsItsFrames) {
    const int map = GetParam();
    GameHarness game;
    GameScene* scene = huntOnMap(game, map);
    ASSERT_NE(scene, nullptr);
    // Long enough for many spawns of every kind the map draws from.
    game.advanceSeconds(60.0);
    for (int weapon = 0; weapon <= 3; ++weapon) {
        GameData::shareData()->burstNetKind = weapon;
        scene->addNetByCount(12);
        game.advanceSeconds(3.0);
    }
    scene->addFlyCoin(5, {300.f, 300.f});
    scene->addFlyEgg({500.f, 320.f});
    scene->addAEffect(1, {400.f, 360.f});
    scene->addAEffect(2, {700.f, 360.f});
    game.advanceSeconds(4.0);
    scene->setOnceSuperWeapon();
    scene->addLight({568.f, 80.f}, 0.f);
    game.advanceSeconds(4.0);
    expectNoMissingArt(game, "map " + std::to_string(map));
}

INSTANTIATE_TEST_SUITE_P(Maps, HuntingGroundArt, ::testing::Values(0, 1, 2));

// Every panel over its screen, in every language the game ships: the settings, the achievements
// list (earned and open rows), the store with all its tabs and a detail panel of each kind (on a
// platform that sells gold and restores purchases), and on the field the pause panel and the store.
class PanelArt : public ::testing::TestWithParam<plume::LanguageType> {};

void openEveryStorePage(GameHarness& game, StoreLayer* store) {
    for (int tab = 0; tab <= 2; ++tab) {
        store->showViewHandler(tab);
        game.stepFrames(1);
        for (const auto& child : store->getItemList()->getContainer()->getChildren()) {
            auto* card = dynamic_cast<ToggleItem*>(child.get());
            ASSERT_NE(card, nullptr);
            store->onItem(card);
            game.advanceSeconds(0.6);
            ASSERT_NE(store->getItemPanel(), nullptr);
            store->getItemPanel()->onCloseCallback(nullptr);
            game.advanceSeconds(0.6);
        }
    }
}

TEST_P(PanelArt, EveryPanelFindsItsFramesAndTexts) {
    GameHarness game;
    game.setLanguage(GetParam());
    game.platform().offer("purchaseItemByIndex");
    game.platform().offer("restoreItem");
    ASSERT_TRUE(game.launch());
    plume::Scene* menu = plume::Director::getInstance()->getRunningScene();

    menu->addChild(SettingLayer::create(), 5, KTExitableLayer::kOverlayTag);
    game.advanceSeconds(0.6);
    plumewing::test::openPanel<SettingLayer>()->onCloseCallback(nullptr);
    game.advanceSeconds(0.6);
    for (bool earned : {false, true}) {
        GameData::shareData()->achieved.fill(earned);
        menu->addChild(AchieveListLayer::create(), 5, KTExitableLayer::kOverlayTag);
        game.advanceSeconds(0.6);
        plumewing::test::openPanel<AchieveListLayer>()->onCloseCallback(nullptr);
        game.advanceSeconds(0.6);
    }
    StoreLayer* store = StoreLayer::create();
    ASSERT_NE(store, nullptr);
    menu->addChild(store, 5, KTExitableLayer::kOverlayTag);
    game.advanceSeconds(0.6);
    GameData::shareData()->weaponOwned[2] = 1;
    openEveryStorePage(game, store);
    store->onClose(nullptr);
    game.advanceSeconds(0.6);

    plumewing::test::enterHuntingField(game);
    game.pressBack();
    game.advanceSeconds(0.6);
    ASSERT_NE(plumewing::test::openPanel<KTExitableLayer>(), nullptr);
    game.pressBack();
    game.advanceSeconds(0.6);
    GameScene::existingScene()->getBottomLayer()->goldCallback(nullptr);
    game.advanceSeconds(0.6);
    ASSERT_NE(plumewing::test::openPanel<StoreLayer>(), nullptr);
    expectNoMissingArt(game, "panels");
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelArt, ::testing::ValuesIn(shippedLanguages()));

class TaskColumnArt : public ::testing::TestWithParam<int> {};

// The open task panel through tasks of every kind (a one-type task shows its animal), each ended at
// once so that the new, failed and completed bubbles all show; then the egg button lit and pressed
// and the bonus played to its payment.
TEST_P(TaskColumnArt, ThePanelItsBubblesAndTheButtonsFindTheirFrames) {
    const int map = GetParam();
    GameHarness game;
    GameScene* scene = huntOnMap(game, map);
    ASSERT_NE(scene, nullptr);
    TaskLayer* column = scene->getTaskLayer();
    ASSERT_NE(column, nullptr);
    ASSERT_NE(column->getFreeGoldButton(), nullptr);
    TaskPanel* panel = column->getTaskPanel();
    std::set<int> kindsShown;
    for (int task = 0; task < 40 && kindsShown.size() < 3; ++task) {
        game.advanceSeconds(7.0);
        GameTask* running = panel->getTask();
        ASSERT_NE(running, nullptr);
        kindsShown.insert(running->getTaskIndex());
        if (task == 1) {
            game.tap(column->getTaskButton()->convertToWorldSpaceAR({}));
        }
        running->setUsedTime(running->getRequiredTime() + (task % 2)); // completes, or fails when it can
    }
    EXPECT_EQ(kindsShown.size(), 3u);
    game.advanceSeconds(2.0);
    scene->addAnEgg();
    game.advanceSeconds(1.0);
    expectNoMissingArt(game, "task column on map " + std::to_string(map));

    // The egg bonus through to its payment: eggs, stars, hammer, the opening frames, the amount.
    game.engine().clearLog();
    game.tap(column->getEggButton()->convertToWorldSpaceAR({}));
    GoldenEggsLayer* eggs = nullptr;
    for (const auto& child : scene->getChildren()) {
        eggs = eggs ? eggs : dynamic_cast<GoldenEggsLayer*>(child.get());
    }
    ASSERT_NE(eggs, nullptr);
    game.advanceSeconds(3.0);
    const GoldenEgg* chosen = eggs->getEgg(1);
    game.tap(chosen->convertToWorldSpace({0.f, chosen->getEggSize().height / 2.f}));
    game.advanceSeconds(2.5);
    ASSERT_TRUE(eggs->isRewardReady());
    game.tap({568.f, 320.f});
    game.advanceSeconds(3.0);
    expectNoMissingArt(game, "egg bonus on map " + std::to_string(map));
}

INSTANTIATE_TEST_SUITE_P(Maps, TaskColumnArt, ::testing::Values(0, 1, 2));

// Every language that ships a text table, and one that falls back to English.
class ScreenArtByLanguage : public ::testing::TestWithParam<plume::LanguageType> {};

TEST_P(ScreenArtByLanguage, TheMenuFindsEveryFrameAndText) {
    GameHarness game;
    game.setLanguage(GetParam());
    ASSERT_TRUE(game.launch());
    // A whole cycle of the birds, the title's twinkles, a pulled title bubble.
    game.advanceSeconds(19.0);
    game.engine().drag({0.45f * 1136.f, 0.70f * 640.f}, {0.45f * 1136.f, 600.f}, 8);
    game.advanceSeconds(1.0);
    // During a reward video's rest: the Free Gold button's time, and the lack-of-gold box with its.
    RewardAdRest::tell(200);
    GameLogic::getInstance()->showLackGoldView();
    game.advanceSeconds(1.0);
    RewardAdRest::tell(0);
    expectNoMissingArt(game, "menu");
}

// The whole tutorial played through: the HUD copy, every tip, the hand and its words, the fan, the
// lightning charge and beam, both bursts, the coins and the bird chart.
TEST_P(ScreenArtByLanguage, TheTutorialFindsEveryFrameAndText) {
    GameHarness game;
    game.setLanguage(GetParam());
    ASSERT_TRUE(game.launch());
    GameLogic::getInstance()->setOriginSceneId(SCENE_MENU);
    GameLogic::getInstance()->gotoSceneById(SCENE_TUTORIALS);
    game.stepFrames(2);
    plumewing::test::TutorialPlayer player(game);
    ASSERT_TRUE(player.playUntil(kTutorialEndStep));
    game.advanceSeconds(3.0);
    expectNoMissingArt(game, "tutorial");
}

TEST_P(ScreenArtByLanguage, TheMapSelectionFindsEveryFrameAndText) {
    GameHarness game;
    game.setLanguage(GetParam());
    ASSERT_TRUE(game.launch());
    GameData::shareData()->mapState = {1, 0, 1, 0};
    GameLogic::getInstance()->gotoSceneById(SCENE_ROOM_SELECT);
    game.stepFrames(2);
    // Every page with its dot, a locked map's shake, the open map's blink.
    const plume::Vec2 centre{568.f, 320.f};
    for (int page = 1; page <= 3; ++page) {
        game.tap({0.85f * 1136.f, 320.f});
        game.advanceSeconds(0.5);
        if (page == 1) {
            game.tap(centre);
            game.advanceSeconds(0.7);
        }
    }
    game.tap({0.15f * 1136.f, 320.f});
    game.advanceSeconds(0.5);
    game.tap(centre);
    game.advanceSeconds(0.3);
    expectNoMissingArt(game, "map selection");
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenArtByLanguage,
                         ::testing::ValuesIn(shippedLanguages(plume::LanguageType::DUTCH)));

class TopBarArt : public ::testing::TestWithParam<plume::LanguageType> {};

// The top bar slid in with the free-gold clock, the prop column opened by its button, every prop
// used by touch (both bursts dragged onto the field), and level-ups to the two new grounds with
// their prompts: no frame missing, and no text key or template the table lacks.
TEST_P(TopBarArt, TheBarItsColumnTheBurstsAndTheLevelUpPromptsFindTheirArtAndTexts) {
    GameHarness game;
    game.setLanguage(GetParam());
    ASSERT_TRUE(game.launch());
    GameScene* scene = plumewing::test::enterHuntingField(game);
    ASSERT_NE(scene, nullptr);
    GameTopLayer* top = scene->getTopLayer();
    ASSERT_NE(top, nullptr);
    GameData* data = GameData::shareData();
    data->gold = KTEncryptData(150u);
    data->dataChanged();
    game.advanceSeconds(3.0);
    ASSERT_TRUE(top->getClock()->isVisible());
    auto onScreen = [](const plume::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    };
    game.tap(onScreen(top->getPropMenuButton()));
    game.advanceSeconds(1.0);
    ASSERT_TRUE(top->isPropPanelOpen());
    for (int prop : {SkillButton::kIce, SkillButton::kFire}) {
        const plume::Vec2 from = onScreen(top->getPropButton(prop));
        const plume::Vec2 to{300.f + 300.f * static_cast<float>(prop), 330.f};
        game.engine().drag(from, to, 6, 20 + prop);
        game.advanceSeconds(0.3);
    }
    for (int prop : {SkillButton::kDoubleGold, SkillButton::kLightning, SkillButton::kNetVolley}) {
        game.engine().tap(onScreen(top->getPropButton(prop)), 30 + prop);
        game.advanceSeconds(0.5);
    }
    EXPECT_EQ(data->propCount, (std::array<int, kPropCount>{3, 3, 3, 3, 3}));
    game.advanceSeconds(3.0);
    for (int level : {9, 29}) {
        data->level = level;
        data->exp = static_cast<int>(GameTopLayer::expNeeded(level));
        data->dataChanged();
        game.advanceSeconds(4.0);
    }
    EXPECT_EQ(data->mapState, (std::array<int, kMapCount>{1, 1, 1, 0}));
    expectNoMissingArt(game, "top bar");
    for (const std::string& line : game.engine().logLines()) {
        EXPECT_EQ(line.find("does not match"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TopBarArt,
                         ::testing::ValuesIn(shippedLanguages(plume::LanguageType::DUTCH)));

} // namespace
