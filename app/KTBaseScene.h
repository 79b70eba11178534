// KTBaseScene.h -- the base of every scene: the scene's music, started when it enters the stage and
// stopped when it leaves.
#pragma once

#include "engine/core/scene/Scene.h"

#include <string>

class KTBaseScene : public plume::Scene {
  public:
    std::string getBgm() const { return _bgm; }
    bool isBgmLoop() const { return _bgmLoop; }

    void onEnter() override;
    void onExit() override;

  protected:
    KTBaseScene() = default;
    void setBgm(std::string path) { _bgm = std::move(path); }

  private:
    std::string _bgm;
    bool _bgmLoop = true;
};
