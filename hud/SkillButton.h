// SkillButton.h -- the round button of one prop: icon, count, greyed when none is left, and a
// radial clock while the prop cools down.
//
// Props 0 (double gold), 3 (lightning) and 4 (net volley) act the moment the button is touched;
// their start and end are the owner's call-backs. Props 1 (ice) and 2 (fire) are placed: the touch
// picks up a turning range marker that follows the finger, and lifting it drops the burst there.
// Each use takes one prop and starts the cooldown. A cancelled touch uses nothing up. The button
// takes touches only while it can be seen at a non-zero scale and its owner has it enabled (the top
// bar enables its column only while it is open and still). It listens to the player's data while on
// the stage.
#pragma once

#include "data/KTDataChangeListener.h"
#include "data/KTDataSubscription.h"
#include "engine/core/base/Ref.h"
#include "engine/core/base/Types.h"
#include "engine/core/scene/Node.h"

#include <array>
#include <functional>

namespace plume {
class Event;
class Label;
class ProgressTimer;
class Sprite;
class SpriteFrame;
class Touch;
} // namespace plume

class SkillButton : public plume::Node, public KTDataChangeListener {
  public:
    static constexpr int kPropKinds = 5;
    static constexpr int kDoubleGold = 0;
    static constexpr int kIce = 1;
    static constexpr int kFire = 2;
    static constexpr int kLightning = 3;
    static constexpr int kNetVolley = 4;
    static constexpr std::array<float, kPropKinds> kCooldownSeconds{60.f, 15.f, 15.f, 60.f, 2.f};
    static constexpr std::array<int, kPropKinds> kRangeRadius{0, 180, 180, 0, 0};

    // Null (logged) for an index outside 0..4.
    static SkillButton* create(int index);
    ~SkillButton() override;

    // The owner is the button's parent and outlives it, so it is called through a plain pointer.
    template <typename T> void setStartCallback(T* target, void (T::*function)(SkillButton*)) {
        _startCallback = [target, function](SkillButton* sender) { (target->*function)(sender); };
    }
    template <typename T> void setEndCallback(T* target, void (T::*function)(SkillButton*)) {
        _endCallback = [target, function](SkillButton* sender) { (target->*function)(sender); };
    }

    void setCount(int count);
    void datachangeHandler() override;
    void initDisplayStyle();
    void resetSkill(int index);
    void timeStartCallback();
    void timeEndCallback();
    plume::Size getBtnSize() const;

    bool onTouchBeganHandle(plume::Touch* touch, plume::Event* event);
    void onTouchMovedHandle(plume::Touch* touch, plume::Event* event);
    void onTouchEndedHandle(plume::Touch* touch, plume::Event* event);
    void onTouchCancelledHandle(plume::Touch* touch, plume::Event* event);

    void onEnter() override;
    void onExit() override;

    // Off: touches are refused and a drag in progress is dropped without using anything up.
    void setTouchEnabled(bool enabled);

    int getIndex() const { return _index; }
    bool isTouching() const { return _touching; }
    bool isCooling() const { return _cooling; }
    bool isEmpty() const { return _empty; }
    plume::ProgressTimer* getClock() const { return _clock; }
    plume::Sprite* getRangeMarker() const { return _rangeMarker.get(); }

  protected:
    SkillButton() = default;

  private:
    bool initWithIndex(int index);
    bool takeFrames(int index);
    bool canBeTouched() const;
    bool isPlaced() const { return _index == kIce || _index == kFire; }
    void startCooldown();
    // Takes one prop; false (nothing taken) when none is left.
    bool useOne();
    void dropRangeMarker();

    int _index = 0;
    plume::Sprite* _button = nullptr;          // a child
    plume::RefPtr<plume::Sprite> _rangeMarker; // held while dragging
    plume::ProgressTimer* _clock = nullptr;    // a child
    plume::RefPtr<plume::SpriteFrame> _normalFrame;
    plume::RefPtr<plume::SpriteFrame> _emptyFrame;
    plume::Label* _countLabel = nullptr; // a child
    bool _touching = false;
    bool _cooling = false;
    bool _empty = false;
    bool _touchEnabled = true;
    KTDataSubscription _dataListening; // on the data listener list while on the stage
    plume::Rect _touchRect;
    std::function<void(SkillButton*)> _startCallback;
    std::function<void(SkillButton*)> _endCallback;
};
