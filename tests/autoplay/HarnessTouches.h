// HarnessTouches.h -- lets a desktop input driver (the autoplayer) touch the headless game: its
// fingers land where the engine harness puts touches, and its back key is the harness's.
#pragma once

#include "host/InputDriver.h"
#include "support/GameHarness.h"

namespace plumewing::test {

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

} // namespace plumewing::test
