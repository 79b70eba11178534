// The autoplayer reaches the props the way a player does: through the prop column's touches.
#include "app/GameLogic.h"
#include "data/GameData.h"
#include "desktop/Autoplayer.h"
#include "field/GameScene.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

using plumewing::test::GameHarness;

// The autoplayer's fingers on the headless engine.
class HarnessTouches final : public plumewing::TouchInput {
  public:
    explicit HarnessTouches(GameHarness& game) : _game(game) {}
    void touchBegan(int id, plume::Vec2 at) override { _game.engine().touchBegan(id, at); }
    void touchMoved(int id, plume::Vec2 at) override { _game.engine().touchMoved(id, at); }
    void touchEnded(int id, plume::Vec2 at) override { _game.engine().touchEnded(id, at); }
    void backKey() override { _game.pressBack(); }

  private:
    GameHarness& _game;
};

TEST(AutoplayProps, TwoMinutesOfPlayUseSomePropsThroughTheColumn) {
    GameHarness game;
    ASSERT_TRUE(game.launch());
    GameData* data = GameData::shareData();
    data->gold = KTEncryptData(1000000u); // never broke: the props are the point here
    GameLogic::getInstance()->gotoSceneById(SCENE_GAME);
    game.stepFrames(2);
    plumewing::Autoplayer player(11u);
    HarnessTouches touches(game);
    constexpr float kFrame = 1.f / 60.f;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        player.frame(kFrame, touches);
        game.stepFrames(1);
    }
    const int left = std::accumulate(data->propCount.begin(), data->propCount.end(), 0);
    const int used = 5 * 4 - left;
    EXPECT_GE(used, 2);
    EXPECT_NE(player.summary().find("props used " + std::to_string(used)), std::string::npos)
        << player.summary();
}

} // namespace
