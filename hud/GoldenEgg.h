// GoldenEgg.h -- one egg of the golden-egg bonus: a hidden gold amount, an idle wobble or hop, and
// the opening that cracks it and shows what it held.
//
// The amount (100 to 1000 in steps of 100) is drawn when the egg is made, from the field's random
// source, as are the pauses of its idle motion, so the eggs of one screen differ from one another
// and never move in step. Only the lower middle third of the picture answers a tap, so a tap between
// two eggs picks neither.
#pragma once

#include "engine/core/base/Types.h"
#include "engine/core/scene/Node.h"

#include <functional>
#include <string>

namespace plume {
class LabelAtlas;
class Sprite;
class Touch;
} // namespace plume

class GoldenEgg : public plume::Node {
  public:
    static constexpr int kRewardStep = 100;
    static constexpr int kRewardSteps = 10;

    // Null when the egg's pictures are missing.
    static GoldenEgg* create();

    // Whether the touch falls on the egg's hit area.
    bool onTouchBegan(plume::Touch* touch) const;
    // Opens the egg; `callback` is called with the egg once its amount shows.
    template <typename T> void doEggFlashAction(T* target, void (T::*callback)(plume::Node*)) {
        openWith([target, callback](plume::Node* egg) { (target->*callback)(egg); });
    }
    void stopAct();
    void eggAction();
    void sharkAction();
    void jumpAction();
    void flashEndCallback();

    int getReward() const { return _reward; }
    bool isIntact() const { return _intact; }
    // The amount on the opened egg ("" until it shows).
    std::string getShownAmount() const;
    // The picture of the intact egg (its size places the hammer).
    plume::Size getEggSize() const { return _eggSize; }
    // In the egg's own space: the lower middle third of its picture.
    plume::Rect getHitArea() const { return _hitArea; }

  protected:
    GoldenEgg() = default;

  private:
    bool init() override;
    void openWith(std::function<void(plume::Node*)> opened);

    int _reward = kRewardStep;
    bool _intact = true;
    bool _amountShown = false;
    plume::Sprite* _egg = nullptr; // children, held by the child list
    plume::Sprite* _gold = nullptr;
    plume::LabelAtlas* _amount = nullptr;
    plume::Size _eggSize;
    plume::Rect _hitArea;
    std::function<void(plume::Node*)> _opened;
};
