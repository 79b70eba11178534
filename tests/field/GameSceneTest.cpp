// The hunting scene: its layers, the art it holds for the chosen map, and one chance per net.
#include "field/FieldHarness.h"
#include "field/FlyCoin.h"
#include "field/Net.h"
#include "hud/GameBottomLayer.h"
#include "hud/GameTopLayer.h"
#include "hud/TaskLayer.h"
#include "support/ChildrenOf.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using fieldtest::FieldHarness;

int owners(const char* key) {
    const KTTexture* entry = KTTextureManager::getInstance()->findTexture(key);
    return entry ? entry->getRefCount() : 0;
}

// Where the nets of a level-up's volley (20) and a net prop's (30), let loose in the same second,
// open on a fresh field.
std::vector<plume::Vec2> twoVolleysInOneSecond(std::optional<std::uint32_t> runSeed) {
    FieldHarness h;
    FieldRandom::setRunSeed(runSeed);
    GameScene* scene = h.startQuietField();
    scene->addNetByCount(20);
    scene->addNetByCount(30);
    std::vector<plume::Vec2> points;
    for (const auto& net : scene->getMainLayer()->getNets()) {
        points.push_back(net->getPosition());
    }
    FieldRandom::setRunSeed(std::nullopt);
    return points;
}

TEST(GameScene, TwoVolleysInOneSecondOpenApartAndARunSeedRepeatsThem) {
    const std::vector<plume::Vec2> points = twoVolleysInOneSecond(std::nullopt);
    ASSERT_EQ(points.size(), 50u);
    int overlaid = 0;
    for (std::size_t i = 0; i < 20; ++i) {
        overlaid += points[i] == points[20 + i] ? 1 : 0;
    }
    EXPECT_EQ(overlaid, 0) << "the second volley opened over the first";
    EXPECT_EQ(twoVolleysInOneSecond(7u), twoVolleysInOneSecond(7u)) << "a seeded run plays the same volleys";
}

TEST(GameScene, StacksItsFourLayersInOrder) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    const auto& layers = scene->getChildren();
    ASSERT_GE(layers.size(), 4u);
    EXPECT_EQ(layers[0].get(), scene->getMainLayer());
    EXPECT_EQ(layers[1].get(), scene->getBottomLayer());
    EXPECT_EQ(layers[2].get(), scene->getTaskLayer());
    EXPECT_EQ(layers[3].get(), scene->getTopLayer());
    EXPECT_EQ(GameScene::shareScene(), scene) << "one shared scene";
}

TEST(GameScene, HoldsTheArtOfTheChosenMapWhileItLives) {
    FieldHarness h;
    GameData::shareData()->currentMap = 2;
    const int sheetBefore = owners("res/fishs_2.plist");
    GameScene::shareScene();
    EXPECT_EQ(owners("res/fishs_2.plist"), sheetBefore + 1);
    EXPECT_EQ(owners("imgs/game_bg_2.png"), 1);
    EXPECT_GE(owners("res/super_weapon.plist"), 1);
    GameScene::releaseScene();
    plume::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(owners("res/fishs_2.plist"), sheetBefore);
    EXPECT_EQ(owners("imgs/game_bg_2.png"), 0);
}

TEST(GameScene, ACatchEndingAfterTheHuntWasReleasedMakesNoNewHunt) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    scene->getMainLayer()->setFormationMode(true);
    AnimalItem* bird = FieldHarness::placeBird(11, {560.f, 420.f});
    bird->catchAction(false);
    // The player leaves while the bird still struggles; the old scene plays out its last moments.
    GameScene::releaseScene();
    h.engine().advanceSeconds(2.0);
    EXPECT_EQ(GameScene::existingScene(), nullptr)
        << "a late payout built a hunting scene for a map the player may no longer choose";
}

TEST(GameScene, ANetGivesEveryBirdUnderItOneChanceOnTheSameTick) {
    FieldHarness h;
    GameScene* scene = h.startQuietField();
    GameMainLayer* field = scene->getMainLayer();
    field->setFormationMode(true);
    FieldHarness::setGold(600000); // the treasure birds stay up: a catch would end their sprays
    // Two treasure birds side by side under one net: each sprays eight coins at its one chance.
    FieldHarness::placeBird(19, {560.f, 420.f});
    FieldHarness::placeBird(19, {600.f, 420.f});
    scene->addNet(0, 0, 580.f, 400.f, 0.f);
    auto coins = [&] { return static_cast<int>(plume::test::childrenOf<FlyCoin>(field).size()); };
    h.engine().advanceSeconds(0.2);
    EXPECT_EQ(coins(), 16);
    h.engine().advanceSeconds(0.3);
    EXPECT_EQ(coins(), 16) << "a net gave a second chance";
}

} // namespace
