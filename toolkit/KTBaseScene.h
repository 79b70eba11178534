// KTBaseScene.h -- the base of every scene: the scene's music, started when it enters the stage and
// stopped when it leaves, and the sheets and images it draws from, loaded when the scene is made and
// released when it is destroyed (two scenes naming one set during a replacement load it once).
#pragma once

#include "engine/core/scene/Scene.h"
#include "toolkit/SceneSheet.h"

#include <span>
#include <string>
#include <vector>

class KTBaseScene : public plume::Scene {
  public:
    std::string getBgm() const { return _bgm; }
    bool isBgmLoop() const { return _bgmLoop; }

    void onEnter() override;
    void onExit() override;

  protected:
    KTBaseScene() = default;
    ~KTBaseScene() override;
    void setBgm(std::string path) { _bgm = std::move(path); }
    // Loads the scene's sets in the order given; called once, from the scene's constructor. Each set
    // not marked kept is released, in reverse order, when the scene is destroyed.
    void loadSheets(std::span<const SceneSheet> sheets);
    // The set-up of a scene that shows one layer: false, and no scene, when the layer could not be
    // made.
    bool initWithLayer(plume::Node* layer);

  private:
    std::string _bgm;
    bool _bgmLoop = true;
    std::vector<SceneSheet> _sheets;
};
