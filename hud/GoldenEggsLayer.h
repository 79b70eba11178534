// GoldenEggsLayer.h -- the golden-egg bonus: four wobbling eggs on a dark panel; the player taps one,
// a hammer strikes it, it opens and shows its gold, and the next tap sends that gold into the counter.
//
// Its title says what to do ("Pick an egg!", then "Tap to collect your gold!"), and a line under
// the panel says that going back keeps the egg.
// The screen is modal while it is open: it takes every touch and the back key, so the hunt below can
// neither fire nor pause. Before an egg is picked the back key closes it and the egg is kept; from
// the hammer's strike until the gold is paid the key does nothing. Stages: picking (a tap on an egg
// picks it; between eggs nothing happens), striking and opening (taps do nothing), reward shown (the
// next tap pays and closes). The egg is spent when its amount shows, and that gold is then in flight
// like a coin's: saved with the balance, landed if the screen goes before the closing tap, handed to
// the field's coin flyer by that tap. Leaving before the amount shows keeps the egg. The egg sheet
// stays loaded while the layer exists.
#pragma once

#include "engine/core/base/Ref.h"
#include "engine/core/scene/Layer.h"

#include <array>

namespace plume {
class Event;
class Label;
class LayerColor;
class Touch;
} // namespace plume

class GoldenEgg;

class GoldenEggsLayer : public plume::Layer {
  public:
    static constexpr int kEggCount = 4;
    static constexpr int kSceneZ = 10;

    // Opens the screen over the running scene; null (and nothing opened) when it cannot be built or
    // is open already.
    static GoldenEggsLayer* showEggLayer();
    ~GoldenEggsLayer() override;
    void onExit() override;

    bool onTouchBeganHandle(plume::Touch* touch, plume::Event* event);
    void backHandle();
    void waveHammer();
    void waveEndCallback();
    void selectEggCallback(plume::Node* sender);

    GoldenEgg* getEgg(int index) const;
    GoldenEgg* getChosenEgg() const { return _chosenEgg; }
    bool isPickingAllowed() const { return _stage == Stage::Picking; }
    bool isRewardReady() const { return _stage == Stage::RewardShown; }
    int getBonusGold() const { return _bonusGold; }
    plume::Label* getTitle() const { return _title; }
    plume::Label* getKeepWords() const { return _keepWords; }

  protected:
    GoldenEggsLayer();

  private:
    enum class Stage { Picking, Opening, RewardShown, Paid };

    bool init() override;
    void pay();
    void showTitle(const char* textKey);

    std::array<plume::RefPtr<GoldenEgg>, kEggCount> _eggs;
    plume::LayerColor* _panel = nullptr; // a child, held by the child list
    GoldenEgg* _chosenEgg = nullptr;     // one of _eggs
    plume::Label* _title = nullptr;      // a child of the panel
    plume::Label* _keepWords = nullptr;  // a child of the panel
    Stage _stage = Stage::Picking;
    int _bonusGold = 0;
};
