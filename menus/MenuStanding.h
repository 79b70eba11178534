// MenuStanding.h -- the player's standing on the main menu, in the pictures the hunting field shows
// it with: the level badge of the top bar (the level, its title on the ribbon, the experience bar)
// at the same top-left place, and under it the gold on the bottom bar's counter plates, a coin in
// front.
//
// It listens to the player's data while it is on the stage, so gold paid on the menu (a reward
// video) is seen arriving: the counter hops.
//
// Does not: take touches, or change the level (the top bar turns experience into levels).
#pragma once

#include "data/KTDataChangeListener.h"
#include "data/KTDataSubscription.h"
#include "engine/core/scene/Node.h"

#include <array>
#include <string>

namespace plume {
class Label;
class LabelAtlas;
class ProgressTimer;
} // namespace plume

class MenuStanding : public plume::Node, public KTDataChangeListener {
  public:
    static constexpr int kGoldDigits = 7;

    static MenuStanding* create();

    void onEnter() override;
    void onExit() override;
    void datachangeHandler() override;

    // What it shows: the level as on the badge ("07"), the title, and the gold as on the plates.
    std::string getShownLevel() const;
    std::string getShownTitle() const;
    std::string getShownGold() const;

  protected:
    MenuStanding() = default;

  private:
    bool init() override;
    void buildBadge();
    void buildGold();

    plume::Node* _badge = nullptr; // children, held by the child list
    plume::Label* _level = nullptr;
    plume::Label* _title = nullptr;
    plume::ProgressTimer* _exp = nullptr;
    plume::Node* _gold = nullptr;
    std::array<plume::LabelAtlas*, kGoldDigits> _digits{};
    float _titleRoom = 0.f;
    unsigned _goldShown = 0;
    KTDataSubscription _dataListening;
};
